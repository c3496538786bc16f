/*
 * Shows one stat of a hero and raises it. The row caches ownership, level, cap and price from the
 * saved data, and updateUi draws from that cache plus the hero's level. A level-up writes to
 * HeroEquipmentData, traces the result and triggers OnHeroDataChanged, then the row refreshes its
 * cache and redraws.
 */
#include "lobby/ILvHeroEquipment.h"

#include "core/CommonUtils.h"
#include "core/LobbyEvents.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
HeroAsset* mutableHero(const HeroAsset* hero) { return const_cast<HeroAsset*>(hero); }
}  // namespace

void ILvHeroEquipment::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  // Ownership comes first because refreshLevels uses it to choose between the saved level and 0.
  refreshOwned();
  refreshLevels();
  updateUi();
}

void ILvHeroEquipment::onEnable() {
  refreshLevels();
  updateUi();
}

void ILvHeroEquipment::refreshOwned() { isOwned_ = HeroProgressData::getHeroLevel(heroAsset_) > 0; }

void ILvHeroEquipment::refreshLevels() {
  if (!heroAsset_) return;
  level_ = isOwned_ ? HeroEquipmentData::getLevel(heroAsset_->id(), stat()) : 0;
  maxLevel_ = HeroEquipmentData::getMaxLevelCanUpgrade(heroAsset_->id());
  stonePrice_ = HeroEquipmentData::getPriceStoneUpgrade(level_);
}

void ILvHeroEquipment::updateUi() {
  if (!heroAsset_) return;
  if (engine::Text* t = textLevel.get()) t->setText(CommonUtils::FormatString(Texts::heroStatRowLevelFormat, level_, maxLevel_));
  if (engine::Text* t = textValueBuff.get()) t->setText(CommonUtils::FormatString(Texts::heroStatRowBuffFormat, valueBuff_));
  // The next hero level: a hero at 3 shows 4.
  if (engine::Text* t = textLevelRequireToLevelUp.get())
    t->setText(CommonUtils::FormatString(Texts::heroOneNumberFormat, HeroProgressData::getHeroLevel(heroAsset_) + 1));
  refreshNodeState();
}

void ILvHeroEquipment::refreshNodeState() {
  ItemNode3* node = nodeUpgrade.get();
  if (!node) return;
  // Tested before the cap: at hero level 0 the cap is min(5 x 0, 20) = 0, equal to the row's level
  // 0, which would otherwise show the at-cap state.
  if (!isOwned_)
    node->setState(TriState::State1);
  else if (level_ == maxLevel_)
    node->setState(TriState::State3);
  else
    node->setState(TriState::State2);
}

// Needs a hero set; onClickLevelUp checks that. The level is changed before the event, so a
// listener that reads it gets the new one.
void ILvHeroEquipment::levelUp() {
  HeroEquipmentData::increasingLevel(heroAsset_->id(), stat(), 1);
  engine::trace::emit(Texts::traceHeroStat, {{"stat", statBuff}, {"level", HeroEquipmentData::getLevel(heroAsset_->id(), stat())}});
  OnHeroDataChanged::trigger(mutableHero(heroAsset_));
}

void ILvHeroEquipment::onClickLevelUp() {
  if (!heroAsset_) return;
  levelUp();
  refreshLevels();
  updateUi();
}

void ILvHeroEquipment::onClickBatchLevelUp() {
  if (!heroAsset_) return;
  // Read anew from the saved data, not from the cached fields. At hero level 3 the cap is min(15,
  // 20) = 15, so a stat at 7 goes to 15 with one event; at the cap the row is only refreshed.
  const int current = HeroEquipmentData::getLevel(heroAsset_->id(), stat());
  const int cap = HeroEquipmentData::getMaxLevelCanUpgrade(heroAsset_->id());
  if (current < cap) {
    HeroEquipmentData::setLevel(heroAsset_->id(), stat(), cap);
    engine::trace::emit(Texts::traceHeroStat, {{"stat", statBuff}, {"level", cap}});
    OnHeroDataChanged::trigger(mutableHero(heroAsset_));
  }
  refreshLevels();
  updateUi();
}

}  // namespace game
