/*
 * Guards both ways into a purchase with the cached row snapshot, and spends a step of the row on
 * each grant.
 */
#include "meta/shop/ItemPackageNonIapDailyLimit.h"

#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "meta/shop/ShopTimedRow.h"

namespace game {

void ItemPackageNonIapDailyLimit::onEnable() {
  loadPackage();
  updateUi();
}

void ItemPackageNonIapDailyLimit::loadPackage() {
  // Runs before the base call and only while isLoaded is unset, so a timedRewardId changed after
  // loading does not reread the limit.
  if (!isLoaded) rewardInfo = ShopTimedRow::info(timedRewardId);
  ItemPackageNonIap::loadPackage();
}

void ItemPackageNonIapDailyLimit::refreshSnapshot() { snapshot = ShopTimedRow::read(timedRewardId); }

void ItemPackageNonIapDailyLimit::updateUi() {
  ItemPackageNonIap::updateUi();
  refreshSnapshot();
  if (snapshot && rewardInfo)
    if (engine::Text* text = textLimit.get())
      text->setText(engine::format(Texts::shopLimitFormat, snapshot->availableCount, rewardInfo->stepLimit));
}

bool ItemPackageNonIapDailyLimit::checkUseLeft() const {
  // An empty snapshot counts as no use left, so a press before the first refresh is refused.
  if (snapshot && snapshot->availableCount > 0) return true;
  traceBuy("limitReached");
  ShopTimedRow::toast(Texts::shopLimitReached);
  return false;
}

void ItemPackageNonIapDailyLimit::checkToBuyProduct(std::function<void()> onSuccessCallback) {
  // On refusal the callback is dropped and never runs.
  if (checkUseLeft()) ItemPackageNonIap::checkToBuyProduct(std::move(onSuccessCallback));
}

void ItemPackageNonIapDailyLimit::onClick() {
  if (checkUseLeft()) ItemPackageNonIap::onClick();
}

void ItemPackageNonIapDailyLimit::onRewarded() {
  // Counted before updateUi, which rereads the row: 3 uses left become 2 in the text.
  TimedRewardScheduler::countToNextReward(timedRewardId, 1);
  EventBus::triggerEvent(OnProductPackageRewarded{});
  updateUi();
}

}  // namespace game
