#pragma once
// GcRollDice: the board game's controller; it holds nothing and does nothing.
#include "core/SingletonBehaviour.h"

namespace game {

class GcRollDice : public SingletonBehaviour<GcRollDice> {};

}  // namespace game
