/*
 * Fills a talent row in two parts: the level label and text are set once per setData, while the
 * locked mark is worked out again from the hero's current level on every redraw.
 */
#include "lobby/IlvHeroTalent.h"

#include "core/EventListenerExtensions.h"
#include "data/HeroProgressData.h"
#include "data/NumberFormatter.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"

namespace game {

void IlvHeroTalent::setData(const HeroAsset* heroAsset, int itemIndex) {
  heroAsset_ = heroAsset;
  talentIndex_ = itemIndex;
  // Has to run before updateUi, which compares the hero's level with the unlockLevel_ set here.
  fillTalentRow();
  updateUi();
}

void IlvHeroTalent::fillTalentRow() {
  unlockLevel_ = HeroProgressData::getUnlockLevelForTalent(talentIndex_);
  if (engine::Text* t = textLevel.get()) t->setText(NumberFormatter::formatLevel(unlockLevel_, Texts::heroTalentLevelPrefix));
  if (engine::Text* t = TextInforTalent.get()) t->setText(talentText ? talentText->getFormattedContent() : std::string());
}

void IlvHeroTalent::updateUi() {
  // A row without a text returns before the level is read, so its mark stays as it was.
  if (!talentText) return;
  const int level = HeroProgressData::getHeroLevel(heroAsset_);
  if (level == unlockLevel_) HeroProgressData::setHeroTalentUnlock(unlockLevel_);
  if (engine::SceneObject* lock = makerLocked.get()) lock->setActive(level < unlockLevel_);
}

void IlvHeroTalent::onEnable() { startEventListener<OnHeroDataChanged>(*this); }
void IlvHeroTalent::onDisable() { stopEventListener<OnHeroDataChanged>(*this); }

}  // namespace game
