#pragma once
// BuildingSpawn: one building drawn on the build page, kept until the player equips it or lets it
// go.
#include "core/BigNumber.h"
#include "data/config/BuildingType.h"
#include "data/config/QualityGrade.h"

namespace game {

struct BuildingSpawn {
  BuildingType buildingType = BuildingType::None;
  QualityGrade grade = QualityGrade::None;
  int levelNewBuilding = 0;
  /// The building's health and second stat at that level and grade.
  BigNumber hpNewBuilding;
  BigNumber newStatSecond;

  BuildingSpawn(BuildingType buildingType_, QualityGrade grade_, int levelNewBuilding_, BigNumber hpNewBuilding_,
                BigNumber newStatSecond_)
      : buildingType(buildingType_),
        grade(grade_),
        levelNewBuilding(levelNewBuilding_),
        hpNewBuilding(hpNewBuilding_),
        newStatSecond(newStatSecond_) {}
};

}  // namespace game
