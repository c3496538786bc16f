#pragma once
// PopupClaimReward: shows one amount the opener has already granted (the free diamonds, the
// energy), with the icon of its kind. Its button only closes it; the back key leaves it open.
#include <cstdint>

#include "data/config/ClaimRewardType.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PopupClaimReward : public Popup {
 public:
  engine::Ref<engine::SceneObject> iconDiamond;
  engine::Ref<engine::SceneObject> iconEnergy;
  engine::Ref<engine::SceneObject> iconFreeAdTicket;
  engine::Ref<engine::Text> textAmount;

  /// Keeps both and writes the amount; Energy, FreeAdTicket and Diamond show only their own icon
  /// (IngameGold leaves the icons as they are).
  void setData(ClaimRewardType reward, std::int32_t value);
  /// Closes the popup; grants nothing.
  void onClick() { Close(); }
  bool onBackPress() override { return false; }

  ClaimRewardType reward() const { return reward_; }
  std::int32_t value() const { return value_; }

  static void buildTemplate(PopupClaimReward& popup);

 private:
  ClaimRewardType reward_ = ClaimRewardType::IngameGold;
  std::int32_t value_ = 0;
};

}  // namespace game
