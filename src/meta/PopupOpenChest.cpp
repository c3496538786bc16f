/*
 * Runs a chest opening as one timed routine: wait a frame, draw and grant the contents, play the
 * burst, close, then show the reward list. setData chooses the model and grade weights and
 * restarts that routine, which reads the members only after its first wait. The contents are
 * therefore settled before the animation, and the later steps only display them.
 */
#include "meta/PopupOpenChest.h"

#include <memory>
#include <string>

#include "data/HeroProgressData.h"
#include "data/RelicProgressData.h"
#include "data/RewardService.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/PackageItemText.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"

namespace game {

namespace {

constexpr engine::Color kNormalChestColor = Palette::brown;
constexpr engine::Color kSpecialChestColor = Palette::gradeEpic;
constexpr engine::Color kBurstColor = Palette::victory;

}  // namespace

// Clears the extra items of an earlier opening, so setAdditionalItem has to be called after this,
// not before.
void PopupOpenChest::setData(PackageType packageType, int count) {
  packageType_ = packageType;
  count_ = count;
  listAdditionalItem_.clear();
  contents_.clear();
  if (packageType == PackageType::SpecialChest) {
    if (ItemNode3* node = nodeChestModel.get()) node->setState(TriState::State2);
    grades_ = &HeroProgressData::specialChestGrades();
  } else if (packageType == PackageType::NormalChest) {
    if (ItemNode3* node = nodeChestModel.get()) node->setState(TriState::State1);
    grades_ = &HeroProgressData::normalChestGrades();
  } else {
    // Clearing the pointer keeps a popup used earlier for a chest from drawing with that chest's
    // weights.
    grades_ = nullptr;
  }
  // Undoes the end state of a former opening, which leaves the burst shown and the chest hidden.
  if (engine::SceneObject* fx = fxExplosion.get()) fx->setActive(false);
  if (engine::SceneObject* box = chest.get()) box->setActive(true);
  // A chest reopened mid-opening starts over; what the earlier opening granted stays granted.
  stopRoutine(opening_);
  opening_ = startRoutine(openingRoutine());
}

void PopupOpenChest::setAdditionalItem(std::vector<PackageItem> listAdditionalItem) {
  listAdditionalItem_ = std::move(listAdditionalItem);
}

// Static and fed only by its arguments, so it builds a list without granting anything or touching
// the popup's state.
std::vector<PackageItem> PopupOpenChest::buildContents(PackageType packageType, int count,
                                                       const WeightedRandomizer<QualityGrade>* grades,
                                                       const std::vector<PackageItem>& additional) {
  std::vector<PackageItem> contents = RewardService::buildListPackageItem(packageType, count);
  if (packageType == PackageType::Artifact) {
    // The relic is added once whatever the count, and this branch comes first, so weights passed
    // along with a relic package are ignored.
    contents.emplace_back(RewardType::Artifact, 1, RelicProgressData::getRandomRelicId());
  } else if (grades) {
    // The draws grow with the count: 3 normal chests give 3 * 5 = 15 draws, and 2 special ones
    // give 2 * 10 = 20.
    const int draws = count * (packageType == PackageType::NormalChest ? normalChestDraws : otherChestDraws);
    std::vector<PackageItem> fragments =
        RewardService::buildListPackageItem(*grades, draws, &RewardService::getPackageItemHero);
    contents.insert(contents.end(), fragments.begin(), fragments.end());
  } else {
    engine::log::warning("PopupOpenChest: package " + std::string(engine::enumName(packageType)) +
                         " has no grade weights; no hero fragments are drawn");
  }
  contents.insert(contents.end(), additional.begin(), additional.end());
  return contents;
}

engine::Routine PopupOpenChest::openingRoutine() {
  // The popup's start: the opener sets its extra items in the frame of setData.
  co_await engine::nextFrame();
  engine::trace::emit(Texts::traceChestOpen, {{"type", engine::enumName(packageType_)}, {"count", count_}});
  contents_ = buildContents(packageType_, count_, grades_, listAdditionalItem_);
  // Granted (each store saves as it changes) before the opening is shown, so a kill during the
  // opening cannot lose the chest.
  RewardService::saveReward(contents_);
  engine::trace::emit(Texts::traceChestContents, {{"items", describePackageItems(contents_)}});
  co_await engine::seconds(openingSeconds);
  if (engine::SceneObject* fx = fxExplosion.get()) fx->setActive(true);
  co_await engine::seconds(explosionSeconds);
  if (engine::SceneObject* box = chest.get()) box->setActive(false);
  // The list gets its own copy, made before Close, so contents_ still tells what was granted and
  // the list does not depend on this popup's lifetime.
  auto shown = std::make_shared<std::vector<PackageItem>>(contents_);
  Close();
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(std::move(shown), Texts::chestContentsDescription, false);
}

// The two models fill the first and second item of the node, matching State1 and State2 in
// setData.
void PopupOpenChest::buildTemplate(PopupOpenChest& popup) {
  engine::RectTransform& panel = engine::ui::fill(popup.transform(), "Panel");
  engine::RectTransform& chestRoot = engine::ui::fill(panel, "Chest");
  engine::Image& normal = engine::ui::image(chestRoot, "Normal", kNormalChestColor, {360, 280});
  engine::Image& special = engine::ui::image(chestRoot, "Special", kSpecialChestColor, {380, 300});
  special.object().setActive(false);
  ItemNode3& node = chestRoot.object().addComponent<ItemNode3>();
  node.item1 = engine::Ref<engine::SceneObject>(normal.object());
  node.item2 = engine::Ref<engine::SceneObject>(special.object());
  popup.nodeChestModel = engine::Ref<ItemNode3>(node);
  // Refers to the root above both models, so hiding it at the burst works for either chest.
  popup.chest = engine::Ref<engine::SceneObject>(chestRoot.object());
  engine::Image& burst = engine::ui::image(panel, "FxExplosion", kBurstColor, {700, 700});
  burst.object().setActive(false);
  popup.fxExplosion = engine::Ref<engine::SceneObject>(burst.object());
}

}  // namespace game
