/*
 * Shows one hero's name, level, stats and upgrade cost, and sells the next level. setData runs
 * fillHeroInfo for the tabs, panels and stat texts, then updateUi, which caches the level, price,
 * card cost and card count. The upgrade button tests those cached values, pays, and calls setData
 * again so that they match the new level. The popup listens to OnHeroDataChanged only while it is
 * enabled.
 */
#include "lobby/PopupHeroInfo.h"

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/AchievementProgress.h"
#include "data/Currencies.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/NumberFormatter.h"
#include "data/QuestData.h"
#include "data/config/HeroAsset.h"
#include "engine/ui/Text.h"
#include "lobby/HeroLevelPayment.h"
#include "lobby/HeroTexts.h"
#include "lobby/PanelEquipment.h"
#include "lobby/PanelTalents.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/ButtonControls.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
constexpr float kToastLifetime = 1.5f;

void toast(std::string_view text) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, kToastLifetime);
}
}  // namespace

void PopupHeroInfo::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  fillHeroInfo();
  updateUi();
}

void PopupHeroInfo::fillHeroInfo() {
  isOwned_ = HeroProgressData::getHeroLevel(heroAsset_) > 0;
  if (UiButtonTab* tabs = uiTab.get()) tabs->setData(0, [this] { onTabChanged(); });
  if (PanelTalents* talents = panelTalents.get()) talents->init(heroAsset_);
  if (PanelEquipment* stats = panelEquipment.get()) stats->init(heroAsset_);
  if (engine::Text* t = textName.get()) t->setText(heroAsset_ ? heroAsset_->displayName : std::string());
  const auto statText = [this](const engine::Ref<engine::Text>& text, StatType stat) {
    engine::Text* t = text.get();
    if (!t) return;
    // A hero that is not owned, or no hero at all, shows level 0 without a lookup.
    const int level = isOwned_ && heroAsset_ ? HeroEquipmentData::getLevel(heroAsset_->id(), stat) : 0;
    t->setText(CommonUtils::FormatString(Texts::heroStatLevelFormat, level));
  };
  statText(textLevelEquipmentAttack, StatType::Atk);
  statText(textLevelEquipmentDefense, StatType::Def);
  statText(textLevelEquipmentHp, StatType::MaxHp);
}

void PopupHeroInfo::onTabChanged() {
  // Without a tab control the index is 0, which shows the talents. Index 1 shows the equipment,
  // and another index would hide both.
  const int selected = uiTab ? uiTab->tabIndex() : 0;
  if (PanelTalents* talents = panelTalents.get())
    if (engine::SceneObject* root = talents->panelRoot.get()) root->setActive(selected == 0);
  if (PanelEquipment* stats = panelEquipment.get())
    if (engine::SceneObject* root = stats->panelRoot.get()) root->setActive(selected == 1);
}

void PopupHeroInfo::updateUi() {
  heroLevel_ = HeroProgressData::getHeroLevel(heroAsset_);
  if (engine::Text* t = textLevel.get())
    t->setText(NumberFormatter::formatNumber(heroLevel_, Texts::heroLevelPrefix, Texts::heroLevelSuffix));
  if (engine::Text* t = textPower.get()) t->setText(CommonUtils::FormatString(Texts::heroOneNumberFormat, 1));
  coinPrice_ = HeroProgressData::getLevelUpgradeGoldPrice(heroLevel_);
  cardCost_ = HeroProgressData::getUpgradeCardCost(heroAsset_);
  // The lookup needs the hero's id, so with no hero the count is 0.
  reservedCardCount_ = heroAsset_ ? HeroProgressData::reserveCard().getReservedCards(heroAsset_->id()) : 0;
  if (UiSliderReservedCard* slider = uiSliderReservedCard.get()) slider->setData(cardCost_, reservedCardCount_);
}

void PopupHeroInfo::onClickButtonUpgrade() {
  if (!heroAsset_) return;
  // The limit is the last level that can still be raised: were it 9, level 9 could pay and level
  // 10 would get the toast.
  if (heroLevel_ > HeroProgressData::maxLevelToLevelUp) {
    toast(Texts::heroMaxLevelToast);
    return;
  }
  // Exactly enough cards pass: 10 held against a cost of 10 goes on to the coin test.
  if (reservedCardCount_ < cardCost_) {
    toast(Texts::heroNotEnoughCardsToast);
    return;
  }
  if (!HeroLevelPayment::hasCoins(coinPrice_)) {
    CoinResource::showInsufficientToast();
    return;
  }
  const HeroAsset* hero = heroAsset_;
  // Passes 0 where PanelTalents passes its experience, and adds none to the user here.
  HeroLevelPayment::pay(*hero, coinPrice_, cardCost_, Texts::traceLevelUpPathPopup, 0);
  QuestData::countStepForQuest(TimedRewardId::QdEnhanceHero, 1);
  // Must follow the payment: it rereads the level, price and cards that the next tap is tested
  // against, and refills both panels.
  setData(hero);
  AchievementProgress::increasingValue(AchievementType::UpgradeHero, 1);
}

void PopupHeroInfo::Close() {
  // Hidden before the base close begins, so the preview does not stay visible during it.
  if (engine::SceneObject* preview = previewHolder.get()) preview->setActive(false);
  Popup::Close();
}

void PopupHeroInfo::onEnable() { startEventListener<OnHeroDataChanged>(*this); }
void PopupHeroInfo::onDisable() { stopEventListener<OnHeroDataChanged>(*this); }

}  // namespace game
