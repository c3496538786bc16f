#pragma once
// One quest row of a quest panel: the quest's text and star value, its progress bar, and a claim
// button that is live exactly while the quest is ready. A claim consumes the quest's last step and
// only then adds the stars, so a second tap (or a claim the data refuses) credits nothing.
#include <memory>
#include <optional>

#include "data/TimedRewardScheduler.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
namespace tween {
class TweenAnimation;
}
}  // namespace engine

namespace game {

class PanelQuest;
class QuestAsset;
class SliderText;

class ItemQuest : public engine::Behaviour {
 public:
  static constexpr float clickScale = 1.05f;
  static constexpr float clickHalfTime = 0.2f;

  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textAmount;
  engine::Ref<SliderText> progressBar;
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::SceneObject> markerDone;
  engine::Ref<engine::tween::TweenAnimation> animationDone;

  const std::shared_ptr<const QuestAsset>& questAsset() const { return questAsset_; }
  bool isReadyClaim() const { return isReadyClaim_; }
  bool isClaimed() const { return isClaimed_; }
  PanelQuest* panel() const { return panel_.get(); }

  void setData(PanelQuest& panelQuest, std::shared_ptr<const QuestAsset> questAsset);
  /// Redraws from snapshot, or from the scheduler when none is given.
  void updateUi(std::optional<TimedRewardSnapshot> snapshot = std::nullopt);
  /// Bound to buttonClaim.
  void onClickButtonClaim();
  /// A short bump of the row; then the panel's action runs.
  void showEffectOnClick();
  /// Steps done: stepLimit - count, held to 0 .. questValue.
  static int stepsDone(const QuestAsset& asset, int availableCount);

 private:
  std::shared_ptr<const QuestAsset> questAsset_;
  engine::Ref<PanelQuest> panel_;
  bool isReadyClaim_ = false;
  bool isClaimed_ = false;
};

}  // namespace game
