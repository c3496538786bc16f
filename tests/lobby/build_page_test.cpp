// The build page: the draws frame by frame with one, ten and no hammers, a click during the swing,
// the swing's length; the cards' looks, the locked toast and the refresh on an equip; the drop-rate
// lines and the info popup's place; the ground preview's models and walks; the content's cards and
// preview models.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/units/CharacterAnimationPlayer.h"
#include "data/BuildingProgressData.h"
#include "data/Currencies.h"
#include "data/config/BuildingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/testing/ForceRandom.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Text.h"
#include "lobby/BuildFixture.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/BuildLooks.h"
#include "lobby/Hammer.h"
#include "lobby/PageBuild.h"
#include "lobby/PageBuildGroundPreview.h"
#include "lobby/PopupExchangeBuilding.h"
#include "lobby/PopupExchangeListBuilding.h"
#include "lobby/PopupInforBuilding.h"
#include "lobby/PopupShowListBuilding.h"
#include "meta/BuildTutorials.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/Texts.h"
#include "meta/TutorialStepTracker.h"
#include "ui/ItemNode.h"
#include "ui/Toast.h"

namespace {

using namespace game;
using B = BuildingProgressData;
using T = BuildingType;
using G = QualityGrade;
using game::testing::EquipCounter;

// Builds the page on the fixture's screen for each test and runs one frame, so a test starts with
// cards that have been through an update. The page pointer is a plain view that owns nothing.
class BuildPageTest : public game::testing::BuildFixture {
 protected:
  void SetUp() override {
    BuildFixture::SetUp();
    page = &PageBuild::build(*screen);
    step(dt);
  }
  static bool hammerPopupShown() { return CanvasGlobal::instance()->isAlreadyShown<PopupDailyTreasureHammer>(); }
  // Finds a card by its building type, passing over cards that hold no asset. It throws when there
  // is no match, which gtest reports as a failed test, so callers can use the reference unchecked.
  ILvBuild& card(T type) {
    for (auto& c : page->listBuldingCard)
      if (c->buildingAsset && c->buildingAsset->buildingType == type) return *c;
    throw std::runtime_error("no card");
  }
  PageBuild* page = nullptr;
};

TEST_F(BuildPageTest, DrawsPayRefuseAndOpenTheHammerPopupAsTheirRulesSay) {
  TutorialStepTracker::setDone(TutorialStep::ApplyCrafting);
  // The rows share one page and run in order, so each has to end with its popups closed and the
  // swing over. With one hammer the count reads 1 after the click and 0 after the swing; with ten
  // it reads 0 at once.
  struct Row {
    bool ten;
    int hammers;
    int afterClick;   // hammers right after the click
    int afterSwing;   // and once the draw popup is open
    bool opens;       // the draw's popup
  } rows[] = {
      {false, 1, 1, 0, true},    // the single draw pays after the swing
      {true, 10, 0, 0, true},    // the ten-draw pays before it
      {true, 1, 1, 1, false},    // too few: toast and hammer popup
      {false, 0, 0, 0, false},   // none: hammer popup only
  };
  for (const Row& r : rows) {
    const std::string name = std::string(r.ten ? "ten" : "single") + " with " + std::to_string(r.hammers);
    HammerResource::setValue(r.hammers, true);
    r.ten ? page->onClick_Buildx10() : page->onClick_Build();
    EXPECT_EQ(HammerResource::value(), r.afterClick) << name;
    EXPECT_EQ(page->isBuilding, r.opens) << name;
    EXPECT_EQ(hammerPopupShown(), !r.opens) << name;
    // The ten-draw button is hidden for as long as a swing runs, so it stays visible when the
    // click was refused.
    EXPECT_EQ(page->buttonBuild_X10->activeSelf(), !r.opens) << name;
    // Just longer than the 1.2 s swing, so a paid draw has opened its popup by the checks below.
    stepSeconds(1.3f, dt);
    EXPECT_EQ(HammerResource::value(), r.afterSwing) << name;
    EXPECT_FALSE(page->isBuilding) << name;
    EXPECT_TRUE(page->buttonBuild_X10->activeSelf()) << name;
    EXPECT_EQ(r.ten ? shown<PopupShowListBuilding>() : shown<PopupExchangeBuilding>(), r.opens) << name;
    // The ten-draw goes through two popups: the click on the first leads to the exchange list,
    // which is then finished by equipping everything. The order of these two lines matters,
    // because the second popup is looked up after the first was clicked.
    if (r.ten && r.opens) open<PopupShowListBuilding>()->onClick();
    if (r.ten && r.opens) open<PopupExchangeListBuilding>()->onClickEquipAll();
    if (!r.ten && r.opens) open<PopupExchangeBuilding>()->onClickCancel();
    // Closes the hammer popup through its cache entry. The last two rows both expect it, so if it
    // stayed up after the third, the fourth would pass without opening it.
    if (!r.opens) CanvasGlobal::instance()->GOCache().find(CanvasGlobal::cacheKey<PopupDailyTreasureHammer>({}))->second->getComponent<Popup>()->Close();
    settle();
  }
}

TEST_F(BuildPageTest, TheSwingTakesFourStepsAndIgnoresClicksMeanwhile) {
  TutorialStepTracker::setDone(TutorialStep::ApplyCrafting);
  // Enough for a single draw and a ten-draw together, so an ignored click can't be blamed on a
  // shortage. A ten-draw that got through would leave 19 or fewer, not 29.
  HammerResource::setValue(30, true);
  page->onClick_Build();
  int frames = 0;
  // The cap of 100 frames ends the loop when the popup fails to open, and the upper bound below
  // then fails instead of the test hanging.
  while (!shown<PopupExchangeBuilding>() && frames < 100) {
    page->onClick_Build();
    page->onClick_Buildx10();
    step(dt);
    ++frames;
  }
  // 0.3 + 0.3 + 0.3 + 0.3 s at 0.05 s a frame, the popup made at the last of them.
  EXPECT_GE(frames, 24);
  // 1.2 s at 0.05 s a frame is 24 frames; the bound allows two more.
  EXPECT_LE(frames, 26);
  EXPECT_EQ(HammerResource::value(), 29) << "only the first click counted";
  EXPECT_TRUE(page->hammer->fx->activeSelf());
}

TEST_F(BuildPageTest, CardsShowOwnedAndLockedLooksAndRefreshOnAnEquip) {
  const auto& assets = PersistenceAsset::instance()->listBuildingAsset;
  ASSERT_LE(static_cast<int>(assets.size()) - 1, PageBuild::cardCount) << "the page holds a card per asset but the last";
  // Index size - 2 is the last asset that has a card: with nine assets that would be assets[7].
  // The check needs at least two assets, since the subtraction is unsigned.
  EXPECT_EQ(page->listBuldingCard.back()->buildingAsset, assets[assets.size() - 2].get())
      << "the last asset gets no card";
  EXPECT_TRUE(card(T::Fort).isUnlocked);
  EXPECT_TRUE(card(T::Fort).nodeActive->isPositive());
  EXPECT_FALSE(card(T::BotSoldier).isUnlocked);
  EXPECT_FALSE(card(T::BotSoldier).nodeActive->isPositive());

  // No frame runs between the click and the check, so the locked card has to fill in the toast
  // text within the click itself.
  card(T::BotSoldier).onClick();
  EXPECT_EQ(CanvasGlobal::instance()->toast->textMessage->text(), "Clear stage 7 to unlock BotSoldier");

  // Equipping changes the stored data and leaves the card's text alone; the event is what makes
  // the card read the data again. Code that equips without triggering it leaves the old level on
  // screen.
  BuildLooks::equip(T::Fort, G::Epic, 12, BigNumber(1.f), BigNumber(1.f), "one");
  EXPECT_EQ(card(T::Fort).textLevel->text(), "Lv.1") << "no refresh before the event";
  OnEquippedBuilding::trigger();
  EXPECT_EQ(card(T::Fort).textLevel->text(), "Lv.12");
}

TEST_F(BuildPageTest, InfoPopupSitsByTheCardAndRatesListEveryStoredWeight) {
  ILvBuild& fort = card(T::Fort);
  // The card is moved to a known place before the click, because the popup takes its position from
  // the card: x is carried over and y is multiplied by 2.7, so 140 becomes 378.
  fort.transform().setLocalPosition({-200, 140, 0});
  fort.onClick();
  step(dt);
  PopupInforBuilding* info = open<PopupInforBuilding>();
  ASSERT_NE(info, nullptr);
  const engine::Vector3 at = info->positioningLayer->localPosition();
  EXPECT_FLOAT_EQ(at.x, -200);
  EXPECT_FLOAT_EQ(at.y, 140 * 2.7f);
  EXPECT_EQ(info->textName->text(), "Fort");

  page->onClickRateExplanation();
  step(dt);
  PopupDropRateBuilding* rates = open<PopupDropRateBuilding>();
  ASSERT_NE(rates, nullptr);
  // Each grade is half as likely as the one before, in parts of 32, 16, 8, 4, 2 and 1 out of 63.
  // 32/63 gives 50.79, and 16/63 is 25.397, which rounds to 25.40 and prints without its last
  // zero.
  const char* grades[] = {"Common: 50.79%", "Rare: 25.4%", "Magic: 12.7%", "Epic: 6.35%", "Legendary: 3.17%", "Mythic: 1.59%"};
  ASSERT_EQ(rates->listTextGradeRate.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rates->listTextGradeRate[static_cast<std::size_t>(i)]->text(), grades[i]);
  const char* types[] = {"Home", "Fort", "Bonfire", "Wall", "BotCarpenter", "BotArcher", "BotSoldier", "BotUmbrella"};
  ASSERT_EQ(rates->listTextBuildingType.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // Compares just the name before the colon, so the rates of the types are left open here.
    const std::string line = rates->listTextBuildingType[static_cast<std::size_t>(i)]->text();
    EXPECT_EQ(line.substr(0, line.find(':')), types[i]) << "owned or not";
  }
}

TEST_F(BuildPageTest, GroundPreviewRebuildsOnEquipAndWalksItsBots) {
  PageBuildGroundPreview* preview = engine::findObjectOfType<PageBuildGroundPreview>();
  ASSERT_NE(preview, nullptr);
  for (const auto& bot : preview->bots) EXPECT_FALSE(bot) << "no bot kind owned";
  EXPECT_EQ(preview->homeHolder->childCount(), 1);
  // Kept as a raw pointer to ask the old model whether it is awaiting removal. That has to happen
  // before the next step, while the object still exists.
  engine::SceneObject* oldHome = &preview->homeHolder->child(0).object();

  // Writes the level straight into the stored data; the preview takes notice at the event below,
  // which is why the random values and the point are prepared in between.
  B::level().setLevel(static_cast<int>(T::BotCarpenter), 1);
  // The walk's first point, its speed 0.2 + 0.5 x 0.2 = 0.3.
  engine::testing::forceRandom({0.f, 0.5f});
  // With a single point left the walk has one possible target, and at 0.3 a second the measured
  // second ends before the bot gets there.
  preview->listMovPoint.resize(1);
  preview->listMovPoint[0]->setPosition({5, 0, 0});
  OnEquippedBuilding::trigger();
  EXPECT_TRUE(oldHome->isPending()) << "the models are made again";
  ASSERT_TRUE(preview->bots[0]);
  step(dt);
  auto* player = preview->bots[0]->getComponentInChildren<CharacterAnimationPlayer>();
  ASSERT_NE(player, nullptr);
  const engine::Vector3 target{5, 0, 0};
  // Measures how much closer the bot comes rather than its position, so the test doesn't depend on
  // where the bot starts.
  const float before = (target - player->transform().position()).magnitude();
  stepSeconds(1.f, dt);
  EXPECT_NEAR(before - (target - player->transform().position()).magnitude(), 0.3f, 0.02f) << "0.3 units a second";
  EXPECT_FLOAT_EQ(player->timeScale, 0.6f);
}

TEST_F(BuildPageTest, ABotFacesItsPointWalksThereAndPausesUntilItsNextWalk) {
  B::level().setLevel(static_cast<int>(T::BotSoldier), 1);
  PageBuildGroundPreview* preview = engine::findObjectOfType<PageBuildGroundPreview>();
  ASSERT_NE(preview, nullptr);
  // One pass walks to the right and one to the left, so both facings are covered.
  for (float dx : {0.3f, -0.3f}) {
    OnEquippedBuilding::trigger();
    // The event starts walks of its own with random values the test doesn't control. They are
    // stopped here so that the walk started below is the one that uses the forced values.
    preview->stopAllRoutines();
    ASSERT_TRUE(preview->bots[1]);
    step(dt);
    auto* player = preview->bots[1]->getComponentInChildren<CharacterAnimationPlayer>();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 start = player->transform().position();
    const engine::Vector3 first = start + engine::Vector3{dx, 0, 0};
    // The first point lies 0.3 from the start, one second's walk, and the second is the start
    // itself, so the next walk leads back.
    preview->listMovPoint.resize(2);
    preview->listMovPoint[0]->setPosition(first);
    preview->listMovPoint[1]->setPosition(start);
    // Point 0 at 0.3 a second, a pause of 1 + 4 x 0.25 = 2 s, then point 1.
    engine::testing::forceRandom({0.f, 0.5f, 0.25f, 0.99f, 0.5f});
    // The forced values are used up in the order point, speed, pause, point, speed. 0.99 over two
    // points picks index 1, and each 0.5 gives the speed 0.3.
    preview->startBotWalks();
    // Read before any frame has run, so the bot must turn as the walk starts. A positive x scale
    // faces right.
    const float side = player->flipXTransform().localScale().x;
    EXPECT_EQ(side > 0, dx > 0) << dx;
    auto distanceTo = [&](engine::Vector3 p) { return (p - player->transform().position()).magnitude(); };
    // The bot arrives at 1.0 s and pauses until 3.0 s; the checks fall at 1.1, 2.9 and 3.4 s. By
    // the last it has walked 0.4 s, about 0.12 units, well over the 0.05 asked for.
    stepSeconds(1.1f, dt);
    EXPECT_LT(distanceTo(first), 0.02f) << dx;
    stepSeconds(1.8f, dt);
    EXPECT_LT(distanceTo(first), 0.02f) << "still pausing " << dx;
    stepSeconds(0.5f, dt);
    EXPECT_GT(distanceTo(first), 0.05f) << "on to the next point " << dx;
    preview->object().setActive(false);
    const engine::Vector3 stopped = player->transform().position();
    stepSeconds(0.5f, dt);
    EXPECT_LT((stopped - player->transform().position()).magnitude(), 1e-6f) << "disabling stops the walks";
    // The next pass uses the same preview, so it has to be active again.
    preview->object().setActive(true);
  }
}

TEST_F(BuildPageTest, DrawsEquipsAndSwingsAreTraced) {
  const std::string lines = traced([&] {
    HammerResource::setValue(3, true);
    page->onClick_Build();
    stepSeconds(1.3f, dt);
    open<PopupExchangeBuilding>()->onClickEquidment();
    settle();
  });
  // Each fragment is searched for on its own, so neither the order of the trace lines nor which
  // line holds a field is checked.
  for (const char* expected : {"\"build.swing\"", "\"at\":\"start\"", "\"at\":\"end\"", "\"build.draw\"",
                               "\"draw\":\"single\"", "\"before\":3", "\"after\":2", "\"build.equip\"",
                               "\"from\":\"single\""})
    EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
}

TEST_F(BuildPageTest, EveryOwnableLookResolvesToAPreviewModel) {
  for (T type : {T::Home, T::Fort, T::Wall, T::Bonfire})
    for (int grade = 1; grade <= 6; ++grade)
      EXPECT_TRUE(engine::Resources::load<engine::Template>(PageBuildGroundPreview::previewPath(type, grade)))
          << engine::enumName(type) << grade;
  // Bots have no model per grade; their path is built from the preview id of the type.
  for (T type : {T::BotCarpenter, T::BotSoldier, T::BotUmbrella, T::BotArcher})
    EXPECT_TRUE(engine::Resources::load<engine::Template>(PageBuildGroundPreview::previewPath(type, B::getBuildingPreviewId(type))))
        << engine::enumName(type);
}

TEST_F(BuildPageTest, TheCraftTutorialRunsTheTenDrawWhenTheLobbyReachesThePage) {
  TutorialStepTracker::setDone(TutorialStep::ApplyCrafting);
  auto& meta = screen->object().addComponent<MetaTutorialCraftBuilding>();
  (void)meta;
  EventBus::triggerEvent<LobbyPageChangedEvent>(LobbyPageChangedEvent{3});
  stepSeconds(1.f, dt);
  TutorialCraftBuilding* director = engine::findObjectOfType<TutorialCraftBuilding>();
  ASSERT_NE(director, nullptr);
  director->checkToShowNextTut();
  // The test sets no hammers itself. The ten-draw pays before its swing, so the count is already 0
  // here while the swing is still running.
  EXPECT_EQ(HammerResource::value(), 0) << "the store's first ten hammers pay the tutorial's draw";
  EXPECT_TRUE(page->isBuilding);
}

class BuildPageInLobbyTest : public game::testing::LobbyFixture {};

TEST_F(BuildPageInLobbyTest, PageThreeOfTheLobbyIsTheBuildPage) {
  LobbyMainPanel& pager = openLobby();
  auto* page = dynamic_cast<PageBuild*>(pager.pageViews[LobbyMainPanel::PAGE_BUILD_INDEX].get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(static_cast<int>(page->listBuldingCard.size()), PageBuild::cardCount);
  // The lobby builds the page here, not the test, so this checks that the shared instance is the
  // very page the pager holds.
  EXPECT_EQ(PageBuild::instance().get(), page);
  EXPECT_NE(engine::findObjectOfType<MetaTutorialCraftBuilding>(), nullptr);
}

}  // namespace
