// The meta gallery: its scene builds the start-up objects, the counters and one button per meta
// screen, each reachable by its path; a tap opens the screen. The shared grant checks run over a
// grant through the reward list.
#include <gtest/gtest.h>

#include <string>

#include "data/Currencies.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/MetaGallery.h"
#include "meta/PopupListPackageReward.h"
#include "meta/Texts.h"
#include "meta/support/GrantChecks.h"
#include "ui/PopupTemplate.h"
#include "ui/ResourceCounters.h"

namespace {
using namespace game;

// Joins the names into canvas/list/column/name, so a lookup succeeds only when each level of the
// built scene carries its expected name. The result goes to engine::findObject, which gives null
// for a wrong path.
std::string buttonPath(const std::string& name) {
  return std::string(Texts::metaGalleryCanvasName) + "/" + std::string(Texts::metaGalleryListName) + "/" +
         std::string(Texts::metaGalleryColumnName) + "/" + name;
}

class Gallery : public metatest::MetaFixture {
 protected:
  // Tests that look up gallery objects by path call this first; the five frames run between the
  // load and the first lookup.
  void openGallery() {
    engine::SceneManager::loadScene(std::string(Texts::metaGallerySceneName));
    stepFrames(5);
  }
};

TEST_F(Gallery, EveryScreenHasALiveButtonUnderItsName) {
  openGallery();
  // An empty list would let the loop below pass without checking a single button.
  ASSERT_FALSE(MetaGallery::screens().empty());
  for (const MetaGallery::Screen& screen : MetaGallery::screens()) {
    engine::SceneObject* button = engine::findObject(buttonPath(screen.name));
    ASSERT_NE(button, nullptr) << screen.name;
    EXPECT_TRUE(button->activeInHierarchy()) << screen.name;
  }
  // The loop above takes its names from screens() itself, so it can't notice a screen that was
  // never added. These three fixed names can.
  for (const char* screen : {"RewardList", "RewardListChest", "RewardListEmpty"})
    EXPECT_NE(engine::findObject(buttonPath(screen)), nullptr) << screen;
}

TEST_F(Gallery, ATapOpensTheScreenAndTheCountersFollowTheStores) {
  openGallery();
  // Read before the tap, so the later checks compare a difference: a start of 100 must end at 150.
  const int diamonds = DiamondResource::value();
  EXPECT_TRUE(MetaGallery::openScreen("RewardList"));
  stepFrames(2);
  EXPECT_EQ(engine::findObjectsOfType<PopupListPackageReward>().size(), 1u);
  EXPECT_EQ(DiamondResource::value(), diamonds + 50);
  engine::SceneObject* counter = engine::findObject(std::string(Texts::metaGalleryCanvasName) + "/" +
                                                    std::string(Texts::metaGalleryCountersName) + "/Diamond");
  ASSERT_NE(counter, nullptr);
  // The label sits on the counter object or below it, hence the search through children. The text
  // must be the plain digits of the new balance.
  engine::Text* text = counter->getComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), std::to_string(diamonds + 50));
}

TEST_F(Gallery, AnUnknownScreenIsLoggedAndOpensNothing) {
  // The gallery scene isn't loaded here: the name is looked up among the registered screens, and a
  // miss returns false.
  EXPECT_FALSE(MetaGallery::openScreen("NoSuchScreen"));
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "NoSuchScreen"), 1);
}

TEST_F(Gallery, ASecondScreenOfTheSameNameReplacesTheFirst) {
  const std::size_t count = MetaGallery::screens().size();
  int opened = 0;
  MetaGallery::addScreen("Probe", [&] { opened = 1; });
  MetaGallery::addScreen("Probe", [&] { opened = 2; });
  // Two adds under one name grow the list by one, and the callback that runs is the later one, so
  // opened ends at 2 and not 1.
  EXPECT_EQ(MetaGallery::screens().size(), count + 1);
  MetaGallery::openScreen("Probe");
  EXPECT_EQ(opened, 2);
}

// A screen that grants through the reward list once per showing, as every meta claim does.
class PopupGrantProbe : public Popup {
 public:
  void onClickClaim() {
    // The gate has to come before the grant: the first tap of a showing passes it and pays 50, and
    // further taps on the same showing return here.
    if (!beginAction()) return;
    CanvasGlobal::instance()->showPopupListPackageReward(RewardType::Diamond, 50, {}, true);
  }
};

void registerProbe() { PopupTemplate::registerPopup<PopupGrantProbe>({}); }

// Does nothing when no probe is on screen, so a tap without an open popup is harmless to the
// check.
void claimOnProbe() {
  for (PopupGrantProbe* probe : engine::findObjectsOfType<PopupGrantProbe>()) probe->onClickClaim();
}

std::string diamondStore() { return "diamonds=" + std::to_string(DiamondResource::value()); }

TEST_F(Gallery, AGrantThroughTheRewardListIsOnePerOpening) {
  registerProbe();
  metatest::GrantPath path;
  // Earlier probes are closed and given 30 frames to go before a new one is shown. Otherwise
  // claimOnProbe would tap the old and the new probe together and mix two openings.
  path.open = [this] {
    for (PopupGrantProbe* probe : engine::findObjectsOfType<PopupGrantProbe>()) probe->Close();
    stepFrames(30);
    canvas->showPopup<PopupGrantProbe>();
  };
  path.tap = claimOnProbe;
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = diamondStore;
  // Compared as text with diamondStore(), so both must use the same format. From a start balance
  // of 100, two openings give "diamonds=200".
  path.afterOpenings = [](int openings) { return "diamonds=" + std::to_string(100 + 50 * openings); };
  metatest::expectOneGrantPerOpening(path);
}

TEST_F(Gallery, AGrantThroughTheRewardListSurvivesAKill) {
  metatest::KillPath path;
  // Registers the popup type before showing it, and reaches the canvas through
  // CanvasGlobal::instance(), since the lambda captures nothing from the fixture.
  path.setUp = [] {
    metatest::registerMetaWorld();
    registerProbe();
    CanvasGlobal::instance()->showPopup<PopupGrantProbe>();
  };
  path.tap = claimOnProbe;
  path.stores = diamondStore;
  // The start balance of 100 plus one grant: 100 would mean the grant was lost, 200 that it was
  // paid twice.
  path.expected = "diamonds=150";
  metatest::expectGrantSurvivesKill(config(), path);
}

}  // namespace
