#pragma once
// Components with no fields and no behaviour that screens and units carry as markers.
#include "engine/core/Object.h"

namespace game {

class ForwardDirectionTracker2D : public engine::Behaviour {};

class NewBehaviourScript1 : public engine::Behaviour {};

class RSlider : public engine::Behaviour {};

}  // namespace game
