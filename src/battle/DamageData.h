#pragma once
// DamageData: one hit, a value type. A base damage and the factors that multiply it; the result
// is cached until a setter changes a factor, so readers may ask for damage() as often as they
// like. Every setter marks the hit dirty and returns the same hit.
#include "core/BigNumber.h"

namespace game {

class DamageData {
 public:
  DamageData() = default;

  /// A new hit with that base damage and the default factors.
  static DamageData make(BigNumber baseDamage);
  /// A float base becomes a normalised BigNumber of unit 0.
  static DamageData make(float baseDamage) { return make(BigNumber(baseDamage)); }

  /// A hit with the same crit flag, base and factors that works out its own damage.
  DamageData clone() const;

  DamageData& setIsCritical(bool isCrit);
  /// Replaces the plain factor.
  DamageData& setMultiplier(float multiplier);
  DamageData& updateBuffSelf(float buff);
  /// baseDamage += value, buffSelf += percent.
  DamageData& updateBuffSelf(float value, float percent);
  DamageData& updateBuffCrit(float buff);
  DamageData& updateBuffTarget(float buff);
  /// baseDamage += value, buffTarget += percent.
  DamageData& updateBuffTarget(float value, float percent);

  bool isCrit() const { return isCrit_; }
  const BigNumber& baseDamage() const { return baseDamage_; }
  float buffSelf() const { return buffSelf_; }
  float buffCrit() const { return buffCrit_; }
  float buffTarget() const { return buffTarget_; }
  float multiplier() const { return multiplier_; }

  /// baseDamage x multiplier x (1 + buffSelf) x (crit ? 1 + buffCrit : 1) x (1 + buffTarget).
  const BigNumber& damage() const;

 private:
  DamageData& dirty() {
    isDirty_ = true;
    return *this;
  }

  bool isCrit_ = false;
  BigNumber baseDamage_;
  float buffSelf_ = 0;
  float buffCrit_ = 0;
  float buffTarget_ = 0;
  float multiplier_ = 1;
  mutable bool isDirty_ = false;
  mutable BigNumber cachedDamage_;
};

}  // namespace game
