#pragma once
// Lobby panels that scenes carry and that have no operations of their own.
#include "engine/core/Object.h"

namespace game {

class PanelSelectDungeonV2 : public engine::Behaviour {};

class PanelSelectMultiplayer : public engine::Behaviour {};

}  // namespace game
