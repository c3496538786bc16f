#pragma once
// The looks every build view shares: the grade frame and icon of a building, and the equip of a
// drawn building (three saved writes and a trace line).
#include <string_view>

#include "core/BigNumber.h"
#include "data/config/BuildingType.h"
#include "data/config/QualityGrade.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class BuildingAsset;

namespace BuildLooks {

/// The frame sprite of the grade (PersistenceAsset.mapHeroCardGrade); no sprite when it has none.
void setGradeFrame(engine::Image* frame, int grade);
/// The asset's icon of the grade.
void setIcon(engine::Image* icon, const BuildingAsset* asset, int grade);
/// Saves grade, level and stats of a drawn building as the equipped one of its type and writes
/// the build.equip trace (source: "single", "one" or "all"). The caller raises OnEquippedBuilding.
void equip(BuildingType type, QualityGrade grade, int level, const BigNumber& hp, const BigNumber& statSecond,
           std::string_view source);

}  // namespace BuildLooks
}  // namespace game
