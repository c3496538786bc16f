/*
 * Fills the talent rows for one hero and sells that hero's next level. refreshPrice leaves
 * coinPrice_ and cardCost_ behind as the amounts the next tap will pay. A tap pays those cached
 * amounts, then reads the new price, and raises the event last so that listeners run after the
 * payment.
 */
#include "lobby/PanelTalents.h"

#include "core/CommonUtils.h"
#include "core/LobbyEvents.h"
#include "data/AchievementProgress.h"
#include "data/HeroProgressData.h"
#include "data/QuestData.h"
#include "data/UserLevelCurve.h"
#include "data/UserProfile.h"
#include "data/config/HeroAsset.h"
#include "engine/ui/Text.h"
#include "lobby/HeroLevelPayment.h"
#include "lobby/HeroTexts.h"
#include "lobby/IlvHeroTalent.h"
#include "ui/ButtonText.h"

namespace game {

void PanelTalents::init(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  // The row index is the list position, so an empty slot is skipped without shifting the later
  // rows.
  for (std::size_t i = 0; i < listItemTalent.size(); ++i)
    if (IlvHeroTalent* row = listItemTalent[i].get()) row->setData(heroAsset, static_cast<int>(i));
  refreshOwned();
  refreshPrice();
}

void PanelTalents::refreshOwned() {
  isOwned_ = HeroProgressData::getHeroLevel(heroAsset_) > 0;
  if (ButtonText* b = buttonUpgrade.get()) b->object().setActive(isOwned_);
}

void PanelTalents::refreshPrice() {
  coinPrice_ = HeroProgressData::getLevelUpgradeGoldPrice(HeroProgressData::getHeroLevel(heroAsset_));
  cardCost_ = HeroProgressData::getUpgradeCardCost(heroAsset_);
  // heroAsset_ is tested before hasCards, which needs it dereferenced.
  if (ButtonText* b = buttonUpgrade.get())
    b->setInteractable(heroAsset_ && HeroLevelPayment::hasCoins(coinPrice_) &&
                       HeroLevelPayment::hasCards(*heroAsset_, cardCost_));
  if (engine::Text* t = textPrice.get()) t->setText(CommonUtils::FormatString(Texts::heroOneNumberFormat, coinPrice_));
}

void PanelTalents::onClickUpgrade() {
  if (!heroAsset_) return;
  const HeroAsset& hero = *heroAsset_;
  QuestData::countStepForQuest(TimedRewardId::QdEnhanceHero, 1);
  AchievementProgress::increasingValue(AchievementType::UpgradeHero, 1);
  // Computed before refreshPrice replaces cardCost_ with the next level's cost. 20 experience per
  // card and 5 cards give 100; the cast makes the product 64 bits wide.
  const std::int64_t xp = static_cast<std::int64_t>(UserLevelCurve::getXpPerCardGrade(hero.grade)) * cardCost_;
  HeroLevelPayment::pay(hero, coinPrice_, cardCost_, Texts::traceLevelUpPathTalents, xp);
  if (UserProfile* user = UserProfile::mainUser()) user->addXp(xp);
  refreshPrice();
  OnHeroDataChanged::trigger(const_cast<HeroAsset*>(heroAsset_));
}

}  // namespace game
