#pragma once
// IlvOnLineReward: one online-time reward row: the reward's tile, the description, a three-state
// button (counting down, claim, claimed) and the claimed marker. While in progress it counts down
// once a second and turns claimable when today's online time reaches the row's minutes.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/ItemNode.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ItemResource;
class OnlineRewardAsset;

class IlvOnLineReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> iconContainer;
  engine::Ref<engine::Text> textDes;
  engine::Ref<ItemNode3> nodeButton;
  engine::Ref<engine::SceneObject> markerClaimed;

  std::shared_ptr<const OnlineRewardAsset> onlineRewardAsset;
  RewardTriStatus rewardStatus = RewardTriStatus::InProgress;
  engine::Ref<ItemResource> itemResource;

  /// Keeps the asset, makes its reward tile, writes the description, then updateUi.
  void setData(std::shared_ptr<const OnlineRewardAsset> asset);
  /// Recomputes the status, shows the matching button and restarts the countdown when in progress.
  void updateUi();
  /// Any row's claim button collects every claimable row of the open popup.
  void onClickButtonClaim();
  /// Uses the row's claim of the day, shows the marker and redraws.
  void setClaimed();

 protected:
  void onEnable() override;

 private:
  engine::Routine coroutineCountDownClaimReward();

  engine::Ref<engine::Text> textCountdown_;
  engine::RoutineHandle countdown_;
};

}  // namespace game
