/*
 * Ties a wall segment to the shared wall building: at start it takes over that building's
 * damageable module, then puts a copy of the look under the centre point. The module comes first,
 * so a look that fails to load does not stop the segment from getting it.
 */
#include "battle/units/WallBuildingItem.h"

#include <string>

#include "battle/DamageableModule.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"

namespace game {

std::string WallBuildingItem::lookPath() {
  // The preview id is read on each call, so the path follows the current choice; id 3 makes the
  // last part "3".
  return ResourceLoader::joinPath({Texts::wallLookFolder, Texts::wallLookKind, engine::enumName(BuildingType::Wall),
                                   std::to_string(BuildingProgressData::getBuildingPreviewId(BuildingType::Wall))});
}

engine::Transform* WallBuildingItem::centerPoint() const {
  engine::Transform* point = centerPoint_.get();
  return point ? point : &object().transform();
}

void WallBuildingItem::setCenterPoint(engine::Transform* point) {
  // Null empties the reference, which makes centerPoint fall back to the segment's own transform.
  centerPoint_ = point ? engine::Ref<engine::Transform>(*point) : engine::Ref<engine::Transform>();
}

void WallBuildingItem::setDamageableModule(DamageableModule* module) {
  damageableModule_ = module ? engine::Ref<DamageableModule>(*module) : engine::Ref<DamageableModule>();
}

void WallBuildingItem::start() {
  const BuildingWall* wall = BuildingWall::instance();
  setDamageableModule(wall ? wall->damageableModule() : nullptr);
  const engine::Asset<engine::Template> look = engine::Resources::load<engine::Template>(lookPath());
  if (!look) return;
  if (engine::Ref<engine::SceneObject> copy = engine::instantiate(look, centerPoint())) copy->transform().setAsFirstSibling();
}

}  // namespace game
