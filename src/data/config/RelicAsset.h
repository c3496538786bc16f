/*
 * Describes one relic, found by id and drawn by grade, with its texts, picture and buffs; unlike
 * heroes, enemies and pets it is no CombatantAsset. Its id is 0 until setId replaces it.
 */
#pragma once
#include <string>
#include <vector>

#include "data/IIdentifiable.h"
#include "data/config/QualityGrade.h"
#include "data/config/ResourceRef.h"
#include "data/config/StringBuffIncrement.h"

namespace game {

class RelicAsset : public IIdentifiable {
 public:
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  SpriteRef icon;
  std::string displayName;
  std::string description;
  QualityGrade grade = QualityGrade::None;
  /// The relic's buffs, growing with its level.
  std::vector<StringBuffIncrement> listBuffFormation;

 private:
  int id_ = 0;
};

}  // namespace game
