// The hero's life: set-up, steering, the per-second heal and drain, heals, death and revive.
#include "battle/units/Hero.h"

#include <string>

#include "battle/AttackerModule.h"
#include "battle/BattleController.h"
#include "battle/CurrentInstance.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/JoystickMainPlayer.h"
#include "battle/units/Layers.h"
#include "battle/units/MovementProbeBehaviour.h"
#include "battle/units/Texts.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "core/EventListenerExtensions.h"
#include "core/ResourceLoader.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/text/Format.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
// The one slot behind instance(): awake stores the hero here and onDestroy clears it, so code that
// asks before or after that must be ready for null.
CurrentInstance<Hero> current("Hero.instance");
}  // namespace

Hero* Hero::instance() { return current.get(); }

void Hero::awake() { current.set(*this); }

void Hero::onDestroy() { current.clear(this); }

void Hero::onEnable() {
  Combatant::onEnable();
  startEventListener<OnEnemyDieEvent>(*this);
}

// Undoes onEnable in reverse order: the kill listener goes first, then the base class shuts down.
void Hero::onDisable() {
  stopEventListener<OnEnemyDieEvent>(*this);
  Combatant::onDisable();
}

engine::Vector3 Hero::currentPosition() const { return centerPoint()->position(); }

float Hero::getLostHpPercent() const {
  const LifeBigNumber* heroLife = life();
  // A hero without a life counts as having lost nothing; with an hp share of 0.3 the answer is
  // 0.7.
  return heroLife ? 1 - heroLife->hpPercent() : 0;
}

// A missing life answers false, so false alone does not prove that there is a life to heal.
bool Hero::isFullHp() const {
  const LifeBigNumber* heroLife = life();
  return heroLife && heroLife->isHpFull();
}

// ---- Set-up -----------------------------------------------------------------------------------

std::shared_ptr<const HeroAsset> Hero::heroAsset() const { return std::dynamic_pointer_cast<const HeroAsset>(asset); }

// Borrows from the asset member, so the pointer must not outlive it. It is null when no asset is
// set or when the asset is not a hero's, and the callers then fall back to 0.
const HeroAsset* Hero::heroConfig() const { return dynamic_cast<const HeroAsset*>(asset.get()); }

void Hero::initOnce() {
  Combatant::initOnce();
  createMovementProbe();
  if (JoystickMainPlayer* holder = JoystickMainPlayer::instance()) holder->init(transform());
  const Player* ledger = player();
  const float cooldown =
      ledger ? ledger->getOutterBuffValue(BuffEntity::Building, StatType::CooldownSkill, BuildingType::All).percent : 0;
  // With a cooldown percent of 0.25 the base becomes 1.25 x 0.2 = 0.25, so a slot is paid for in 4
  // seconds instead of 5. The buff is read during this set-up only.
  logConsumingSpeed.updateBaseValue((1 + cooldown) * LOG_CONSUMING_SPEED);
}

// The probe is a separate object that reports its contacts back to the hero. Those contacts set
// isInsideWalkArea and isTouchingTree, which checkCanBeMoved reads, so without a probe the hero
// keeps both flags at their defaults and may not move.
void Hero::createMovementProbe() {
  IngameResourceHolder* holder = IngameResourceHolder::existing();
  engine::Transform* parent = holder ? holder->movProbeContainer.get() : nullptr;
  engine::Ref<MovementProbeBehaviour> probe = engine::instantiate(ResourceLoader::getTemplateMovProbe(), parent);
  MovementProbeBehaviour* made = probe.get();
  if (!made) return;  // the missing template is logged by the engine
  // The callbacks hold a Ref instead of a bare this, and look the hero up at each contact; when
  // the Ref yields null the contact is dropped.
  engine::Ref<Hero> self(*this);
  made->setCallback(
      [self](engine::Collider2D& other) {
        if (Hero* hero = self.get()) hero->onContactEnterHook(other);
      },
      [self](engine::Collider2D& other) {
        if (Hero* hero = self.get()) hero->onContactExitHook(other);
      });
  made->character = engine::Ref<Combatant>(*this);
  made->setLayer(UnitLayers::HeroProbe);
  movementProbe = probe;
}

void Hero::onSpawned() {
  Combatant::onSpawned();
  freeReviveReady = true;
}

// ---- Each frame and each second ---------------------------------------------------------------

void Hero::tickFrame() {
  Combatant::tickFrame();
  steer();
  transferLogs();
}

void Hero::steer() {
  MovementModule* movement = movementModule();
  if (!movement) return;
  const JoystickMainPlayer* holder = JoystickMainPlayer::existing();
  // Without a joystick an empty direction is still passed on, so the last direction is not left
  // standing in the module.
  movement->setMovementDirNormalized(holder ? holder->getDirectionNomalized() : engine::Vector2{});
}

bool Hero::isMovingNow() const {
  const MovementModule* movement = movementModule();
  return movement && movement->isMoving();
}

void Hero::refreshHook() { heroSecondStep(); }

// Runs from refreshHook. The regeneration comes before the drain, and both can happen in one step
// when the hero moves outside the walk area.
void Hero::heroSecondStep() {
  LifeBigNumber* heroLife = life();
  if (!heroLife) return;
  if (isMovingNow()) {
    const Player* ledger = player();
    // The percent is a share of the max hp: 0.02 at 300 max hp asks for 6. A percent of 0, or a
    // missing player, ends in healHp's early return, so no number floats up.
    const float p = ledger ? ledger->getLevelUpBuffValue(BuffEntity::Hero, StatType::Recovery, BuffConditionType::Moving).percent : 0;
    healHp(heroLife->maxHp() * p);
  }
  if (!isInsideWalkArea) {
    if (DamageableModule* module = damageableModule()) {
      // The drain is built as damage of the full max hp scaled by 0.01, so 500 max hp gives a hit
      // of 5. It goes through the damageable module like other hits, but with no attacker and no
      // weapon effect.
      DamageData drain = DamageData::make(heroLife->maxHp());
      drain.setMultiplier(0.01f);
      module->takeDamage(nullptr, drain, nullptr);
    }
    // Raised on each step spent outside the walk area, even if there was no module to take the
    // drain.
    EventBus::triggerEvent(HurtAlarmEvent{});
  }
}

// ---- Heals and hits ---------------------------------------------------------------------------

void Hero::healHp(const BigNumber& amount) {
  LifeBigNumber* heroLife = life();
  // Leaving early here also keeps the floating number away when there is nothing to heal.
  if (!heroLife || heroLife->isHpFull() || amount == BigNumber::zero) return;
  heroLife->healHp(amount);
  // The number shown is the amount asked for; it is not compared with how much hp was missing.
  ShowingFloatTextEvent::trigger(FloatTextType::Heal, currentPosition(), amount.toString());
}

float Hero::botLossRecoveryPercent() const {
  const Player* ledger = player();
  return ledger ? ledger->getOutterBuffValue(BuffEntity::Hero, StatType::Recovery, BuffConditionType::Died).percent : 0;
}

// Heals through the life directly and not through healHp, so no floating number appears. A percent
// of 0 or less is ignored.
void Hero::recoveryHpWhenBotDie() {
  const float percent = botLossRecoveryPercent();
  if (percent <= 0) return;
  if (LifeBigNumber* heroLife = life()) heroLife->healHpPercent(percent);
}

void Hero::recoveryHpWhenWallTakeDamage() {
  const Player* ledger = player();
  const float v = ledger ? ledger->getOutterBuffValue(BuffEntity::Hero, StatType::Recovery, BuffConditionType::OnHit).value : 0;
  // This buff is a flat amount of hp, not a share: a value of 3 heals 3 whatever the max hp is.
  if (v <= 0) return;
  if (LifeBigNumber* heroLife = life()) heroLife->healHp(BigNumber(v));
}

void Hero::reduceHpPercent(float percent) {
  if (LifeBigNumber* heroLife = life()) heroLife->reduceHpPercent(percent);
}

void Hero::onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) {
  Combatant::onDamageReceived(attacker, damageData, weaponEffect);
  const LifeBigNumber* heroLife = life();
  // Checked after the base class has handled the hit, so a hit that leaves the hero dead does not
  // refresh the attack stat.
  if (heroLife && heroLife->isAlive())
    if (const Player* ledger = player()) ledger->updateAtkStatFortBuilt();
}

void Hero::setHitting(bool isHitting) {
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->setHittingHero(isHitting);
}

// ---- Death and revive -------------------------------------------------------------------------

void Hero::die() {
  Combatant::die();
  // Listeners are told while the hero's object is still active; it is switched off right after.
  OnHeroDieEvent::trigger(engine::Ref<Hero>(*this));
  object().setActive(false);
  const Player* ledger = player();
  const float share = ledger ? ledger->getOutterBuffValue(BuffEntity::Hero, StatType::CurrentHp, BuffConditionType::Died).percent : 0;
  // Both are needed: the unused flag and a share above 0. The share only opens this path, since
  // revive ignores its size. Otherwise the choice goes to the popup.
  if (freeReviveReady && share > 0) {
    freeReviveReady = false;
    engine::trace::emit(Texts::traceHeroFreeRevive, {{"share", share}});
    revive(share);
    return;
  }
  if (BattleController* controller = BattleController::instance())
    controller->showPopupResurrectionHero();
  else
    engine::log::warning("Hero: no battle to offer the revive in");
}

void Hero::revive(float /*hpRevive*/) {
  BattleController* controller = BattleController::instance();
  if (!controller) {
    engine::log::warning("Hero: no battle to revive in");
    return;
  }
  controller->pause(PauseHolder::Revive);
  engine::Ref<Hero> self(*this);
  // The countdown runs on the controller because die has already switched the hero's own object
  // off. The callback finds the hero again through the Ref and does nothing if it is gone.
  controller->startRoutine(controller->resurrectionCountdownHero([self] {
    if (Hero* hero = self.get()) hero->showAfterCountdown();
  }));
}

// The object is switched on before the routine starts, because this routine belongs to the hero
// itself.
void Hero::showAfterCountdown() {
  object().setActive(true);
  startRoutine(eternalTime(REVIVE_INVINCIBLE_DURATION));
}

engine::Routine Hero::eternalTime(float duration) {
  // The text names the full wait, 5 seconds, while the toast itself stays for 1.5. Without a
  // canvas only the toast is skipped; the wait and the re-arming still follow.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showToast(engine::format(Texts::heroReviveToastFormat, duration), REVIVE_TOAST_DURATION);
  co_await engine::seconds(duration);
  // The same duration serves twice: first as the wait above, then as the length of the
  // invincibility.
  applyEffect(NonMarkerEffectType::Invincible, EffectStat(EffectStackType::NoStackLonger, 1, duration, 0));
  onSpawned();
}

// ---- Flags set by the map ---------------------------------------------------------------------

void Hero::setHeroNearBonfire(bool isNear) {
  // Stored before the rebuild, because getDynamicWeaponMovSpeed reads this flag to decide on the
  // bonfire bonus.
  isNearBonfire_ = isNear;
  rebuildWeaponStat(WEAPON_INDEX_MELEE, WeaponStatType::MovSpeed, true);
}

void Hero::rebuildWeaponStat(int weaponIndex, WeaponStatType weaponStatType, bool applyChangeImmediately) {
  if (AttackerModule* attacker = attackerModule()) attacker->rebuildStat(weaponIndex, weaponStatType, applyChangeImmediately);
}

// The base class handles the change first. A WeaponCount effect feeds
// getDynamicProjectileCountPercent, so the blade count has to be rebuilt for it to show; effects
// other than the two named here rebuild nothing in this method.
void Hero::onNonMarkerEffectChanged(NonMarkerEffectType effectType, EffectAction action) {
  Combatant::onNonMarkerEffectChanged(effectType, action);
  if (effectType == NonMarkerEffectType::MovSpeed)
    rebuildWeaponStat(WEAPON_INDEX_MELEE, WeaponStatType::MovSpeed, true);
  else if (effectType == NonMarkerEffectType::WeaponCount)
    rebuildWeaponStat(WEAPON_INDEX_MELEE, WeaponStatType::ProjectileCount, true);
}

std::string Hero::modelAssetKey() const {
  const HeroAsset* config = heroConfig();
  // Without a hero configuration the key is built with id 0. An id of 3 makes "3" the last part of
  // the path.
  const int id = config ? config->id() : 0;
  return ResourceLoader::joinPath({Texts::heroModelFolder, Texts::heroModelKind, std::to_string(id)});
}

}  // namespace game
