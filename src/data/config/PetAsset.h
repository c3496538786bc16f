/*
 * Joins CombatantAsset with an id reachable through IIdentifiable and the equipment slot the pet
 * takes; they stay 0 and None until set.
 */
#pragma once
#include <string>

#include "data/IIdentifiable.h"
#include "data/config/CombatantAsset.h"
#include "data/config/ResourceRef.h"
#include "data/config/WeaponSlotType.h"

namespace game {

class PetAsset : public CombatantAsset, public IIdentifiable {
 public:
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  /// The equipment slot the pet fills.
  WeaponSlotType equipmentType = WeaponSlotType::None;
  SpriteRef icon;
  std::string displayName;

 private:
  int id_ = 0;
};

}  // namespace game
