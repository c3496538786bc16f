/*
 * Shows the building cards and runs the hammer draws, reading ownership and levels from
 * BuildingProgressData and paying through HammerResource. Cards and assets are paired by index,
 * and a card re-reads its level and grade each time it is filled, so an equip event simply refills
 * them all. A draw goes from click to swing to swung callback, and isBuilding stays set over that
 * span so that further draw clicks do nothing. The views are built first and the cards stay blank
 * until they are filled.
 */
#include "lobby/PageBuild.h"

#include <string>

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/BuildingProgressData.h"
#include "data/Currencies.h"
#include "data/config/BuildingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/BuildLooks.h"
#include "lobby/BuildTexts.h"
#include "lobby/BuildViews.h"
#include "lobby/Hammer.h"
#include "lobby/PageBuildGroundPreview.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/ResourceCounters.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using B = BuildingProgressData;

engine::StaticSlot<engine::Ref<PageBuild>> pageSlot{"PageBuild"};


}  // namespace

// ---- one card ----

void ILvBuild::setData(const BuildingAsset& asset) {
  // Keeps a pointer, not a copy: the asset must outlive the card, because onClick reads it later.
  buildingAsset = &asset;
  const BuildingType type = asset.buildingType;
  const int grade = B::getBuildingGrade(type);
  // Read at fill time, so a type unlocked afterwards still gets the locked toast until the card is
  // filled again.
  isUnlocked = B::level().isOwned(static_cast<int>(type));
  if (ItemNode* node = nodeActive.get()) node->setPositive(isUnlocked);
  if (engine::Text* t = textLevel.get()) t->setText(CommonUtils::FormatString(Texts::buildLevelFormat, B::getLevelBuilding(type)));
  if (engine::Text* t = textName.get()) t->setText(asset.displayName);
  BuildLooks::setGradeFrame(frame.get(), grade);
  BuildLooks::setIcon(icon.get(), &asset, grade);
  if (engine::Image* shadow = shadowIcon.get()) {
    shadow->setSprite(asset.shadowIcon.load());
    // Tints only a sprite that loaded; without one the shadow keeps the tabLocked colour that
    // build gave it.
    if (shadow->sprite()) shadow->setColor(Palette::label);
  }
}

// Goes by the isUnlocked value of the last setData. A card that was never filled ignores the
// click.
void ILvBuild::onClick() {
  if (!buildingAsset) return;
  CanvasGlobal* canvas = CanvasGlobal::instance();
  if (!canvas) return;
  if (isUnlocked) {
    const engine::Vector3 at = transform().localPosition();
    canvas->showPopupInforBulding(*buildingAsset, {at.x, at.y});
    return;
  }
  canvas->showToast(CommonUtils::FormatString(Texts::buildLockedToastFormat, B::getStageToUnlock(buildingAsset->buildingType),
                                              buildingAsset->displayName),
                    Texts::buildToastSeconds);
}

// The button sits on the root, not on the Owned or Locked object, so a click reaches onClick in
// either state.
ILvBuild& ILvBuild::build(engine::Transform& parent, const char* name) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::createUi(name, &parent);
  engine::rectOf(*root)->setSizeDelta({220, 260});
  auto& card = root->addComponent<ILvBuild>();
  engine::Ref<engine::SceneObject> owned = engine::SceneObject::createUi("Owned", &root->transform());
  engine::Ref<engine::SceneObject> locked = engine::SceneObject::createUi("Locked", &root->transform());
  auto& node = owned->addComponent<ItemNode>();
  node.wireDefaults();
  card.nodeActive = engine::Ref<ItemNode>(node);
  engine::Image& frame = Widgets::gradeFrame(owned->transform(), "Frame", 1, {190, 250});
  card.frame = engine::Ref<engine::Image>(frame);
  card.icon = BuildViews::image(owned->transform(), "Icon", {150, 100}, {0, 55});
  card.textName = engine::Ref<engine::Text>(Widgets::label(owned->transform(), "Name", "", {0, -30}, 30, {186, 50}));
  card.textLevel = engine::Ref<engine::Text>(Widgets::label(owned->transform(), "Level", "", {0, -85}, 30, {186, 50}));
  engine::Image& shadow = Widgets::gradeFrame(locked->transform(), "Shadow", 1, {190, 250});
  shadow.setColor(Palette::tabLocked);
  Widgets::label(locked->transform(), "Label", Texts::buildLockedLabel, {}, 30, {186, 50}, Palette::labelMuted);
  card.shadowIcon = engine::Ref<engine::Image>(shadow);
  auto& button = root->addComponent<engine::Button>();
  button.onClick().add(engine::Ref<ILvBuild>(card), &ILvBuild::onClick);
  return card;
}

// Pairs cards and assets by index. A null card or asset is skipped without shifting the later
// pairs, and surplus cards are left as they were. When cards run short, those before the gap are
// already filled and the error is logged once.
void fillBuildingCards(const std::vector<engine::Ref<ILvBuild>>& cards) {
  const PersistenceAsset* registry = PersistenceAsset::instance();
  if (!registry) return;
  const auto& assets = registry->listBuildingAsset;
  // Nine assets give 8, which matches cardCount. The cast comes before the subtraction, so an
  // empty list gives -1 and the loop never runs; an unsigned size would wrap to a huge count.
  const int count = static_cast<int>(assets.size()) - 1;  // the last asset gets no card
  for (int index = 0; index < count; ++index) {
    if (index >= static_cast<int>(cards.size())) {
      engine::log::error("PageBuild: " + std::to_string(count) + " building cards wanted, the page holds " +
                         std::to_string(cards.size()));
      return;
    }
    ILvBuild* card = cards[static_cast<std::size_t>(index)].get();
    const BuildingAsset* asset = assets[static_cast<std::size_t>(index)].get();
    if (card && asset) card->setData(*asset);
  }
}

// ---- the page ----

engine::Ref<PageBuild> PageBuild::instance() { return pageSlot.has() ? pageSlot.get() : engine::Ref<PageBuild>(); }

void PageBuild::start() {
  pageSlot.get() = engine::Ref<PageBuild>(*this);
  updateListBuidlingCard();
}

// Each listener started here has its stop in onDisable; a new event type needs both.
void PageBuild::onEnable() {
  startEventListener<OnEquippedBuilding>(*this);
  startEventListener<OnUpdateHammer>(*this);
}

void PageBuild::onDisable() {
  stopEventListener<OnEquippedBuilding>(*this);
  stopEventListener<OnUpdateHammer>(*this);
}

void PageBuild::updateListBuidlingCard() { fillBuildingCards(listBuldingCard); }

// Only checks that a hammer is there; onSingleBuildSwung takes it. In between, isBuilding keeps
// either draw button from starting a draw that would spend the same hammer.
void PageBuild::onClick_Build() {
  if (isBuilding) return;
  if (HammerResource::value() <= 0) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupDailyTreasureHamer();
    return;
  }
  startSwing(false);
}

// tryToConsume is both the test and the payment, so the count before it is read first for the
// trace. With 12 hammers the trace carries 12 and 2; with 9 the treasure popup opens and
// isBuilding stays false.
void PageBuild::onClick_Buildx10() {
  if (isBuilding) return;
  const int before = HammerResource::value();
  if (!HammerResource::tryToConsume(tenDrawCount)) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupDailyTreasureHamer();
    return;
  }
  engine::trace::emit(Texts::traceBuildDraw, {{"draw", "ten"}, {"before", before}, {"after", HammerResource::value()}});
  startSwing(true);
}

// Sets isBuilding and hides the ten-draw button. Both swung callbacks undo the two, and any new
// way to end a swing has to do the same.
void PageBuild::startSwing(bool ten) {
  isBuilding = true;
  if (engine::SceneObject* button = buttonBuild_X10.get()) button->setActive(false);
  // The callback holds a Ref because it may run after the page is gone; get() then gives null and
  // nothing happens. With no hammer object it runs at once, so the draw still completes.
  const engine::Ref<PageBuild> self(*this);
  auto swung = [self, ten] {
    if (PageBuild* page = self.get()) ten ? page->onTenBuildSwung() : page->onSingleBuildSwung();
  };
  if (Hammer* h = hammer.get())
    h->playAnimation(swung);
  else
    swung();
}

// Spends the hammer that onClick_Build checked for: a count of 3 is traced as 3 and 2. isBuilding
// is cleared last, so the next click tests the reduced count.
void PageBuild::onSingleBuildSwung() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupExchangeBuilding();
  const int before = HammerResource::value();
  HammerResource::update(-singleDrawCost, true, true);
  engine::trace::emit(Texts::traceBuildDraw, {{"draw", "single"}, {"before", before}, {"after", HammerResource::value()}});
  if (engine::SceneObject* button = buttonBuild_X10.get()) button->setActive(true);
  isBuilding = false;
}

// Takes no hammers, since onClick_Buildx10 has already paid.
void PageBuild::onTenBuildSwung() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupListBuilding(tenDrawCount);
  if (engine::SceneObject* button = buttonBuild_X10.get()) button->setActive(true);
  isBuilding = false;
}

void PageBuild::onClickRateExplanation() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupDropRateBuilding();
}

PageBuild& PageBuild::build(engine::Transform& parent) {
  engine::RectTransform& root = engine::ui::fill(parent, "PageBuild");
  auto& page = root.object().addComponent<PageBuild>();
  buildInto(page);
  return page;
}

// Works on an existing page component, so build and a ready-made page slot get the same views.
// Call it once per page: a second call would add another set of views and append eight more cards
// to the list.
void PageBuild::buildInto(PageBuild& page) {
  engine::Transform& root = page.transform();
  const engine::Ref<PageBuild> self(page);

  engine::RectTransform& hammerBox = Widgets::panel(root, "HammerCounter", {260, 90}, {380, 640}, Palette::counter);
  Widgets::currencyIcon(hammerBox, Widgets::Icon::Hammer, 66, {-85, 0});
  engine::Text& hammers = Widgets::label(hammerBox, "Hammers", "", {40, 0}, 44, {170, 80});
  auto& counter = hammers.object().addComponent<UiResourceHammer>();
  counter.textValue = engine::Ref<engine::Text>(hammers);
  page.uiResourceHammer = engine::Ref<UiResourceHammer>(counter);

  engine::RectTransform& cards = engine::ui::panel(root, "Cards", {0, 0, 0, 0}, {1000, 560});
  cards.setAnchoredPosition({0, 310});
  for (int i = 0; i < cardCount; ++i) {
    ILvBuild& card = ILvBuild::build(cards, ("Card" + std::to_string(i)).c_str());
    // Rows of five, 200 apart across and 270 down. Card 0 lands at (-400, 135); card 7 is column 2
    // of row 1 and lands at (0, -135). The cards are appended in this order, which decides the
    // asset each one shows.
    engine::rectOf(card.object())->setAnchoredPosition({-400 + 200 * static_cast<float>(i % 5), 135 - 270 * static_cast<float>(i / 5)});
    page.listBuldingCard.push_back(engine::Ref<ILvBuild>(card));
  }

  PageBuildGroundPreview& preview = PageBuildGroundPreview::build(root);
  engine::rectOf(preview.object())->setAnchoredPosition({0, -260});

  engine::Ref<engine::SceneObject> hammerRoot = engine::SceneObject::createUi("Hammer", &root.transform());
  engine::Ref<engine::SceneObject> container = engine::SceneObject::createUi("Container", &hammerRoot->transform());
  container->transform().setLocalPosition({200, 640, 0});
  // The hammer: a brown bar.
  engine::ui::image(container->transform(), "Head", Palette::brown, {60, 200});
  engine::Ref<engine::SceneObject> fx = engine::SceneObject::createUi("Fx", &hammerRoot->transform());
  fx->setActive(false);
  auto& h = hammerRoot->addComponent<Hammer>();
  h.container = engine::Ref<engine::Transform>(container->transform());
  h.fx = fx;
  page.hammer = engine::Ref<Hammer>(h);

  engine::Button& single = Widgets::button(root, "ButtonBuild", Texts::buildDrawOneLabel, {-200, -600}, {300, 130}, Palette::buttonGo);
  single.onClick().add(self, &PageBuild::onClick_Build);
  engine::Button& ten = Widgets::button(root, "ButtonBuildX10", Texts::buildDrawTenLabel, {200, -600}, {300, 130}, Palette::button);
  ten.onClick().add(self, &PageBuild::onClick_Buildx10);
  // Kept so that startSwing can hide this button; the single-draw button stays visible and relies
  // on isBuilding alone.
  page.buttonBuild_X10 = engine::Ref<engine::SceneObject>(ten.object());
  engine::Button& rates = Widgets::button(root, "ButtonRates", "?", {440, -440}, {120, 120}, Palette::tab);
  rates.onClick().add(self, &PageBuild::onClickRateExplanation);
}

}  // namespace game
