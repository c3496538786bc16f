#pragma once
// Lets a scene object raise a toast from a designer-set event.
#include <string_view>

#include "engine/core/Object.h"

namespace game {

class ToastMessenger : public engine::Behaviour {
 public:
  /// A toast of the default lifetime through CanvasGlobal.
  void showToast(std::string_view message);
};

}  // namespace game
