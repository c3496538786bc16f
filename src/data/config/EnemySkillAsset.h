#pragma once
#include <string>

#include "battle/EffectStat.h"
#include "core/StringFormation.h"
#include "data/config/EnemySkillType.h"
#include "data/config/ResourceRef.h"

namespace game {

class EnemySkillAsset {
 public:
  EnemySkillType skillType = EnemySkillType::None;
  SpriteRef icon;
  std::string skillNameDisplay;
  /// Its duration and cooldown are shown in the boss information; never applied as an effect.
  EffectStat effectStat;
  /// Description.
  StringFormation valueFormation;
};

}  // namespace game
