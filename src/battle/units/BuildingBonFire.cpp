/*
 * This building heals the hero while he stands in its heal area. The area's trigger callbacks set
 * a near flag on the hero, and onEverySecond reads that flag and heals by the recovery stat once
 * construction is done. actionOnComsuming completes the building, sizes the area and starts the
 * glow, while destroy takes it back to the construction state. The current bonfire registers
 * itself in awake, so other code can reach it through instance().
 */
#include "battle/units/BuildingBonFire.h"

#include <utility>

#include "battle/CurrentInstance.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/units/ColliderTrigger2DListener.h"
#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "core/SceneObjectExtensions.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerBody2D.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
CurrentInstance<BuildingBonFire> current("BuildingBonFire.instance");

bool isHero(const engine::Collider2D& collider) { return collider.object().compareTag(Texts::heroTag); }
}  // namespace

BuildingBonFire* BuildingBonFire::instance() { return current.get(); }

void BuildingBonFire::awake() { current.set(*this); }

void BuildingBonFire::onDestroy() { current.clear(this); }

void BuildingBonFire::onEnable() {
  MapBuilding::onEnable();
  wireHealArea();
}

void BuildingBonFire::setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) {
  wireHealArea();
  MapBuilding::setData(std::move(buildingAsset), isLock);
}

// Wired once, when the bonfire first enables or gets its data with a heal area set.
void BuildingBonFire::wireHealArea() {
  engine::SceneObject* area = colliderFireHealing.get();
  // The wired flag is set only once an area exists, so a call that comes too early leaves the work
  // to the next one. After that, repeated enables do not wire it again.
  if (healAreaWired_ || !area) return;
  healAreaWired_ = true;
  if (!area->getComponent<engine::TriggerBody2D>()) area->addComponent<engine::TriggerBody2D>();
  auto* relay = area->getComponent<ColliderTrigger2DListener>();
  if (!relay) relay = &area->addComponent<ColliderTrigger2DListener>();
  // The callbacks sit on the area's object, not on the bonfire, so they hold a Ref and test it on
  // each call instead of capturing a raw this.
  const engine::Ref<BuildingBonFire> self(*this);
  relay->setCallback(
      [self](engine::Collider2D& other) {
        if (BuildingBonFire* b = self.get()) b->onHealAreaEnter(other);
      },
      [self](engine::Collider2D& other) {
        if (BuildingBonFire* b = self.get()) b->onHealAreaExit(other);
      });
}

void BuildingBonFire::onHealAreaEnter(engine::Collider2D& other) {
  if (!isHero(other)) return;
  // The collider only tells that it was the hero; the flag is set on the hero that getHero
  // returns.
  if (Hero* hero = getHero()) hero->setHeroNearBonfire(true);
}

void BuildingBonFire::onHealAreaExit(engine::Collider2D& other) {
  if (!isHero(other)) return;
  if (Hero* hero = getHero()) hero->setHeroNearBonfire(false);
}

// ---- Recovery and the heal ----------------------------------------------------------------------

float BuildingBonFire::getFixedRecovery() {
  return static_cast<float>(BuildingProgressData::getRecoveryValueForBonfire(level(), grade()));
}

float BuildingBonFire::getDynamicRecovery() {
  const PlayerMain* player = getPlayer();
  return player ? player->getBuildingRecoveryBuff(buildingType).percent : 0.f;
}

void BuildingBonFire::recoveryFullHp() {
  if (buildingType != BuildingType::All) return;
  if (LifeBigNumber* l = life()) l->healHpPercent(1);
}

void BuildingBonFire::onEverySecond() {
  MapBuilding::onEverySecond();
  // The near flag is kept up whatever the building state, so this test is what stops an unfinished
  // or fallen bonfire from healing.
  if (buildingState != BuildingState::Built) return;
  Hero* hero = getHero();
  const DamageableModule* module = damageableModule();
  if (!hero || !module || !hero->isNearBonfire()) return;
  // The stat's value is the amount for one call: a recovery of 5 heals 5 each second.
  const float amount = module->stat().recovery.value();
  hero->healHp(BigNumber(amount));
  // Testing first avoids building the argument list when tracing is off.
  if (engine::trace::enabled()) engine::trace::emit(Texts::traceBonfireHeal, {{"amount", amount}});
}

// ---- Construction and fall ----------------------------------------------------------------------

void BuildingBonFire::actionOnComsuming() {
  // May be called before the cost is fully paid; nothing changes until isComplete holds.
  if (!isComplete()) return;
  updateHpPercent(1);
  setBuildingState(BuildingState::Built);
  if (ItemNode* node = nodeBuildComsuming.get()) node->setPositive(true);
  const BuildingAsset* asset = getBuildingAsset().get();
  const int areaGrade = BuildingProgressData::getBuildingGrade(asset ? asset->buildingType : buildingType);
  // Grade 0 keeps the size at 1; with a step of 0.1, grade 3 gives 1.3. The scale is set outright,
  // so completing the building again after a fall does not compound it.
  const float scale = 1 + healAreaScalePerGrade * static_cast<float>(areaGrade);
  if (engine::SceneObject* area = colliderFireHealing.get()) area->transform().setLocalScale({scale, scale, scale});
  loadModel();
  markHit();
}

void BuildingBonFire::destroy() {
  // Leaving Built is enough to end the healing, so the area keeps its callbacks for the next
  // construction.
  setBuildingState(BuildingState::Comsuming);
  if (ItemNode* node = nodeBuildComsuming.get()) node->setPositive(false);
  resetBuildingUi();
  clearHitMark();
}

void BuildingBonFire::stopGlow() {
  if (engine::SpriteRenderer* glow = fireHealing.get()) {
    // The tween has to go first, or it would go on writing its own alpha over the resting value.
    engine::tween::killTarget(glow);
    SceneObjectExtensions::setAlpha(*glow, glowRestAlpha);
  }
}

void BuildingBonFire::markHit() {
  // Ending the earlier pulse first keeps two endless tweens from running on the same sprite, and
  // starts the new one from the resting alpha. The pulse swings back and forth until stopGlow
  // kills it or the glow's object is gone.
  stopGlow();
  if (engine::SpriteRenderer* glow = fireHealing.get())
    engine::tween::fade(*glow, glowPulseAlpha, glowPulseDuration)
        .setEase(engine::tween::Ease::Linear)
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setLink(glow->object());
}

void BuildingBonFire::clearHitMark() { stopGlow(); }

}  // namespace game
