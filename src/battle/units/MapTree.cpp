/*
 * Carries a tree from waking to felling. awake sets the draw order and starts a routine that fills
 * the damageable module; until armed_ is set, damageableModule and life return null. Hits run a
 * tween that changes material, alpha and scale and puts them back at its end. die lets destroy run
 * once, which hides the tree, rolls the logs, hands the rewards to the drop flights, reports the
 * fall and calls the stage map's removeTree.
 */
#include "battle/units/MapTree.h"

#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/DamageableModule.h"
#include "battle/DamageableStat.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/StageMap.h"
#include "battle/units/Texts.h"
#include "core/ObjectPoolerInactive.h"
#include "core/UnitEvents.h"
#include "data/config/BuildingType.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/tween/Ease.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

namespace {

constexpr float flashAlpha = 0.3f;
constexpr float flashFadeTime = 0.2f;
constexpr float flashScale = 1.2f;
constexpr float flashScaleTime = 0.3f;
constexpr float shakeTime = 0.3f;
constexpr float shakeStrength = 5;
constexpr int shakeVibrato = 15;
constexpr float shakeRandomness = 30;

void setAlpha(engine::SpriteRenderer& sprite, float alpha) {
  engine::Color c = sprite.color();
  c.a = alpha;
  sprite.setColor(c);
}

}  // namespace

void MapTree::awake() {
  updateSortingOrder();
  startRoutine(armAfterStartUp());
}

void MapTree::updateSortingOrder() {
  if (engine::SpriteRenderer* sprite = spriteTree.get())
    sprite->setSortingOrder(BattleSession::getSortingOrderFromPosY(object().transform().position().y));
}

// The wait lets the stage map set the stage's tree hit points first.
engine::Routine MapTree::armAfterStartUp() {
  co_await engine::seconds(armDelay);
  DamageableModule* module = object().getComponentInChildren<DamageableModule>(engine::Search::IncludeInactive);
  const StageMap* map = StageMap::instance();
  // Without a module or a stage map the tree stays unarmed, since only awake starts this routine.
  if (!module || !map) co_return;
  DamageableStat stat;
  stat.maxHp = StatBigNumber(map->treeHp());
  module->initOnce(*this, stat);
  module->onSpawned();
  damageableModule_ = engine::Ref<DamageableModule>(*module);
  armed_ = true;
}

engine::Transform* MapTree::centerPoint() const {
  engine::Transform* point = centerPoint_.get();
  return point ? point : &object().transform();
}

void MapTree::setCenterPoint(engine::Transform* point) {
  centerPoint_ = point ? engine::Ref<engine::Transform>(*point) : engine::Ref<engine::Transform>();
}

// The gate also covers a module set early through setDamageableModule: it stays hidden until its
// hit points are in place.
DamageableModule* MapTree::damageableModule() const { return armed_ ? damageableModule_.get() : nullptr; }

void MapTree::setDamageableModule(DamageableModule* module) {
  damageableModule_ = module ? engine::Ref<DamageableModule>(*module) : engine::Ref<DamageableModule>();
}

LifeBigNumber* MapTree::life() const {
  const DamageableModule* module = damageableModule();
  return module ? module->life() : nullptr;
}

// ---- Hit flash and shake --------------------------------------------------------------------------

void MapTree::playHitEffect(std::function<void()> action) {
  engine::SpriteRenderer* sprite = spriteTree.get();
  engine::Transform* part = rotor.get();
  if (!sprite || !part) return;
  // A new hit replaces the running flash, so two sequences do not pull at the same alpha and
  // scale. The new one's end restores fixed values, wherever the old one was cut off.
  flash_.kill();
  sprite->setSharedMaterial(fadeMat);
  const engine::Ref<MapTree> self(*this);
  engine::tween::Sequence flash = engine::tween::sequence();
  flash.append(engine::tween::fade(*sprite, flashAlpha, flashFadeTime).setEase(engine::tween::Ease::Linear));
  // Joined to the fade, so both start together and the sequence lasts the longer 0.3 s, not 0.5 s.
  flash.join(engine::tween::scale(*part, flashScale, flashScaleTime).setEase(engine::tween::Ease::Linear));
  // Captures a Ref because the tree may be gone by the end; sprite and rotor are looked up again
  // for the same reason. action comes last and sees the tree restored.
  flash.onComplete([self, action = std::move(action)] {
    MapTree* tree = self.get();
    if (!tree) return;
    if (engine::SpriteRenderer* s = tree->spriteTree.get()) {
      s->setSharedMaterial(tree->normalMat);
      setAlpha(*s, 1);
    }
    if (engine::Transform* r = tree->rotor.get()) r->setLocalScale({1, 1, 1});
    if (action) action();
  });
  flash.setLink(object());
  flash_ = flash;
}

void MapTree::shake() {
  engine::Transform* part = rotor.get();
  if (!part) return;
  shake_.kill();
  const engine::Ref<engine::Transform> target(*part);
  shake_ = engine::tween::shakeRotation(*part, shakeTime, engine::Vector3{0, 0, shakeStrength}, shakeVibrato,
                                        shakeRandomness, false)
               .setEase(engine::tween::Ease::OutSine)
               .setLink(part->object())
               .onComplete([target] {
                 // Resets to identity instead of the starting angle, because a shake begun while
                 // another was running may have started tilted.
                 if (engine::Transform* r = target.get()) r->setLocalRotation(engine::Quaternion::identity());
               });
}

// ---- Falling --------------------------------------------------------------------------------------

void MapTree::die() {
  if (isDestroyed_) return;
  // Set before destroy, so a nested call to die during the payout returns at once and nothing is
  // paid twice.
  isDestroyed_ = true;
  destroy();
}

// A tree marked for the bot carpenter uses that building's buffs, any other the hero's drop rate.
// With a drop rate of 0.2, a roll of 0.1 gives 1 + 5 = 6 logs and a roll of 0.5 gives 1.
float MapTree::rollLogs(const PlayerMain* player) const {
  if (!player) return 1;
  if (isBotCarpenter_) {
    const float chance =
        player->getLevelUpBuffValue(BuffEntity::Building, StatType::TriggerRate, BuildingType::BotCarpenter).percent;
    if (chance > engine::Random::value())
      return 1 + player->getLevelUpBuffValue(BuffEntity::Building, StatType::ResourceGain, BuildingType::BotCarpenter).value;
    return 1;
  }
  const float chance = player->getOutterBuffValue(BuffEntity::Hero, StatType::DropRate).percent;
  return engine::Random::value() < chance ? 1 + dropRateExtraLogs : 1;
}

void MapTree::destroy() {
  const engine::Vector3 localPosition = object().transform().localPosition();
  const engine::Vector3 position = object().transform().position();
  engine::Ref<engine::SceneObject> root;
  if (const IngameResourceHolder* holder = IngameResourceHolder::existing())
    if (ObjectPoolerInactive* pool = holder->spriteTreeRoot.get()) root = pool->pullObject(localPosition, nullptr, true);

  // The parts are switched off and the object is kept, because it still has to run the
  // returnRootSprite routine started below.
  if (engine::SpriteRenderer* sprite = spriteTree.get()) sprite->setEnabled(false);
  if (engine::SpriteRenderer* s = shadow.get()) s->setEnabled(false);
  if (engine::BoxCollider2D* collider = boxCollider2D.get()) collider->setEnabled(false);

  PlayerMain* player = PlayerMain::instance();
  const engine::Ref<PlayerMain> ledger = player ? engine::Ref<PlayerMain>(*player) : engine::Ref<PlayerMain>();
  // Rolled once and captured by value, so the log callback and the trace report the same number.
  const float logs = rollLogs(player);
  MetaDroppingRes* drops = MetaDroppingRes::instance();
  if (drops) {
    drops->dropLog(position, engine::bindWeak(ledger, [logs](PlayerMain& p) { p.updateLog(logs, true); }));
    drops->dropExp(position, engine::bindWeak(ledger, [](PlayerMain& p) { p.updateExp(true); }));
  }
  if (player && player->getLevelUpBuffValue(BuffEntity::Diamond, StatType::TriggerRate).percent > engine::Random::value()) {
    // The cast cuts fractions: a gain of 2.9 pays 2 diamonds.
    const int diamonds = static_cast<int>(player->getLevelUpBuffValue(BuffEntity::Diamond, StatType::ResourceGain).value);
    if (drops)
      drops->dropDiamond(position, engine::bindWeak(ledger, [diamonds](PlayerMain& p) { p.updateDiamond(diamonds, true); }));
  }
  if (root) startRoutine(returnRootSprite(root));
  engine::trace::emit(Texts::traceTreeFall, {{"x", position.x}, {"y", position.y}, {"logs", logs}});
  OnTreeDestroy::trigger(engine::Ref<MapTree>(*this));
  if (StageMap* map = StageMap::instance()) map->removeTree(*this);
}

// root is taken by value so the coroutine keeps its own Ref across the wait. The holder and pool
// are looked up only afterwards, as they may have gone in the meantime.
engine::Routine MapTree::returnRootSprite(engine::Ref<engine::SceneObject> root) {
  co_await engine::seconds(rootSpriteTime);
  const IngameResourceHolder* holder = IngameResourceHolder::existing();
  ObjectPoolerInactive* pool = holder ? holder->spriteTreeRoot.get() : nullptr;
  if (pool && root) pool->pushObject(*root, 0);
}

}  // namespace game
