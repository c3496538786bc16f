/*
 * Fills the battle counters from the main player. Events serve only as a signal: each redraw reads
 * the current gold, logs or level again, so the widgets here keep no amount of their own. Without
 * a main player they fall back to default values.
 */
#include "battle/hud/IngameCounters.h"

#include <cmath>

#include "battle/PlayerMain.h"
#include "battle/hud/Texts.h"
#include "core/EventBus.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/CanvasGlobal.h"

namespace game {

void UiResIngameGold::refresh() {
  const PlayerMain* player = PlayerMain::instance();
  // Without a player the text is that of a default-constructed BigNumber.
  detail::showText(textValue, player ? player->currencyGold.toString() : BigNumber().toString());
}
void UiResIngameGold::onEnable() { EventBus::addListener<IngameGoldUpdatedEvent>(*this); }
void UiResIngameGold::onDisable() { EventBus::removeListener<IngameGoldUpdatedEvent>(*this); }

int UiResIngameLog::getValue() {
  const PlayerMain* player = PlayerMain::instance();
  return player ? player->currencyLogRounded : 0;
}
void UiResIngameLog::onEnable() { EventBus::addListener<IngameLogUpdatedEvent>(*this); }
void UiResIngameLog::onDisable() { EventBus::removeListener<IngameLogUpdatedEvent>(*this); }

std::string MetaExpBar::levelText(int level) { return std::string(Texts::hudLevelPrefix) + std::to_string(level); }

void MetaExpBar::redraw() {
  const PlayerMain* player = PlayerMain::instance();
  // The fallback of 1 gives an empty bar beside level 1.
  const float level = player ? player->level : 1.f;
  const int whole = player ? player->levelRounded : 1;
  // Only the part after the point fills the bar: level 3.25 gives 0.25, and reaching 4.0 empties
  // it again.
  if (engine::Slider* slider = bar.get()) slider->setValue(level - std::floor(level));
  if (engine::Text* text = textLevel.get()) text->setText(levelText(whole));
}
void MetaExpBar::onEnable() { EventBus::addListener<IngameExpUpdatedEvent>(*this); }
void MetaExpBar::onDisable() { EventBus::removeListener<IngameExpUpdatedEvent>(*this); }

void UiIngamePause::onClick() { CanvasGlobal::instance()->showPopupGamePaused(); }

}  // namespace game
