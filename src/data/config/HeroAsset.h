#pragma once
#include <string>

#include "core/BuffValueFormation.h"
#include "data/IIdentifiable.h"
#include "data/config/CombatantAsset.h"
#include "data/config/QualityGrade.h"
#include "data/config/ResourceRef.h"

namespace game {

class HeroAsset : public CombatantAsset, public IIdentifiable {
 public:
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  std::string displayName;
  /// Portrait.
  SpriteRef preview;
  SpriteRef heroResurrection;
  /// Rarity: selects card frames and random draws by grade.
  QualityGrade grade = QualityGrade::None;
  /// Attack bonus as a fraction.
  float atkBuffPercent = 0;
  /// Maximum-hit-point bonus as a fraction.
  float hpBuffPercent = 0;
  /// The hero's passive buffs and their description.
  BuffValueFormation buffValueFormation;

 private:
  int id_ = 0;
};

}  // namespace game
