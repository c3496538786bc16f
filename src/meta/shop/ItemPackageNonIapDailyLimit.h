#pragma once
// ItemPackageNonIapDailyLimit: a shop offer capped by its scheduler row: every grant uses one step,
// and with no step left a press shows a toast and does nothing more. The count a press tests is the
// one read at the last updateUi.
#include <optional>

#include "data/TimedRewardScheduler.h"
#include "engine/core/Ref.h"
#include "meta/shop/ItemPackage.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ItemPackageNonIapDailyLimit : public ItemPackageNonIap {
 public:
  TimedRewardId timedRewardId = TimedRewardId::None;
  /// The uses left and the limit (may be none).
  engine::Ref<engine::Text> textLimit;

  std::optional<TimedRewardSnapshot> snapshot;
  std::optional<TimedRewardInfo> rewardInfo;

  /// The row (before the first build), then the base.
  void loadPackage() override;
  /// The price text, the row's snapshot, the limit text.
  void updateUi() override;
  /// Both go on only with a use left; otherwise the toast.
  void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
  void onClick() override;
  /// Uses one step, publishes OnProductPackageRewarded, redraws.
  void onRewarded() override;

  void refreshSnapshot();

 protected:
  void onEnable() override;
  /// A use is left by the last snapshot; otherwise shows the toast.
  bool checkUseLeft() const;
};

}  // namespace game
