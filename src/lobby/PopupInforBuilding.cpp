/*
 * Fills and lays out two building popups: one with the details of a building type, the other with
 * the draw chances by grade and type. Each has a buildTemplate that creates the widgets and stores
 * references to them, and a later step that writes the texts. For the details that step is
 * setData, called by CanvasGlobal once the popup is shown; the chances need no argument and are
 * filled from start.
 */
#include "lobby/PopupInforBuilding.h"

#include <string>

#include "core/CommonUtils.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/BuildLooks.h"
#include "lobby/BuildTexts.h"
#include "lobby/BuildViews.h"
#include "ui/CanvasGlobal.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using B = BuildingProgressData;

// Accepts a null text, so a widget that is not wired is skipped.
void setText(engine::Text* text, std::string value) {
  if (text) text->setText(std::move(value));
}

// Line i shows entry i of the table: its member name and its stored weight.
template <class E>
void fillRates(const std::vector<engine::Ref<engine::Text>>& lines, const WeightedRandomizer<E>& table) {
  // Stops at the shorter of the two, so surplus lines keep the text they had and surplus entries
  // are not shown. An empty entry leaves its line untouched, and later entries still keep their
  // own line.
  for (int i = 0; i < static_cast<int>(lines.size()) && i < table.Count(); ++i) {
    const auto entry = table.Get(i);
    if (!entry) continue;
    setText(lines[static_cast<std::size_t>(i)].get(),
            CommonUtils::FormatString(Texts::buildRateFormat, engine::enumName(entry->GetObject()), entry->GetWeight()));
  }
}

// Number of lines the template creates per column; a table with more entries than this shows just
// its first ones.
constexpr int kGradeLines = 6;
constexpr int kTypeLines = 8;

}  // namespace

// The asset supplies the type, the name and the icon; level, grade and both stats are looked up in
// BuildingProgressData by that type.
void PopupInforBuilding::setData(const BuildingAsset& buildingAsset, engine::Vector2 refPosition) {
  const BuildingType type = buildingAsset.buildingType;
  const BigNumber hp = B::getCurrentHp(type);
  const BigNumber statSecond = B::getCurrentBuffStatSecondBuilding(type);
  const int grade = B::getBuildingGrade(type);
  setText(textLevel.get(), CommonUtils::FormatString(Texts::buildLevelFormat, B::getLevelBuilding(type)));
  setText(textName.get(), buildingAsset.displayName);
  BuildLooks::setGradeFrame(frame.get(), grade);
  BuildLooks::setIcon(icon.get(), &buildingAsset, grade);
  setText(textStatFirst.get(), CommonUtils::FormatString(Texts::buildHpFormat, hp));
  setText(textStatSecond.get(),
          CommonUtils::FormatString(Texts::buildStatSecondFormat, B::getTextStatSecondBuilding(type), statSecond));
  if (engine::Transform* layer = positioningLayer.get()) {
    const engine::Vector3 at = layer->localPosition();
    // The x is taken over and the y is scaled: a reference point of (50, 100) puts the layer at
    // (50, 270). The layer keeps its own z.
    layer->setLocalPosition({refPosition.x, refPosition.y * verticalFactor, at.z});
  }
}

void PopupInforBuilding::buildTemplate(PopupInforBuilding& popup) {
  popup.hideOnTouchOut = true;
  engine::RectTransform& layer = Widgets::panel(popup.transform(), "Layer", {520, 420}, {}, Palette::card);
  // All the widgets below are children of this layer, so moving it in setData moves the whole card
  // while the popup's root stays in place.
  popup.positioningLayer = engine::Ref<engine::Transform>(layer);
  popup.frame = BuildViews::image(layer, "Frame", {160, 160}, {-150, 100});
  popup.icon = BuildViews::image(layer, "Icon", {130, 130}, {-150, 100});
  popup.textName = BuildViews::text(layer, "Name", {80, 140});
  popup.textLevel = BuildViews::text(layer, "Level", {80, 70});
  popup.textStatFirst = BuildViews::text(layer, "StatFirst", {0, -60});
  popup.textStatSecond = BuildViews::text(layer, "StatSecond", {0, -140});
}

void PopupDropRateBuilding::fill() {
  fillRates(listTextGradeRate, B::buildingGradeWeights());
  fillRates(listTextBuildingType, B::buildingTypeWeights());
}

void PopupDropRateBuilding::buildTemplate(PopupDropRateBuilding& popup) {
  popup.hideOnTouchOut = true;
  engine::RectTransform& root = Widgets::popupPanel(popup.transform(), Texts::buildRatesTitle, {900, 1400});
  // The position in the list is the entry index fillRates uses, so the order of creation matters.
  // Lines go down by 80 from 480: the sixth grade ends at 80, the eighth type at -80. The x values
  // of -220 and 220 keep the columns apart.
  for (int i = 0; i < kGradeLines; ++i)
    popup.listTextGradeRate.push_back(BuildViews::text(root, ("Grade" + std::to_string(i)).c_str(),
                                                       {-220, 480 - 80 * static_cast<float>(i)}, 36, Palette::labelDark));
  for (int i = 0; i < kTypeLines; ++i)
    popup.listTextBuildingType.push_back(BuildViews::text(root, ("Type" + std::to_string(i)).c_str(),
                                                          {220, 480 - 80 * static_cast<float>(i)}, 36, Palette::labelDark));
}

// When no popup comes back, setData is skipped and the caller receives the empty reference.
engine::Ref<Popup> CanvasGlobal::showPopupInforBulding(const BuildingAsset& buildingAsset, engine::Vector2 refPosition) {
  engine::Ref<PopupInforBuilding> popup = showPopup<PopupInforBuilding>();
  if (PopupInforBuilding* p = popup.get()) p->setData(buildingAsset, refPosition);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupDropRateBuilding() { return showPopup<PopupDropRateBuilding>(); }

}  // namespace game
