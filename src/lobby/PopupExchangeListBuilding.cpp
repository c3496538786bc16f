/*
 * Pages through a list of drawn buildings, one type per page, and lets the player equip one, skip
 * the page or equip all. listInput_ is shared with the caller and holds what is still undecided;
 * currentGroup_ is a copy of its entries of the first entry's type. initUi rebuilds the page from
 * listInput_, so equipOne and onClickButtonNext change that list first and then call it.
 * onClickEquipAll picks its choices up front and writes them after the close.
 */
#include "lobby/PopupExchangeListBuilding.h"

#include <algorithm>
#include <utility>

#include "core/CommonUtils.h"
#include "core/LobbyEvents.h"
#include "data/BuildingProgressData.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/BuildLooks.h"
#include "lobby/BuildTexts.h"
#include "lobby/BuildViews.h"
#include "lobby/PanelInforBuilding.h"
#include "meta/TutorialStepTracker.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using B = BuildingProgressData;

void setText(engine::Text* text, std::string value) {
  if (text) text->setText(std::move(value));
}

// Matches an entry by all five values. Equal entries are interchangeable here, so it does not
// matter which of them is removed.
bool sameSpawn(const BuildingSpawn& a, const BuildingSpawn& b) {
  return a.buildingType == b.buildingType && a.grade == b.grade && a.levelNewBuilding == b.levelNewBuilding &&
         a.hpNewBuilding == b.hpNewBuilding && a.newStatSecond == b.newStatSecond;
}

// Writes new minus equipped. With 120 against 100 the group shows, the arrow is positive and the
// difference is 20; 80 against 100 is not positive and gives -20. Equal values hide the group,
// though its arrow and text are still written.
void compareOne(const BigNumber& next, const BigNumber& current, engine::SceneObject* group, ItemNode* upDown,
                engine::Text* value) {
  if (group) group->setActive(!(next == current));
  if (upDown) upDown->setPositive(next > current);
  setText(value, (next - current).toString());
}

}  // namespace

// ---- one offered building ----

void IlvInforNewBuilding::setData(const BuildingSpawn& spawn, std::function<void(IlvInforNewBuilding&)> equipCallback) {
  // Kept so that compareCurrentBuilding and the equip callback can read the entry later; setData
  // must therefore come before both.
  buildingSpawn = spawn;
  equipCallback_ = std::move(equipCallback);
  const int grade = static_cast<int>(spawn.grade);
  setText(textLevel.get(), CommonUtils::FormatString(Texts::buildLevelFormat, spawn.levelNewBuilding));
  BuildLooks::setIcon(icon.get(), B::getBuildingAsset(spawn.buildingType), grade);
  BuildLooks::setGradeFrame(frame.get(), grade);
  setText(textStatFirst.get(), CommonUtils::FormatString(Texts::buildHpFormat, spawn.hpNewBuilding.toString()));
  setText(textStatSecond.get(), CommonUtils::FormatString(Texts::buildStatSecondFormat,
                                                          B::getTextStatSecondBuilding(spawn.buildingType),
                                                          spawn.newStatSecond.toString()));
  setText(textCombatPower.get(),
          CommonUtils::FormatString(Texts::buildPowerFormat, Texts::buildPowerLabel,
                                    B::calculatePower(spawn.hpNewBuilding, spawn.newStatSecond).toString()));
}

void IlvInforNewBuilding::compareCurrentBuilding() {
  if (!buildingSpawn) return;
  const BuildingType type = buildingSpawn->buildingType;
  compareOne(buildingSpawn->hpNewBuilding, B::getCurrentHp(type), groupNodeHp.get(), itemNodeUpDownHp.get(),
             textCompareValueHp.get());
  compareOne(buildingSpawn->newStatSecond, B::getCurrentBuffStatSecondBuilding(type), groupNodeStatSecond.get(),
             itemNodeUpDownStatSecond.get(), textCompareValueStatSecond.get());
}

void IlvInforNewBuilding::onCLick() {
  if (equipCallback_) equipCallback_(*this);
}

IlvInforNewBuilding& IlvInforNewBuilding::build(engine::Transform& parent) {
  engine::RectTransform& root = Widgets::panel(parent, "IlvInforNewBuilding", {300, 460}, {}, Palette::card);
  auto& item = root.object().addComponent<IlvInforNewBuilding>();
  item.frame = BuildViews::image(root, "Frame", {160, 160}, {0, 130});
  item.icon = BuildViews::image(root, "Icon", {130, 130}, {0, 130});
  item.textLevel = BuildViews::text(root, "Level", {0, 30}, 30);
  item.textStatFirst = BuildViews::text(root, "StatFirst", {0, -20}, 28);
  item.textStatSecond = BuildViews::text(root, "StatSecond", {0, -100}, 28);
  item.textCombatPower = BuildViews::text(root, "Power", {0, -180}, 28);
  item.groupNodeHp = BuildViews::compareGroup(root, "CompareHp", {0, -60}, item.itemNodeUpDownHp, item.textCompareValueHp);
  item.groupNodeStatSecond = BuildViews::compareGroup(root, "CompareStatSecond", {0, -140}, item.itemNodeUpDownStatSecond,
                                                      item.textCompareValueStatSecond);
  // The button sits on the card's root, so the card itself takes the tap.
  auto& button = root.object().addComponent<engine::Button>();
  button.onClick().add(engine::Ref<IlvInforNewBuilding>(item), &IlvInforNewBuilding::onCLick);
  return item;
}

// ---- the exchange list ----

void PopupExchangeListBuilding::setData(BuildingList listBuildingInput) {
  // A null list becomes a new empty one, so the methods below can dereference listInput_ without a
  // test. Otherwise the pointer is kept, not a copy, so entries removed here also vanish from the
  // caller's list.
  listInput_ = listBuildingInput ? std::move(listBuildingInput) : std::make_shared<std::vector<BuildingSpawn>>();
  initUi();
  TutorialStepTracker::checkToShow(TutorialStep::ApplyCrafting, 0.3f, &transform());
}

void PopupExchangeListBuilding::initUi() {
  // The old cards go first; otherwise each rebuild would add its cards to the previous ones.
  if (engine::Transform* grid = gridLayout.get()) BuildViews::clearChildren(*grid);
  currentGroup_.clear();
  // front() below needs at least one entry.
  if (listInput_->empty()) return;
  const BuildingType shown = listInput_->front().buildingType;
  // Entries of a type need not be adjacent. For types A, B, A, C the first page takes both A
  // entries, and once they are gone the next page is B.
  for (const BuildingSpawn& entry : *listInput_)
    if (entry.buildingType == shown) currentGroup_.push_back(entry);
  if (PanelInforBuilding* current = panelInforBuildingCurrent.get()) current->setData(shown, QualityGrade::None, false);
  if (engine::Transform* grid = gridLayout.get()) {
    const engine::Ref<PopupExchangeListBuilding> self(*this);
    for (const BuildingSpawn& entry : currentGroup_) {
      IlvInforNewBuilding& item = IlvInforNewBuilding::build(*grid);
      item.setData(entry, [self](IlvInforNewBuilding& it) {
        if (PopupExchangeListBuilding* popup = self.get()) popup->equipOne(it);
      });
      item.compareCurrentBuilding();
    }
  }
  // Positive only while another type waits: 3 entries of this type out of 10 give true, 3 out of 3
  // give false.
  if (ItemNode* next = nodeButtonNext.get()) next->setPositive(currentGroup_.size() < listInput_->size());
}

void PopupExchangeListBuilding::equipOne(IlvInforNewBuilding& item) {
  if (!item.buildingSpawn || isAnimating()) return;  // a tap during the close writes nothing
  // A copy, because the item is a card in the grid that initUi clears below, and the values are
  // still needed by both drops.
  const BuildingSpawn spawn = *item.buildingSpawn;
  BuildLooks::equip(spawn.buildingType, spawn.grade, spawn.levelNewBuilding, spawn.hpNewBuilding, spawn.newStatSecond,
                    "one");
  // Erases the first match only, so of two identical entries one stays on offer.
  auto drop = [&spawn](std::vector<BuildingSpawn>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&spawn](const BuildingSpawn& e) { return sameSpawn(e, spawn); });
    if (it != list.end()) list.erase(it);
  };
  drop(currentGroup_);
  // The shared list has to lose the entry too, since initUi builds from it; equipping the last
  // entry of a type thus moves the page on to the next type.
  drop(*listInput_);
  OnEquippedBuilding::trigger();
  if (listInput_->empty()) {
    beginAction();  // the list is done: equip all and next no longer act in this opening
    Close();
  } else {
    initUi();
  }
}

void PopupExchangeListBuilding::onClickButtonNext() {
  if (isAnimating()) return;
  // Removes one list entry per group entry, so duplicates go as often as they occur. The group
  // holds each entry of the shown type, so that type is gone afterwards and initUi turns to the
  // next.
  for (const BuildingSpawn& entry : currentGroup_) {
    auto it = std::find_if(listInput_->begin(), listInput_->end(),
                           [&entry](const BuildingSpawn& e) { return sameSpawn(e, entry); });
    if (it != listInput_->end()) listInput_->erase(it);
  }
  currentGroup_.clear();
  initUi();
}

std::vector<BuildingSpawn> PopupExchangeListBuilding::getListBuildingBest() const {
  std::vector<BuildingSpawn> choices;
  std::vector<BuildingType> seen;
  for (const BuildingSpawn& first : *listInput_) {
    if (std::find(seen.begin(), seen.end(), first.buildingType) != seen.end()) continue;
    seen.push_back(first.buildingType);
    // Type None remains when no entry of the type has a positive value, and onClickEquipAll skips
    // such a choice.
    BuildingSpawn choice(BuildingType::None, QualityGrade::None, 1, BigNumber::zero, BigNumber::zero);
    // A later match overwrites an earlier one, so health values 50, 80 and 60 give the entry with
    // 60: position decides, not size.
    for (const BuildingSpawn& entry : *listInput_)
      if (entry.buildingType == first.buildingType && (entry.hpNewBuilding > 0.f || entry.newStatSecond > 0.f))
        choice = entry;
    choices.push_back(choice);
  }
  return choices;
}

void PopupExchangeListBuilding::onClickEquipAll() {
  if (!beginAction()) return;
  // Chosen before the close and moved into the callback, which then needs neither the popup nor
  // its list.
  std::vector<BuildingSpawn> choices = getListBuildingBest();
  Close([choices = std::move(choices)] {
    for (const BuildingSpawn& c : choices) {
      if (c.buildingType == BuildingType::None) continue;  // a type with no positive entry writes nothing
      BuildLooks::equip(c.buildingType, c.grade, c.levelNewBuilding, c.hpNewBuilding, c.newStatSecond, "all");
    }
    // Raised once after the loop, so listeners run with all the choices already equipped.
    OnEquippedBuilding::trigger();
  });
}

void PopupExchangeListBuilding::buildTemplate(PopupExchangeListBuilding& popup) {
  engine::RectTransform& root = Widgets::popupPanel(popup.transform(), Texts::buildExchangeListTitle, {1000, 1700});
  PanelInforBuilding& current = PanelInforBuilding::build(root, "Current");
  engine::rectOf(current.object())->setAnchoredPosition({0, 330});
  popup.panelInforBuildingCurrent = engine::Ref<PanelInforBuilding>(current);
  engine::RectTransform& grid = Widgets::panel(root, "Grid", {960, 640}, {0, -390}, Palette::rgb(0, 0, 0, 0));
  // The layout group places the cards, which IlvInforNewBuilding::build creates without a position
  // of their own.
  grid.object().addComponent<engine::GridLayoutGroup>();
  popup.gridLayout = engine::Ref<engine::Transform>(grid);
  engine::Button& all = Widgets::button(root, "ButtonEquipAll", Texts::buildEquipAllLabel, {-210, -770}, {340, 130}, Palette::buttonGo);
  all.onClick().add(engine::Ref<PopupExchangeListBuilding>(popup), &PopupExchangeListBuilding::onClickEquipAll);
  engine::Button& next = Widgets::button(root, "ButtonNext", Texts::buildNextLabel, {210, -770}, {340, 130}, Palette::button);
  next.onClick().add(engine::Ref<PopupExchangeListBuilding>(popup), &PopupExchangeListBuilding::onClickButtonNext);
  engine::SceneObject::createUi("ButtonNextOff", &root.transform());
  auto& node = next.object().addComponent<ItemNode>();
  node.wireDefaults();
  popup.nodeButtonNext = engine::Ref<ItemNode>(node);
}

}  // namespace game
