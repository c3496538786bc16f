#include "battle/units/Hero.h"

#include "battle/CurrentInstance.h"
#include "battle/LifeBigNumber.h"

namespace game {

namespace {
CurrentInstance<Hero> current("Hero.instance");
}

Hero* Hero::instance() { return current.get(); }

engine::Vector3 Hero::currentPosition() const { return object().transform().position(); }

void Hero::recoveryHpWhenBotDie() {
  const float percent = botLossRecoveryPercent();
  if (percent <= 0) return;
  if (LifeBigNumber* heroLife = life()) heroLife->healHpPercent(percent);
}

void Hero::awake() { current.set(*this); }

void Hero::onDestroy() { current.clear(this); }

}  // namespace game
