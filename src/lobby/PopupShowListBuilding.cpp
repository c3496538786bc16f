/*
 * Draws a number of random buildings, reveals them as cells in a grid, and passes the drawn list
 * on when tapped. setData draws everything first and then starts the reveal routine, so the
 * results are settled before the first cell appears. The list is held by a shared pointer, which
 * lets the exchange popup go on using it after this one has closed. The reveal works on its own
 * copy.
 */
#include "lobby/PopupShowListBuilding.h"

#include "core/CommonUtils.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/BuildLooks.h"
#include "lobby/BuildTexts.h"
#include "lobby/BuildViews.h"
#include "ui/CanvasGlobal.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

using B = BuildingProgressData;

void IlvBuildingSpawn::setData(BuildingType buildingType, QualityGrade qualityGrade, int levelBuilding) {
  const int grade = static_cast<int>(qualityGrade);
  BuildLooks::setIcon(icon.get(), B::getBuildingAsset(buildingType), grade);
  BuildLooks::setGradeFrame(frame.get(), grade);
  if (engine::Text* t = textLevel.get()) t->setText(CommonUtils::FormatString(Texts::buildLevelFormat, levelBuilding));
}

// Creates the cell with its widgets but without content; setData has to follow to give it icon,
// frame and level.
IlvBuildingSpawn& IlvBuildingSpawn::build(engine::Transform& parent) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::createUi("IlvBuildingSpawn", &parent);
  engine::rectOf(*root)->setSizeDelta({180, 220});
  root->addComponent<engine::Image>().setColor(Palette::card);
  auto& cell = root->addComponent<IlvBuildingSpawn>();
  cell.frame = BuildViews::image(root->transform(), "Frame", {180, 180}, {0, 20});
  cell.icon = BuildViews::image(root->transform(), "Icon", {150, 150}, {0, 20});
  cell.textLevel = BuildViews::text(root->transform(), "Level", {0, -90}, 30);
  return cell;
}

void PopupShowListBuilding::setData(int countBuilding) {
  setUpListBuildingSpawn(countBuilding);
  startRoutine(reveal());
}

void PopupShowListBuilding::setUpListBuildingSpawn(int count) {
  // Cleared in place, so whoever already holds this shared list sees the new draw too. A count of
  // 0 leaves it empty.
  list_->clear();
  for (int i = 0; i < count; ++i) {
    // The grade is drawn first because the level depends on it, and hit points and second stat
    // depend on type, level and grade together.
    const QualityGrade grade = B::buildingGradeWeights().getRandomObject();
    const BuildingType type = B::getUnlockedBuildingTypeRandomizer().getRandomObject();
    const int g = static_cast<int>(grade);
    const int level = B::buildLevelNewBuilding(g);
    list_->emplace_back(type, grade, level, B::getExpectedHp(type, level, g), B::getBuffStatSecondBuilding(type, level, g));
  }
}

void PopupShowListBuilding::onClick() {
  // When beginAction refuses, the tap neither opens the exchange list nor closes this popup.
  if (!beginAction()) return;
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupExchangeListBuilding(list_);
  Close();
}

engine::Routine PopupShowListBuilding::reveal() {
  co_await engine::nextFrame();
  const std::vector<BuildingSpawn> entries = *list_;  // the exchange list may take entries away meanwhile
  for (const BuildingSpawn& entry : entries) {
    // The wait comes before each cell, the first included, so the tenth starts after at least 0.9
    // seconds.
    co_await engine::seconds(revealStepSeconds);
    startRoutine(showReward(entry));
  }
}

// Takes the entry by value: the routine outlives the call that starts it, and a reference could
// point into the reveal's vector after that is gone.
engine::Routine PopupShowListBuilding::showReward(BuildingSpawn entry) {
  co_await engine::nextFrame();
  // Looked up after the wait, as the grid may have gone in the meantime.
  engine::Transform* grid = gridLayout.get();
  if (!grid) co_return;
  IlvBuildingSpawn::build(*grid).setData(entry.buildingType, entry.grade, entry.levelNewBuilding);
}

void PopupShowListBuilding::buildTemplate(PopupShowListBuilding& popup) {
  engine::RectTransform& root = Widgets::popupPanel(popup.transform(), Texts::buildShowListTitle, {1000, 1200});
  engine::RectTransform& grid = engine::ui::fill(root, "Grid", 40);
  grid.setOffsetMax({-40, -190});  // below the title band
  grid.object().addComponent<engine::GridLayoutGroup>();
  popup.gridLayout = engine::Ref<engine::Transform>(grid);
  // The button sits on the panel itself, not on the cells, so a tap works before any cell has been
  // revealed.
  auto& tap = root.object().addComponent<engine::Button>();
  tap.onClick().add(engine::Ref<PopupShowListBuilding>(popup), &PopupShowListBuilding::onClick);
}

}  // namespace game
