/*
 * Carries a fort from an empty slot to a shooting turret and supplies the figures its weapon works
 * with. Two ways lead to Built, a fully poured cost and an unlock, and validateBeforeAttacking
 * lets the weapon fire in that state alone; destroy returns the fort to Comsuming so that it can
 * be poured again. The stat answers are summed afresh from the ledger, the home's life and the
 * effect holder on each call, so a changed buff counts from the next stat rebuild. startAttack
 * asks for such a rebuild before each shot, and a changed attack-speed effect asks for one at
 * once.
 */
#include "battle/units/BuildingFort.h"

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/Combatant.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/TimedEffect.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/BuffKey.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuffCondition.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "ui/ItemNode.h"

namespace game {

using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;

// ---- Set-up -------------------------------------------------------------------------------------

// The holder is made when the fort wakes rather than at its first set-up, so a flag that reaches
// a fort before its data is not lost.
void BuildingFort::awake() {
  // The holder sits under the fort's transform, and its callback captures this as a bare pointer,
  // so it must not be called once the fort is gone.
  effectBehaviour_ = engine::instantiate(ResourceLoader::getTemplateEffectBehaviourNonMarker(), &object().transform());
  if (EffectBehaviourNonMarker* holder = effectBehaviour_.get())
    holder->setCallback([this](NonMarkerEffectType type, EffectAction action) { onEffectActivationChanged(type, action); });
}

// Inactive children are searched too, so a module that is switched off at set-up is still found.
// The empty list is static because the module is handed a reference, which stays valid after this
// call returns.
void BuildingFort::initOnce() {
  MapBuilding::initOnce();
  setAttackerModule(object().getComponentInChildren<AttackerModule>(engine::Search::IncludeInactive));
  static const std::vector<WeaponStatSet> noWeapons;
  const BuildingAsset* asset = getBuildingAsset().get();
  if (AttackerModule* module = attackerModule_.get()) module->initOnce(*this, asset ? asset->listWeapon : noWeapons);
}

// A null module empties the reference. The other methods test get() before use, so a fort without
// a module still builds, falls and heals but has no weapon to drive.
void BuildingFort::setAttackerModule(AttackerModule* module) {
  attackerModule_ = module ? engine::Ref<AttackerModule>(*module) : engine::Ref<AttackerModule>();
}

void BuildingFort::onSpawned() {
  MapBuilding::onSpawned();
  if (AttackerModule* module = attackerModule_.get()) module->onSpawned();
}

void BuildingFort::tickFrame() {
  MapBuilding::tickFrame();
  if (EffectBehaviourNonMarker* holder = effectBehaviour_.get()) holder->onGameFrame();
}

bool BuildingFort::applyEffect(NonMarkerEffectType effectSource, const EffectStat& effectStat) {
  EffectBehaviourNonMarker* holder = effectBehaviour_.get();
  return holder && holder->applyEffect(effectSource, effectStat);
}

// The action is ignored: the rebuild reads the holder's present value through
// getDynamicAttackSpeed, so one path serves whatever changed.
void BuildingFort::onEffectActivationChanged(NonMarkerEffectType effectType, EffectAction) {
  if (effectType != NonMarkerEffectType::FortAttackSpeed) return;
  if (AttackerModule* module = attackerModule_.get()) module->rebuildStat(0, WeaponStatType::AttackSpeed, true);
}

// ---- Construction -------------------------------------------------------------------------------

// A standing fort does not complete again: a cost refresh that leaves the ratio at 1 would
// otherwise load a second model and add another half of its hit points every second.
void BuildingFort::actionOnComsuming() {
  // The ratio and the state are both tested before anything changes, and Built is set first, so a
  // repeated call stops here.
  if (!isComplete() || buildingState == BuildingState::Built) return;
  setBuildingState(BuildingState::Built);
  updateNodeBuildConsuming(BuildingState::Built);
  updateHpPercent(0.5f);
  if (PlayerMain* player = getPlayer()) player->addBuildingFortBuilt(*this);
  loadModel();
  traceBuilt(true);
}

void BuildingFort::unlockedBuilding() {
  // Read before the base call, which performs the unlock; asked afterwards, the answer could no
  // longer tell a first confirm from a second.
  const bool wasLocked = isLock();
  MapBuilding::unlockedBuilding();
  if (!wasLocked) return;  // a second confirm unlocks nothing
  setBuildingState(BuildingState::Built);
  updateNodeBuildConsuming(BuildingState::Built);
  loadModel();
  traceBuilt(false);
}

// Comsuming has to be set here, since actionOnComsuming refuses a fort that is still Built. A fort
// that stood through an unlock was not listed by it, so the removal must cope with a fort that is
// not on the list.
void BuildingFort::destroy() {
  MapBuilding::destroy();
  setBuildingState(BuildingState::Comsuming);
  updateNodeBuildConsuming(BuildingState::Comsuming);
  if (PlayerMain* player = getPlayer()) player->removeBuildingFortBuilt(*this);
}

void BuildingFort::updateNodeBuildConsuming(BuildingState state) {
  if (ItemNode* node = nodeBuildComsuming.get()) node->setPositive(state == BuildingState::Built);
}

// Walks the ledger's list, so forts that stand through an unlock are left out. The argument 1 is a
// fraction, the whole of the maximum hit points.
void BuildingFort::recoveryFullHp() {
  if (buildingType != BuildingType::All) return;
  const PlayerMain* player = getPlayer();
  if (!player) return;
  for (const engine::Ref<BuildingFort>& listed : player->getListBuildingFortIsBuilt())
    if (BuildingFort* fort = listed.get())
      if (LifeBigNumber* l = fort->life()) l->healHpPercent(1);
}

void BuildingFort::traceBuilt(bool listed) const {
  if (!engine::trace::enabled()) return;
  engine::trace::emit(Texts::traceFortBuilt, {{"slot", slotIndex()}, {"grade", grade()}, {"listed", listed}});
}

// ---- Attacking ----------------------------------------------------------------------------------

void BuildingFort::rebuildWeaponStatSet(int weaponIndex) {
  if (AttackerModule* module = attackerModule_.get()) module->rebuildStatSet(weaponIndex);
}

// The stats are rebuilt before the callback so that whatever it launches uses current values. The
// callback does not wait for the animation and runs even when there is no model. The index is
// ignored because weapon 0 is the one rebuilt.
void BuildingFort::startAttack(int /*weaponIndex*/, const AttackCallback& callback) {
  rebuildWeaponStatSet(0);
  if (BuildingAnimationModel* model = animationModel()) model->playAnimation(model->animAttack, {}, false, true);
  if (callback) callback();
}

// A target that is no Combatant reaches the check as null.
void BuildingFort::onDamageDealt(int, IDamageable* target, const DamageData&) {
  if (BattleSession::checkTargetDied(dynamic_cast<const Combatant*>(target))) updateHpAfterKillEnemy();
}

void BuildingFort::updateHpAfterKillEnemy() {
  const PlayerMain* player = getPlayer();
  const LifeBigNumber* l = life();
  if (!player || !l || l->isHpFull()) return;
  updateHpPercent(player->getBuildingRecoveryBuff(buildingType).percent);
}

// ---- Stat answers -------------------------------------------------------------------------------

int BuildingFort::getProjectileCount() const {
  const int g = grade();
  return g >= 2 && g <= 6 ? g : 1;
}

BuffValueBigNumber BuildingFort::getFixedAttackPoint(int) {
  return {BuildingProgressData::getBuildingAtkPower(buildingType, level(), grade()), 0};
}

// The terms add up and do not multiply: 0.2 from getAttackBuff and 0.1 for a full home give 0.3.
float BuildingFort::getDynamicAttackPoint(int) { return getAttackBuff() + getHomeFullHpAttackBuff(); }

// For example, 0.1 from the ledger, 0.05 for each of three listed forts and 0.2 from the effect
// give 0.1 + 0.15 + 0.2 = 0.45. Without a player or a holder, that part counts as 0.
float BuildingFort::getDynamicAttackSpeed(int) {
  const PlayerMain* player = getPlayer();
  float speed = player ? player->getBuildingAttackSpeedBuff(buildingType).percent : 0.f;
  speed += getFortCountAttackSpeedBuff();
  if (const EffectBehaviourNonMarker* holder = effectBehaviour_.get())
    speed += holder->getEffectValue(NonMarkerEffectType::FortAttackSpeed);
  return speed;
}

// The cast drops the fraction, so a value of 1.9 adds one projectile.
int BuildingFort::getDynamicProjectileCount(int) {
  const PlayerMain* player = getPlayer();
  return player ? static_cast<int>(player->getBuildingProjectileCountBuff(buildingType).value) : 0;
}

// The ledger's range percent goes into attack points here; getDynamicAttackRange stays 0, so it
// does not widen the fort's reach.
float BuildingFort::getAttackBuff() const {
  const PlayerMain* player = getPlayer();
  const float range = player ? player->getBuildingAttackRangeBuff(buildingType).percent : 0.f;
  return range + getHomeLostHpAttackBuff() + getLostHpAttackBuff();
}

// Holds at exactly full life, so the first scratch on the home removes it.
// BuildingHome::onDamageReceived asks the player to refresh the forts' attack for that reason.
float BuildingFort::getHomeFullHpAttackBuff() const {
  const BuildingHome* home = BuildingHome::instance();
  const PlayerMain* player = getPlayer();
  if (!home || !player || !home->isHpFull()) return 0;
  return player->getLevelUpBuffValue(E::Building, S::Atk, buildingType, C::HomeFullHp).percent;
}

namespace {

// multiplier x the outer (Building, Atk, All, condition) percent; the relic's condition is looked
// up only for a percent that is there, since the term is 0 either way.
float conditionedAttack(const PlayerMain* player, BuffConditionType condition, int relicId) {
  if (!player) return 0;
  // Asked for BuildingType::All, whereas the level-up terms ask for the fort's own buildingType.
  const float percent = player->getOutterBuffValue(E::Building, S::Atk, BuildingType::All, condition).percent;
  if (percent == 0) return 0;
  // The buffer has to outlive the checkCondition call that uses the key built in it. With a
  // percent of 0.2 and a multiplier of 3 the term is 0.6.
  BuffTextFormatter::KeyBuffer key;
  const float multiplier =
      BattleSession::checkCondition(key.build(E::Building, S::Atk, BuildingType::All, condition),
                                    BattleSession::getBuffConditionRelic(relicId))
          .multiplier;
  return multiplier * percent;
}

}  // namespace

float BuildingFort::getHomeLostHpAttackBuff() const {
  return conditionedAttack(getPlayer(), C::HomeLostHp, homeLostHpRelicId);
}

float BuildingFort::getLostHpAttackBuff() const { return conditionedAttack(getPlayer(), C::LostHp, lostHpRelicId); }

// The count is that of the ledger's list, so a fort standing through an unlock gains from the
// others without adding to the count. Three listed forts at 0.05 give 0.15.
float BuildingFort::getFortCountAttackSpeedBuff() const {
  const PlayerMain* player = getPlayer();
  if (!player) return 0;
  return player->getLevelUpBuffValue(E::Building, S::AtkSpeed, buildingType, C::RequireCount).percent *
         static_cast<float>(player->getBuildingFortBuiltCount());
}

}  // namespace game
