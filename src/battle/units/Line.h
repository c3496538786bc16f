#pragma once
// Line: a board trigger line. It reacts to nothing: the texts it once logged are not kept.
#include "engine/core/Object.h"

namespace game {

class Line : public engine::Behaviour {};

}  // namespace game
