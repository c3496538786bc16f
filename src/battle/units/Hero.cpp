#include "battle/units/Hero.h"

#include "battle/BattleController.h"
#include "battle/CurrentInstance.h"
#include "battle/LifeBigNumber.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Log.h"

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

AssetRef<HeroAsset> Hero::heroAsset() const { return std::dynamic_pointer_cast<const HeroAsset>(asset); }

void Hero::die() {
  Combatant::die();
  if (useFreeRevive()) {
    restoreAfterRevive(1);
    return;
  }
  if (BattleController* controller = BattleController::instance()) controller->showPopupResurrectionHero();
}

void Hero::revive(float hpRevive) {
  BattleController* controller = BattleController::instance();
  if (!controller) {
    engine::log::warning("Hero: no battle to revive in");
    return;
  }
  controller->pause(PauseHolder::Revive);
  engine::Ref<Hero> self(*this);
  controller->startRoutine(controller->resurrectionCountdownHero([self, hpRevive] {
    if (Hero* hero = self.get()) hero->restoreAfterRevive(hpRevive);
  }));
}

void Hero::restoreAfterRevive(float hpRevive) {
  if (LifeBigNumber* heroLife = life()) heroLife->setHpPercent(hpRevive);
}

void Hero::awake() { current.set(*this); }

void Hero::onDestroy() { current.clear(this); }

}  // namespace game
