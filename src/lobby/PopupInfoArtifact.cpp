/*
 * Shows one relic's level, card bar and coin price, and raises its level for coins. initUI stores
 * the relic, and refresh reads its level and cards from RelicProgressData into the widgets.
 * onClickButtonUpgrade takes the price, raises the level, publishes OnRelicDataChanged and
 * refreshes. The price and the level cap are both worked out from currentLevel_, so it has to be
 * read again after an upgrade.
 */
#include "lobby/PopupInfoArtifact.h"

#include "core/LobbyEvents.h"
#include "data/AchievementProgress.h"
#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/QuestData.h"
#include "data/RelicProgressData.h"
#include "data/config/AchievementType.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"

namespace game {

int PopupInfoArtifact::coinCost() const { return RelicProgressData::getUpgradeGoldCostByLevel(currentLevel_); }

void PopupInfoArtifact::initUI(const RelicAsset* relicAsset) {
  relicAsset_ = relicAsset;
  if (!relicAsset_) return;
  if (engine::Image* i = icon.get()) {
    i->setSprite(relicAsset_->icon.load());
    i->setNativeSize();
  }
  if (engine::Text* t = textName.get()) t->setText(relicAsset_->displayName);
  refresh();
}

// Needs relicAsset_ to be set, which both callers test first. The level is read before anything
// else because coinCost, used for the last text, works from currentLevel_.
void PopupInfoArtifact::refresh() {
  const int id = relicAsset_->id();
  currentLevel_ = RelicProgressData::level().getLevel(id, 0);
  const bool owned = currentLevel_ > 0;
  const int cost = RelicProgressData::getUpgradeCardCost(relicAsset_);
  const int cards = RelicProgressData::reserveCard().getReservedCards(id);
  if (engine::Text* t = textLevel.get()) t->setText(NumberFormatter::formatLevel(currentLevel_, Texts::relicLevelPrefix));
  if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(cost, cards);
  if (ButtonText* button = buttonUpgrade.get()) {
    // Level 0 means not owned and hides the button; an owned relic at level 20 keeps it visible
    // but disabled.
    button->setInteractable(owned && currentLevel_ < maxLevel && cards >= cost);
    button->setActive(owned);
  }
  if (engine::Text* t = textCost.get())
    t->setText(NumberFormatter::formatNumber(coinCost(), Texts::relicCoinCostPrefix, Texts::relicCoinCostSuffix));
}

void PopupInfoArtifact::onClickButtonUpgrade() {
  if (!relicAsset_) return;
  if (currentLevel_ >= maxLevel) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(Texts::relicMaxLevelToast, toastLifetime);
    return;
  }
  const int price = coinCost();
  // A refused payment leaves here, before the quest step, the level and the event are touched.
  if (!CoinResource::tryToConsume(price)) return;
  const int id = relicAsset_->id();
  QuestData::countStepForQuest(TimedRewardId::QdEnhanceArtifact, 1);
  const int level = RelicProgressData::level().upgrade(id);
  engine::trace::emit(Texts::traceRelicLevelUp, {{"id", id}, {"level", level}, {"paid", Texts::traceRelicPaidCoins}});
  OnRelicDataChanged::trigger(relicAsset_);
  refresh();
  AchievementProgress::increasingValue(AchievementType::UpgradeArtifact, 1);
}

}  // namespace game
