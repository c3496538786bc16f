#pragma once
// PopupGallerySample: the meta gallery's host of a row or widget that has no popup of its own
// (a day-pass row, the result deck, the free ticket row). The gallery fills its content.
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Transform;
}

namespace game {

class PopupGallerySample : public Popup {
 public:
  engine::Ref<engine::Transform> content;

  void onClickButtonClose() { Close(); }
  static void buildTemplate(PopupGallerySample& popup, std::string_view title);
};

}  // namespace game
