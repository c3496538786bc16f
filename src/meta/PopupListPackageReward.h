#pragma once
// PopupListPackageReward: the reward-list popup. It shows one ILvPackageReward row per reward and
// the description when there is one; asked to, it grants the whole list at once when it is given.
// The currency counters redraw when it closes.
#include <string_view>
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ILvPackageReward;

class PopupListPackageReward : public Popup {
 public:
  engine::Ref<engine::Transform> layoutReward;
  engine::TemplateOf<ILvPackageReward> itemTemplate;
  engine::Ref<engine::Text> textDescription;

  std::vector<PackageItem> listReward;
  std::vector<engine::Ref<ILvPackageReward>> rows;

  void setData(std::vector<PackageItem> rewards, std::string_view description, bool alsoSaveReward);
  void onClickButtonClose() { Close(); }

  /// The popup's template and its row.
  static void registerTemplates();

 protected:
  void onPopupAction(PopupState state) override;
};

}  // namespace game
