/*
 * Shows the player's currencies and level and the hero's hit points as one text line. build
 * creates the label and gives it to the behaviour; update then formats the values every frame and
 * touches the label only when the text differs from what it last showed.
 */
#include "battle/dev/DevHudLine.h"

#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/Texts.h"
#include "battle/units/Hero.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/text/Format.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::dev {

DevHudLine& DevHudLine::build(engine::RectTransform& parent) {
  engine::Text& line = engine::ui::text(parent, std::string(Texts::devHudLineName), "", 44,
                                        engine::TextAnchor::MiddleCenter, {1040, 70});
  auto& rect = static_cast<engine::RectTransform&>(line.object().transform());
  rect.setAnchors({0.5f, 1}, {0.5f, 1});
  rect.setAnchoredPosition({0, -40});
  DevHudLine& hud = line.object().addComponent<DevHudLine>();
  hud.text = engine::Ref<engine::Text>(line);
  return hud;
}

void DevHudLine::traceHero(const Hero* hero) {
  if (!hero || !engine::trace::enabled()) return;
  const double now = engine::Time::unscaledTime();
  if (now < nextTrace_) return;
  // Counts from now, not from the missed due time, so a slow frame never causes a burst: due at
  // 1.0 but reached at 1.2, the next trace comes at 1.7.
  nextTrace_ = now + tracePeriod;
  const engine::Vector3 at = hero->transform().position();
  engine::trace::emit(Texts::traceHeroPosition, {{"x", at.x}, {"y", at.y}});
}

void DevHudLine::update() {
  const PlayerMain* player = PlayerMain::instance();
  engine::Text* label = text.get();
  if (!player || !label) return;
  const Hero* hero = Hero::instance();
  traceHero(hero);
  // Without a hero, or with one that has no life part, both hit point values read 0 and the rest
  // of the line is still shown.
  const LifeBigNumber* life = hero ? hero->life() : nullptr;
  std::string line = engine::format(Texts::devHudLineFormat, player->currencyLogRounded, player->currencyGold.toString(),
                                    player->levelRounded, life ? life->hp().toString() : "0",
                                    life ? life->maxHp().toString() : "0");
  if (line == shown_) return;
  shown_ = std::move(line);
  label->setText(shown_);
}

}  // namespace game::dev
