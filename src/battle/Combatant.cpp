#include "battle/Combatant.h"

#include <utility>

namespace game {

void Combatant::setData(std::shared_ptr<const CombatantAsset> newAsset) {
  asset = std::move(newAsset);
  if (!isInitialized) {
    isInitialized = true;
    initOnce();
  }
  onSpawned();
}

}  // namespace game
