#include "battle/units/BuildingFort.h"

#include "battle/EffectBehaviourNonMarker.h"
#include "battle/PlayerMain.h"
#include "core/ResourceLoader.h"
#include "engine/io/Template.h"

namespace game {

void BuildingFort::awake() {
  effectBehaviour_ = engine::instantiate(ResourceLoader::getTemplateEffectBehaviourNonMarker(), &object().transform());
}

void BuildingFort::tickFrame() {
  MapBuilding::tickFrame();
  if (EffectBehaviourNonMarker* holder = effectBehaviour_.get()) holder->onGameFrame();
}

bool BuildingFort::applyEffect(NonMarkerEffectType effectSource, const EffectStat& effectStat) {
  EffectBehaviourNonMarker* holder = effectBehaviour_.get();
  return holder && holder->applyEffect(effectSource, effectStat);
}

float BuildingFort::getAttackBuff() const {
  const PlayerMain* player = PlayerMain::instance();
  return player ? player->getBuildingAttackRangeBuff(BuildingType::Fort).percent : 0.f;
}

}  // namespace game
