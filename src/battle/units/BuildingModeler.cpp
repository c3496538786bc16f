/*
 * Finds a building's model by type and id, loads it at a given or default place, and fits it into
 * the scene. The public loaders all end in loadModel, which sets the drawing order and, if wanted,
 * starts the pop-in.
 */
#include "battle/units/BuildingModeler.h"

#include "battle/BattleSession.h"
#include "battle/units/ISortingOrderTarget.h"
#include "battle/units/Texts.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"

namespace game {

std::vector<std::string> BuildingModeler::getModelPath(BuildingType buildingType, std::string_view id) {
  std::string type = engine::enumName(buildingType);
  // A wall with id 3 gives the model folder, Wall, 3. Types not named here get the map folder in
  // front, and so would a newly added type.
  switch (buildingType) {
    case BuildingType::BotCarpenter:
    case BuildingType::BotArcher:
    case BuildingType::BotSoldier:
    case BuildingType::BotUmbrella:
    case BuildingType::Wall:
      return {std::string(Texts::buildingModelFolder), std::move(type), std::string(id)};
    default:
      return {std::string(Texts::buildingModelMapFolder), std::string(Texts::buildingModelFolder), std::move(type),
              std::string(id)};
  }
}

engine::Ref<engine::SceneObject> BuildingModeler::loadBuildingModelNSetPos(BuildingType buildingType, int level,
                                                                           engine::Vector3 pos) {
  // The temporary string lives until loadModel returns, so the view into it is valid for the call
  // but must not be kept.
  return loadModel(buildingType, std::to_string(level), pos);
}

engine::Ref<engine::SceneObject> BuildingModeler::loadBuildingModel(BuildingType buildingType, int level) {
  return loadBuildingModel(buildingType, std::to_string(level));
}

engine::Ref<engine::SceneObject> BuildingModeler::loadBuildingModel(BuildingType buildingType, std::string_view id) {
  return loadModel(buildingType, id, std::nullopt);
}

engine::Ref<engine::SceneObject> BuildingModeler::loadModel(BuildingType buildingType, std::string_view id,
                                                            std::optional<engine::Vector3> pos) {
  // An invisible modeler gives an empty reference, as does a failed load, so callers must test the
  // result.
  if (isInvisible) return {};
  const std::vector<std::string> path = getModelPath(buildingType, id);
  // The optional keeps a wanted position of 0, 0, 0 apart from no position at all.
  engine::Ref<engine::SceneObject> model = pos ? load(*pos, path) : load(path);
  if (!model) return model;
  // The order comes from the modeler's own height, even when the model is placed elsewhere.
  // Inactive parts get it too, so they sort correctly if switched on later.
  const int order = BattleSession::getSortingOrderFromPosY(transform().position().y);
  std::vector<ISortingOrderTarget*> parts;
  model->getComponentsInChildren<ISortingOrderTarget>(parts, engine::Search::IncludeInactive);
  for (ISortingOrderTarget* part : parts) part->setOrderInLayer(order);
  if (withAppearanceEffect) showAppearanceEffect();
  return model;
}

void BuildingModeler::showAppearanceEffect() {
  engine::Transform& target = containerTransform();
  // An earlier tween must be stopped first, or it would go on writing the scale set below. The new
  // one overshoots 1 slightly and settles there, whatever scale the container had before.
  engine::tween::killTarget(&target);
  target.setLocalScale({0, 0, 0});
  engine::tween::scale(target, 1.f, appearanceDuration).setEase(engine::tween::Ease::OutBack).setLink(object());
}

}  // namespace game
