#pragma once
// Fakes for the unit tests: a combatant whose buff answers are fields and that records what it is
// told, a weapon that counts its strikes, a model player that records its calls, a sortable part,
// and UnitFixture, which builds units by hand on a running battle clock.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/AttackerModule.h"
#include "battle/Combatant.h"
#include "battle/DamageData.h"
#include "battle/WeaponBigNumber.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/ISortingOrderTarget.h"
#include "data/config/CombatantAsset.h"
#include "engine/core/Math.h"
#include "engine/world/Collider2D.h"

namespace game::testing {

struct RecordingModelPlayer : CharacterSkeletonPlayer {
  std::vector<std::string> calls;
  void playAnimMove() override { calls.push_back("move"); }
  void playAnimIdle() override { calls.push_back("idle"); }
  void playAnimAttack(std::function<void()>) override { calls.push_back("attack"); }
  void setHitting(bool isHitting) override { calls.push_back(isHitting ? "hit on" : "hit off"); }
  void playAnimDie(std::function<void()> onComplete) override {
    calls.push_back("die");
    if (onComplete) onComplete();
  }
};

struct FakeSortingPart : engine::Behaviour, ISortingOrderTarget {
  int order = 0;
  void setOrderInLayer(int value) override { order = value; }
  int getOrderInLayer() const override { return order; }
};

/// A combatant with set buff answers; what it hears goes to battleJournal() as "<name>.<what>".
struct TestUnit : Combatant {
  static constexpr std::string_view modelKey = "test/units/model";

  // Fixed buffs (into the bases) and dynamic buffs (read at each rebuild).
  BuffValueBigNumber fixedAttack, fixedMaxHp;
  BuffValue fixedDefense;
  float fixedAttackSpeed = 0, fixedCritRate = 0, fixedMovSpeed = 0, fixedKnockback = 0, fixedReduction = 0;
  float dynamicAttack = 0, dynamicAttackSpeed = 0, dynamicCritRate = 0, dynamicMaxHp = 0, dynamicDefense = 0,
        dynamicReduction = 0, dynamicKnockback = 0;
  float extraTargeting = 0, extraReceiving = 0;
  bool canMove = true;
  bool withModel = true;

  int initOnceRuns = 0, spawns = 0, deaths = 0, refreshes = 0;
  std::vector<DamageData> dealt;

  std::string modelAssetKey() const override { return withModel ? std::string(modelKey) : std::string(); }
  RecordingModelPlayer* model() const { return dynamic_cast<RecordingModelPlayer*>(characterPlayer()); }

  BuffValueBigNumber getFixedAttackPoint(int) override { return fixedAttack; }
  float getFixedAttackSpeed(int) override { return fixedAttackSpeed; }
  float getFixedCritRate(int) override { return fixedCritRate; }
  float getFixedWeaponKnockback(int) override { return fixedKnockback; }
  float getDynamicAttackPoint(int) override { return dynamicAttack; }
  float getDynamicAttackSpeed(int) override { return dynamicAttackSpeed; }
  float getDynamicCritRate(int) override { return dynamicCritRate; }
  float getDynamicWeaponKnockback(int) override { return dynamicKnockback; }
  float getExtraTargetingDamageBuff(IDamageable*) override { return extraTargeting; }
  BuffValueBigNumber getFixedMaxHp() override { return fixedMaxHp; }
  BuffValue getFixedDefensePoint() override { return fixedDefense; }
  float getFixedDamageReduction() override { return fixedReduction; }
  float getDynamicMaxHp() override { return dynamicMaxHp; }
  float getDynamicDefensePoint() override { return dynamicDefense; }
  float getDynamicDamageReduction() override { return dynamicReduction; }
  float getExtraReceivingDamageBuff(IAttacker*) override { return extraReceiving; }
  float getFixedMovSpeed() override { return fixedMovSpeed; }
  bool checkCanBeMoved() override { return canMove; }

  void note(std::string_view what) { battleJournal().push_back(object().name() + "." + std::string(what)); }
  void die() override {
    Combatant::die();
    ++deaths;
    note("die");
  }
  void onDamageReceived(IAttacker* attacker, const DamageData& hit, const WeaponEffect* effect) override {
    Combatant::onDamageReceived(attacker, hit, effect);
    note("received");
  }
  void onDamageDealt(int, IDamageable*, const DamageData& hit) override { dealt.push_back(hit); }
  void onMovStateUpdated() override {
    Combatant::onMovStateUpdated();
    note("movState");
  }
  void onFaceDirectionUpdated() override {
    Combatant::onFaceDirectionUpdated();
    note("face");
  }

  using Combatant::tickFrame;
  void onContactEnterHook(engine::Collider2D& collider) override { note("probe enter " + collider.object().name()); }
  void onContactExitHook(engine::Collider2D& collider) override { note("probe exit " + collider.object().name()); }

 protected:
  void initOnce() override {
    Combatant::initOnce();
    ++initOnceRuns;
  }
  void onSpawned() override {
    Combatant::onSpawned();
    ++spawns;
  }
  void refreshHook() override { ++refreshes; }
};

struct TestWeapon : WeaponBigNumber {
  int attacks = 0;
  std::vector<IDamageable*> found, lost;
  /// The attack speed each onStatUpdated saw.
  std::vector<float> updatedSpeeds;
  using WeaponBigNumber::tickAttackTimer;
  /// What the attack timer hands the owner.
  AttackCallback attackCallback() {
    return {engine::Ref<WeaponBigNumber>(*this), static_cast<void (WeaponBigNumber::*)()>(&TestWeapon::attack)};
  }
  void onStatUpdated(WeaponStatType) override { updatedSpeeds.push_back(statSet().stat.attackSpeed.value()); }

 protected:
  void attack() override { ++attacks; }
  void onTargetFound(IDamageable* target) override {
    found.push_back(target);
    WeaponBigNumber::onTargetFound(target);
  }
  void onTargetLost(IDamageable* target) override { lost.push_back(target); }
};

/// What a test unit is made of, set by chained calls: UnitSpec("target").hp(5).defense(30).
/// targetTags: what its weapon and detector look for; weaponRadius, detectorRadius: their
/// triggers (0 for none); spawn: set it up at once (setData).
struct UnitSpec {
  explicit UnitSpec(std::string unitName = "unit") : name_(std::move(unitName)) {}
  UnitSpec& tag(std::string v) {
    tag_ = std::move(v);
    return *this;
  }
  UnitSpec& position(engine::Vector3 v) {
    position_ = std::move(v);
    return *this;
  }
  UnitSpec& targetTags(std::vector<std::string> v) {
    targetTags_ = std::move(v);
    return *this;
  }
  UnitSpec& hp(float v) {
    hp_ = std::move(v);
    return *this;
  }
  UnitSpec& defense(float v) {
    defense_ = std::move(v);
    return *this;
  }
  UnitSpec& reduction(float v) {
    reduction_ = std::move(v);
    return *this;
  }
  UnitSpec& movSpeed(float v) {
    movSpeed_ = std::move(v);
    return *this;
  }
  UnitSpec& attack(float v) {
    attack_ = std::move(v);
    return *this;
  }
  UnitSpec& attackSpeed(float v) {
    attackSpeed_ = std::move(v);
    return *this;
  }
  UnitSpec& critRate(float v) {
    critRate_ = std::move(v);
    return *this;
  }
  UnitSpec& critDamage(float v) {
    critDamage_ = std::move(v);
    return *this;
  }
  UnitSpec& damageBuffSelf(float v) {
    damageBuffSelf_ = std::move(v);
    return *this;
  }
  UnitSpec& knockback(float v) {
    knockback_ = std::move(v);
    return *this;
  }
  UnitSpec& weaponRadius(float v) {
    weaponRadius_ = std::move(v);
    return *this;
  }
  UnitSpec& detectorRadius(float v) {
    detectorRadius_ = std::move(v);
    return *this;
  }
  UnitSpec& spawn(bool v) {
    spawn_ = std::move(v);
    return *this;
  }
  /// Puts the weapon on the unit's weapon object; a TestWeapon when not set.
  UnitSpec& weapon(std::function<void(engine::SceneObject&)> v) {
    addWeapon_ = std::move(v);
    return *this;
  }
  std::string name_ = "unit";
  std::string tag_ = "Untagged";
  engine::Vector3 position_{};
  std::vector<std::string> targetTags_{};
  float hp_ = 100;
  float defense_ = 0;
  float reduction_ = 0;
  float movSpeed_ = 0;
  float attack_ = 10;
  float attackSpeed_ = 0;
  float critRate_ = 0;
  float critDamage_ = 0;
  float damageBuffSelf_ = 0;
  float knockback_ = 0;
  float weaponRadius_ = 0;
  float detectorRadius_ = 0;
  bool spawn_ = true;
  std::function<void(engine::SceneObject&)> addWeapon_;
};

class UnitFixture : public BattleFixture {
 protected:
  void SetUp() override;
  /// The battle started and its clock running (one frame past its 1 s start wait).
  BattleController& runBattle();
  /// A unit built by hand: root (unit, movement, damageable, life, body collider), a scaler with
  /// the model slot, an attacker module with one TestWeapon, and a detector.
  TestUnit& makeUnit(const UnitSpec& spec, const std::function<void(TestUnit&)>& beforeSpawn = {});
  static std::shared_ptr<CombatantAsset> assetOf(const UnitSpec& spec);
  static TestWeapon& weaponOf(const TestUnit& unit);
};

}  // namespace game::testing
