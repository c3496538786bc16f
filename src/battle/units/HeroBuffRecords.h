#pragma once
// Three small buff records of the hero's skills that nothing in the game creates yet: a buff and
// value pair, a defence set, and a table of buffs by spell class.
#include <map>

#include "data/config/SpellClass.h"

namespace game {

struct SkillBuffPair {
  float buff = 0;
  float value = 0;

  void stack(const SkillBuffPair& from) {
    buff += from.buff;
    value += from.value;
  }
  void updateBuff(float amount) { buff += amount; }
  void updateValue(float amount) { value += amount; }
};

struct DefenceBuffSet {
  float damageReduction = 0;
  float hpValue = 0;
  float spValue = 0;

  void stack(const DefenceBuffSet& from) {
    damageReduction += from.damageReduction;
    hpValue += from.hpValue;
    spValue += from.spValue;
  }
  void updateDamageReduction(float amount) { damageReduction += amount; }
  void updateHpValue(float amount) { hpValue += amount; }
  void updateSpValue(float amount) { spValue += amount; }
};

class SpellClassBuffTable {
 public:
  /// Adds to the class's entry, making it when missing.
  void update(SpellClass spellClass, float value) { table_[spellClass] += value; }
  void addBuff(const SpellClassBuffTable& from) {
    for (const auto& [spellClass, value] : from.table_) update(spellClass, value);
  }
  bool hasValuedBuff(SpellClass spellClass) const {
    auto it = table_.find(spellClass);
    return it != table_.end() && it->second != 0;
  }

 private:
  std::map<SpellClass, float> table_;
};

}  // namespace game
