#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "data/config/BuildingType.h"
#include "data/config/CombatantAsset.h"
#include "data/config/ResourceRef.h"

namespace game {

class BuildingAsset : public CombatantAsset {
 public:
  std::string displayName;
  /// Logs the hero must spend on the slot to put the building up.
  float requireLogCount = 0;
  /// The kind of building; also the asset's id.
  BuildingType buildingType = BuildingType::None;
  /// Silhouette shown in the build list.
  SpriteRef shadowIcon;
  /// Icon by building grade: entry grade - 1.
  std::vector<SpriteRef> listIcon;

  int id() const { return static_cast<int>(buildingType); }
  /// The icon of a grade (1 is the first); empty for a grade without one.
  SpriteRef iconOfGrade(int grade) const {
    return grade >= 1 && static_cast<std::size_t>(grade) <= listIcon.size() ? listIcon[grade - 1] : SpriteRef{};
  }
};

}  // namespace game
