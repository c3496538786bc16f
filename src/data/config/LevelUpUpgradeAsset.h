#pragma once
// A level-up card; its position in the registry's list is its order.
#include <cstdint>
#include <vector>

#include "data/config/BuildingType.h"
#include "data/config/IdAsset.h"
#include "data/config/LevelUpBuff.h"
#include "data/config/QualityGrade.h"
#include "data/config/ResourceRef.h"
#include "data/config/WeaponSlotType.h"

namespace game {

class LevelUpUpgradeAsset : public IdAsset {
 public:
  QualityGrade grade = QualityGrade::None;
  SpriteRef icon;
  /// Applied when the card is taken.
  std::vector<LevelUpBuff> listBuff;
  /// Times the card may be taken in one battle.
  std::int32_t maxCount = 0;
  bool requiredBuilding = false;
  /// Offered only when this type is among the unlocked building types; None: no building needed.
  BuildingType buildingRequired = BuildingType::None;
  /// The equipment the card belongs to; None: a general card.
  WeaponSlotType equipmentRequired = WeaponSlotType::None;
  /// The card that must have been taken before this one is offered; 0: none.
  std::int32_t requireId = 0;
};

}  // namespace game
