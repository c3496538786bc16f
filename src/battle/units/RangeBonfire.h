#pragma once
// RangeBonfire: a component of the bonfire templates with no behaviour; the bonfire's heal area
// reports the hero to the bonfire itself.
#include "engine/core/Object.h"

namespace game {

class RangeBonfire : public engine::Behaviour {};

}  // namespace game
