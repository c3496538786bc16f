/*
 * Shows one talent with its effect, price and pay button, and runs its purchase. setTalent fills
 * the panel and stores the caller's callback; a tap hands the pricing to RewardService, whose
 * success callback calls onPaid. That saves the unlock first, then tells the caller, then counts
 * the quest and the achievement. Both outcomes are traced through traceBuy, a refusal only when
 * the price is not an ad.
 */
#include "lobby/PanelTalentDetail.h"

#include <memory>
#include <string>

#include "core/AppEvents.h"
#include "data/AchievementProgress.h"
#include "data/BuffTextFormatter.h"
#include "data/QuestData.h"
#include "data/RewardService.h"
#include "data/TalentData.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "lobby/Texts.h"
#include "ui/ButtonText.h"

namespace game {

namespace {

/// "left" or "right": the talent's side in its row of the tree.
std::string_view sideOf(int talentId) {
  // Whatever is not the right talent of a row counts as left, so an unknown id or missing content
  // also gives "left". In a row of 7 and 8, 8 gives "right" and 7 gives "left".
  if (const auto content = ContentLoader::content())
    for (const auto& row : content->listTalentAsset)
      if (row && row->hasRight && row->talentRight.id == talentId) return "right";
  return "left";
}

void traceBuy(int talentId, bool paid) {
  engine::trace::emit(Texts::traceTalentBuy, {{"id", talentId}, {"side", sideOf(talentId)}, {"paid", paid}});
}

}  // namespace

void PanelTalentDetail::setTalent(const TalentWave& talentSingle, bool canPay, std::function<void()> onPaid) {
  talent = talentSingle;
  if (engine::Text* t = textDescription.get()) t->setText(BuffTextFormatter::getStringBuffEffect(talent.buff, {}));
  if (engine::Text* t = textPrice.get()) t->setText(std::to_string(talent.pricing.price));
  if (ButtonText* pay = buttonPay.get()) {
    const bool bought = TalentData::isTalentUnlocked(talent.id);
    pay->setActive(!bought);
    if (!bought) pay->setInteractable(canPay);
  }
  onPay = std::move(onPaid);
}

void PanelTalentDetail::onClickButtonPay() {
  // Shared with the callback, which may run after this method has returned; a plain local would be
  // gone by then.
  auto paid = std::make_shared<bool>(false);
  const int id = talent.id;
  const bool byAd = talent.pricing.priceCurrency == CurrencyType::Ad;
  engine::Ref<PanelTalentDetail> self(*this);
  RewardService::checkToBuyWithPricingNonIap(talent.pricing, [self, paid] {
    *paid = true;
    if (self) self->onPaid();
  });
  // A currency answers at once; an ad answers later, through the same callback.
  if (!*paid && !byAd) traceBuy(id, false);
}

void PanelTalentDetail::onPaid() {
  // Copied before the callback runs, so the trace names the bought talent even if the callback
  // gives this panel another one.
  const int id = talent.id;
  TalentData::setTalentUnlocked(id);
  if (onPay) {
    // The list destroys this panel here; the destroy takes effect at the end of the frame.
    std::function<void()> callback = onPay;
    // Runs a copy, so replacing onPay from inside the callback does not destroy the function being
    // run.
    callback();
  }
  if (ButtonText* pay = buttonPay.get()) pay->setActive(false);
  CheckNotificationEvent::trigger();
  QuestData::countStepForQuest(TimedRewardId::QdEnhanceEquipment, 1);
  AchievementProgress::increasingValue(AchievementType::UpgradeTalent, 1);
  traceBuy(id, true);
}

}  // namespace game
