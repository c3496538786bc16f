/*
 * Spawns a floating number for each event received while enabled. initOnce creates the display and
 * fills four styles from content; onEvent then picks a style by the event's type and hands it to
 * the display with the position and value. Until initOnce has run there is no display, and events
 * are dropped.
 */
#include "battle/hud/DamageNumberDirector.h"

#include "core/EventBus.h"
#include "data/config/BattleHudAsset.h"
#include "data/config/ContentLoader.h"

namespace game {

engine::FloatingNumberStyle DamageNumberDirector::styleOf(const FloatNumberLook& look) {
  engine::FloatingNumberStyle style;
  style.rise = look.rise;
  style.lifetime = look.lifetime;
  style.fade = look.fade;
  style.fontSize = look.fontSize;
  style.characterSize = look.characterSize;
  style.color = look.color;
  style.punch = look.punch;
  style.punchTime = look.punchTime;
  style.sortingOrder = look.sortingOrder;
  return style;
}

void DamageNumberDirector::initOnce() {
  SingletonBehaviour::initOnce();
  display_ = engine::Ref<engine::FloatingNumbers>(object().addUniqueComponent<engine::FloatingNumbers>());
  const BattleHudAsset& looks = ContentLoader::content()->battleHud;
  // The looks are copied once, replacing whatever these public fields held; later changes to the
  // content do not reach them.
  normalDamage = styleOf(looks.normalDamage);
  critDamage = styleOf(looks.critDamage);
  goldInGame = styleOf(looks.goldInGame);
  hpHero = styleOf(looks.hpHero);
}

// The pointer refers to a member of this director, so it must not outlive it.
const engine::FloatingNumberStyle* DamageNumberDirector::styleFor(FloatTextType type) const {
  switch (type) {
    case FloatTextType::NormalDamage: return &normalDamage;
    case FloatTextType::CritDamage: return &critDamage;
    case FloatTextType::Heal: return &hpHero;
    case FloatTextType::Gold: return &goldInGame;
  }
  // Reached only by a value outside the four kinds. With no default case, compilers can warn when
  // a new kind is left out.
  return nullptr;
}

void DamageNumberDirector::onEvent(ShowingFloatTextEvent e) {
  const engine::FloatingNumberStyle* style = styleFor(e.type);
  engine::FloatingNumbers* numbers = display_.get();
  if (style && numbers) numbers->spawn(*style, e.position, e.value);
}

void DamageNumberDirector::onEnable() { EventBus::addListener<ShowingFloatTextEvent>(*this); }
void DamageNumberDirector::onDisable() { EventBus::removeListener<ShowingFloatTextEvent>(*this); }

}  // namespace game
