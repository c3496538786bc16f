#pragma once
// A hero of a battle deck: a lobby hero item with nothing of its own.
#include "lobby/ILvLobbyHeroBase.h"

namespace game {

class ILvBattleDeckHero : public ILvLobbyHeroBase {};

}  // namespace game
