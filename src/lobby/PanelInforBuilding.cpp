/*
 * Computes the hit points and second stat of the equipped building and of a newly drawn one, then
 * writes one side to the views. setData stores both sides in the panel, and compareCurrentBuilding
 * works from those stored values, so setData has to run first. build creates a panel with its
 * views already wired.
 */
#include "lobby/PanelInforBuilding.h"

#include <cmath>

#include "core/CommonUtils.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/BuildLooks.h"
#include "lobby/BuildTexts.h"
#include "lobby/BuildViews.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using B = BuildingProgressData;

void setText(engine::Text* text, std::string value) {
  if (text) text->setText(std::move(value));
}

// One comparison: the group shows when the sides differ, the node points up when new is above.
void compareOne(const BigNumber& next, const BigNumber& current, engine::SceneObject* group, ItemNode* upDown,
                engine::Text* value) {
  // Equal sides hide the group, so the node and the text written below are not seen in that case.
  if (group) group->setActive(!(next == current));
  if (upDown) upDown->setPositive(next > current);
  // The sign is its own text, so the number is printed without one: 120 against 150 gives -30,
  // shown as the down sign and 30.
  const BigNumber difference = next - current;
  const std::string_view sign = difference > 0.f ? Texts::buildSignUp : Texts::buildSignDown;
  setText(value, CommonUtils::FormatString(Texts::buildCompareFormat, sign, std::fabs(difference.toValueFloat())));
}

}  // namespace

void PanelInforBuilding::setData(BuildingType buildingType, QualityGrade qualityGrade, bool newBuilding) {
  const int grade = static_cast<int>(qualityGrade);
  // Drawn once and kept, so the new side's hit points, second stat and shown level all belong to
  // the same draw, and levelNewBuilding() still returns it afterwards.
  levelNewBuilding_ = B::buildLevelNewBuilding(grade);
  const int savedLevel = B::getLevelBuilding(buildingType);
  const int savedGrade = B::getBuildingGrade(buildingType);
  // The equipped side uses the saved level and grade, the new side the drawn level and the grade
  // passed in. Both are computed whichever is shown, because the comparison needs the two.
  hpCurrentBuilding_ = B::getExpectedHp(buildingType, savedLevel, savedGrade);
  hpNewBuilding_ = B::getExpectedHp(buildingType, levelNewBuilding_, grade);
  currentStatSecond_ = B::getBuffStatSecondBuilding(buildingType, savedLevel, savedGrade);
  newStatSecond_ = B::getBuffStatSecondBuilding(buildingType, levelNewBuilding_, grade);

  // From here on everything written follows the chosen side, power included, so level, grade and
  // stats are never mixed between the two buildings.
  const int shownLevel = newBuilding ? levelNewBuilding_ : savedLevel;
  const int shownGrade = newBuilding ? grade : savedGrade;
  const BigNumber& hp = newBuilding ? hpNewBuilding_ : hpCurrentBuilding_;
  const BigNumber& statSecond = newBuilding ? newStatSecond_ : currentStatSecond_;
  const BuildingAsset* asset = B::getBuildingAsset(buildingType);
  // Without an asset the name is blanked, so the name of an earlier building does not stay.
  setText(textName.get(), asset ? asset->displayName : std::string());
  BuildLooks::setIcon(icon.get(), asset, shownGrade);
  BuildLooks::setGradeFrame(frame.get(), shownGrade);
  setText(textLevel.get(), CommonUtils::FormatString(Texts::buildLevelFormat, shownLevel));
  setText(textStatFirst.get(), CommonUtils::FormatString(Texts::buildHpFormat, hp));
  setText(textStatSecond.get(), CommonUtils::FormatString(Texts::buildStatSecondFormat,
                                                          B::getTextStatSecondBuilding(buildingType), statSecond));
  setText(textCombatPower.get(), CommonUtils::FormatString(Texts::buildPowerFormat, Texts::buildPowerLabel,
                                                           B::calculatePower(hp, statSecond)));
}

// The direction is fixed as new minus equipped, whichever side the panel shows.
void PanelInforBuilding::compareCurrentBuilding() {
  compareOne(hpNewBuilding_, hpCurrentBuilding_, groupNodeHp.get(), itemNodeUpDownHp.get(), textCompareValueHp.get());
  compareOne(newStatSecond_, currentStatSecond_, groupNodeStatSecond.get(), itemNodeUpDownStatSecond.get(),
             textCompareValueStatSecond.get());
}

// Overrides the visibility that compareCurrentBuilding chose: called with true after it, this also
// shows a group whose sides are equal.
void PanelInforBuilding::setActiveGroupStat(bool isActive) {
  if (engine::SceneObject* g = groupNodeHp.get()) g->setActive(isActive);
  if (engine::SceneObject* g = groupNodeStatSecond.get()) g->setActive(isActive);
}

// Each comparison group is placed 50 under its stat: -60 and -110 for hit points, -180 and -230
// for the second stat.
PanelInforBuilding& PanelInforBuilding::build(engine::Transform& parent, const char* name) {
  engine::RectTransform& root = Widgets::panel(parent, name, {440, 760}, {}, Palette::card);
  auto& panel = root.object().addComponent<PanelInforBuilding>();
  panel.frame = BuildViews::image(root, "Frame", {220, 220}, {0, 230});
  panel.icon = BuildViews::image(root, "Icon", {180, 180}, {0, 230});
  panel.textName = BuildViews::text(root, "Name", {0, 80});
  panel.textLevel = BuildViews::text(root, "Level", {0, 20});
  panel.textStatFirst = BuildViews::text(root, "StatFirst", {0, -60});
  panel.textStatSecond = BuildViews::text(root, "StatSecond", {0, -180});
  panel.textCombatPower = BuildViews::text(root, "Power", {0, -320});
  // The panel's own node and value fields are passed in along with the position; nothing else in
  // this method wires them.
  panel.groupNodeHp = BuildViews::compareGroup(root, "CompareHp", {0, -110}, panel.itemNodeUpDownHp,
                                               panel.textCompareValueHp);
  panel.groupNodeStatSecond = BuildViews::compareGroup(root, "CompareStatSecond", {0, -230},
                                                       panel.itemNodeUpDownStatSecond, panel.textCompareValueStatSecond);
  return panel;
}

}  // namespace game
