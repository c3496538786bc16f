/*
 * Describes one active hero skill by kind, icon, name, text and length; a fresh one is None with 0
 * seconds.
 */
#pragma once
#include <string>

#include "core/StringFormation.h"
#include "data/config/HeroActiveEffectType.h"
#include "data/config/ResourceRef.h"

namespace game {

class HeroSkillAsset {
 public:
  HeroActiveEffectType skillType = HeroActiveEffectType::None;
  SpriteRef icon;
  std::string skillNameDisplay;
  StringFormation valueFormation;
  /// Seconds.
  float duration = 0;
};

}  // namespace game
