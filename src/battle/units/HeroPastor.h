#pragma once
// HeroPastor: a hero that fights without pets.
#include "battle/units/Hero.h"

namespace game {

class HeroPastor : public Hero {};

}  // namespace game
