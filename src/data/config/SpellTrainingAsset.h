/*
 * Plain record of one training entry, tied to spells by group, not by a single spell id. Its own
 * id goes through IIdentifiable and stays 0 until setId is called.
 */
#pragma once
#include <string>

#include "core/StringFormation.h"
#include "data/IIdentifiable.h"
#include "data/config/ColorGrade.h"
#include "data/config/SpellGroup.h"

namespace game {

class SpellTrainingAsset : public IIdentifiable {
 public:
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  ColorGrade grade = ColorGrade::None;
  SpellGroup affectedGroup = SpellGroup::None;
  std::string displayName;
  /// Effect text with values.
  StringFormation buffEffect;

 private:
  int id_ = 0;
};

}  // namespace game
