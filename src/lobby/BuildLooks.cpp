/*
 * Dresses building views by grade and stores a chosen building as the equipped one. Both setters
 * leave at once on a null image, and both set the sprite before choosing the tint, so a view
 * without art still shows as a coloured rectangle. The equip path writes to BuildingProgressData
 * and ends in one trace line; it redraws nothing itself.
 */
#include "lobby/BuildLooks.h"

#include <memory>

#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "lobby/BuildTexts.h"
#include "ui/Palette.h"

namespace game::BuildLooks {

void setGradeFrame(engine::Image* frame, int grade) {
  if (!frame) return;
  const PersistenceAsset* registry = PersistenceAsset::instance();
  std::shared_ptr<const engine::Sprite> sprite;
  if (registry) {
    const auto& map = registry->mapHeroCardGrade;
    auto found = map.find(static_cast<QualityGrade>(grade));
    if (found != map.end()) sprite = found->second.load();
  }
  // Set even when it is empty, so a reused frame drops the art of its previous grade.
  frame->setSprite(sprite);
  // Without art the frame is a plain rectangle in the grade's colour; art keeps its own colours.
  frame->setColor(sprite ? Palette::label : Palette::grade(grade));
}

void setIcon(engine::Image* icon, const BuildingAsset* asset, int grade) {
  if (!icon) return;
  icon->setSprite(BuildingProgressData::getImageIcon(asset, grade).load());
  icon->setColor(icon->sprite() ? Palette::label : Palette::tab);
}

// With no asset for the type the level write is skipped, while grade, stats and the trace still go
// through.
void equip(BuildingType type, QualityGrade grade, int level, const BigNumber& hp, const BigNumber& statSecond,
           std::string_view source) {
  const BuildingAsset* asset = BuildingProgressData::getBuildingAsset(type);
  BuildingProgressData::setBuildingGrade(type, grade);
  if (asset) BuildingProgressData::setLevelNewBuilding(*asset, level);
  BuildingProgressData::setNewBuildingStat(type, hp, statSecond);
  engine::trace::emit(Texts::traceBuildEquip, {{"type", engine::enumName(type)},
                                               {"grade", engine::enumName(grade)},
                                               {"level", level},
                                               {"from", source}});
}

}  // namespace game::BuildLooks
