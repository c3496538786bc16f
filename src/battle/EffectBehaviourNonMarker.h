#pragma once
// EffectBehaviourNonMarker: the effect holder the battle uses, one per combatant and fort, made
// from its template (ResourceLoader::getTemplateEffectBehaviourNonMarker). It shows no markers.
#include "battle/EffectBehaviourSingle.h"
#include "battle/NonMarkerEffectType.h"

namespace game {

class EffectBehaviourNonMarker : public EffectBehaviourSingle<NonMarkerEffectType> {
 public:
  void setMarkerVisible(NonMarkerEffectType, bool) override {}
};

}  // namespace game
