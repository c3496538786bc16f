#pragma once
// BattleMap: the marker component of the battle map template (ResourceLoader::getBattleMap).
// Nothing loads it.
#include "engine/core/Object.h"

namespace game {

class BattleMap : public engine::Behaviour {};

}  // namespace game
