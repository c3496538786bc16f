#pragma once
// The soul rituals, in the order they open. Member names enter saved keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class SoulRitualType : std::int32_t { Mage = 0, Dragon = 1, King = 2, Divine = 3 };

/// The kinds of trait research. Member names enter saved keys: they never change.
enum class ResearchType : std::int32_t { Hero = 0, Spell = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SoulRitualType, Mage, Dragon, King, Divine);
ENGINE_ENUM_NAMES(game::ResearchType, Hero, Spell);
