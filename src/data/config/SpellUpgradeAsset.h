/*
 * Plain record of one spell upgrade, with its numeric id behind IIdentifiable. The id stays 0 and
 * the spell stays None until their setters are called.
 */
#pragma once
#include <string>

#include "core/StringFormation.h"
#include "data/IIdentifiable.h"
#include "data/config/ColorGrade.h"
#include "data/config/SpellGroup.h"
#include "data/config/SpellId.h"

namespace game {

class SpellUpgradeAsset : public IIdentifiable {
 public:
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  ColorGrade grade = ColorGrade::None;
  SpellGroup affectedGroup = SpellGroup::None;
  std::string displayName;
  /// A template filled with the values of buffEffect.
  std::string description;
  StringFormation buffEffect;

  // Kept apart from affectedGroup: setting one does not update the other.
  SpellId spellId() const { return spellId_; }
  void setSpellId(SpellId value) { spellId_ = value; }

 private:
  int id_ = 0;
  SpellId spellId_ = SpellId::None;
};

}  // namespace game
