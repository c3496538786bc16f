#pragma once
// PopupClaim: shows an in-game reward asset with its amount (drawn from its range when it is
// random), then runs actionReward; PopupCurrency raises the amount and closes itself. Nothing in
// the game opens them yet; the meta gallery does.
#include <cstdint>
#include <functional>
#include <optional>

#include "data/config/RewardInGameAsset.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PopupClaim : public Popup {
 public:
  engine::Ref<engine::Text> textAmount;
  engine::Ref<engine::Transform> layoutText;
  engine::Ref<engine::SceneObject> effect;
  engine::Ref<engine::Image> imageReward;

  /// Keeps the asset, draws or takes its amount, writes it, shows the picture and the effect,
  /// then runs actionReward.
  void setData(const RewardInGameAsset& rewardInGame);
  /// Nothing here.
  virtual void actionReward() {}
  /// Runs the action, if any.
  void giveReward(const std::function<void()>& action);

  const std::optional<RewardInGameAsset>& rewardInGame() const { return rewardInGame_; }
  std::int32_t amount() const { return amount_; }

  static void buildTemplate(PopupClaim& popup);

 private:
  std::optional<RewardInGameAsset> rewardInGame_;
  std::int32_t amount_ = 0;
};

/// The amount text rises to the local height risenHeight in riseSeconds; closeDelay after the
/// start the effect hides and the popup closes.
class PopupCurrency : public PopupClaim {
 public:
  static constexpr float risenHeight = 350.f;
  static constexpr float riseSeconds = 1.3f;
  static constexpr float closeDelay = 0.5f;

  void actionReward() override;
};

}  // namespace game
