/*
 * Counts the configured heroes whose level is above 0 and writes that number with the list's size,
 * recounting from scratch on each update.
 */
#include "lobby/UiTitleHeroCount.h"

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/HeroProgressData.h"
#include "data/config/PersistenceAsset.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"

namespace game {

void UiTitleHeroCount::updateUi() {
  PersistenceAsset* assets = PersistenceAsset::instance();
  if (!assets) return;
  int owned = 0;
  for (const auto& hero : assets->listHero)
    if (HeroProgressData::getHeroLevel(hero.get()) > 0) ++owned;
  if (engine::Text* t = textTitle.get())
    t->setText(CommonUtils::FormatString(Texts::heroCountTitleFormat, owned, static_cast<int>(assets->listHero.size())));
}

void UiTitleHeroCount::onEnable() {
  // Changes made while the title was disabled were not heard, so it recounts on enabling.
  updateUi();
  startEventListener<OnHeroDataChanged>(*this);
}

void UiTitleHeroCount::onDisable() { stopEventListener<OnHeroDataChanged>(*this); }

}  // namespace game
