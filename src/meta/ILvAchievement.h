#pragma once
// One achievement row: its description with the value the next level needs, the progress towards
// it, the reward's tile and a claim button live while the row is ready. A claim raises the level,
// grants the reward and, once the counter's flight (gold, diamonds) has landed, tells the panel to
// redraw. A claim acts only on a ready row below its top level; it is refused with one log line
// otherwise, and the row stays dead until it redraws.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
namespace tween {
class TweenAnimation;
}
}  // namespace engine

namespace game {

class AchievementAsset;
class ButtonText;
class SliderText;

class ILvAchievement : public engine::Behaviour {
 public:
  static constexpr float clickScale = 1.05f;
  static constexpr float clickHalfTime = 0.2f;

  /// Never written: the row shows the description.
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textAmount;
  engine::Ref<engine::Transform> iconContainer;
  engine::Ref<SliderText> progressBar;
  engine::Ref<ButtonText> buttonClaim;
  engine::Ref<engine::SceneObject> markerDone;
  engine::Ref<engine::tween::TweenAnimation> animationDone;

  bool isReadyClaim() const { return isReadyClaim_; }
  const std::shared_ptr<const AchievementAsset>& achievementAsset() const { return achievementAsset_; }

  void setData(std::shared_ptr<const AchievementAsset> asset);
  void updateUi();
  /// Bound to buttonClaim.
  void onClickButtonClaim();
  /// Grants the reward now; onComplete runs when the gold or diamond counter's flight lands, at once
  /// for every other reward and when no counter can fly.
  void giveReward(std::function<void()> onComplete);

 private:
  std::shared_ptr<const AchievementAsset> achievementAsset_;
  bool isReadyClaim_ = false;
};

}  // namespace game
