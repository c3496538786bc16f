#pragma once
// The base of the hero page's sub-views; nothing of its own.
#include "engine/core/Object.h"

namespace game {

class PageHeroSubLayout : public engine::Behaviour {};

}  // namespace game
