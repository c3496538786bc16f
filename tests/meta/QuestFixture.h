#pragma once
// The world of the quest, achievement and lucky spin tests: a frozen wall clock moved by hand, a
// content set of the test's own (quests, achievements, stage rewards) in place before the registry
// and the scheduler read it, the global canvas with the framework's, the reward list's and these
// screens' templates, and a touch blocker-free scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "core/QuestEvents.h"
#include "data/DateTimeTracker.h"
#include "data/OnlineTimeTracker.h"
#include "data/PrefKeyMap.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/io/PrefsStore.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ManualWallClock.h"
#include "meta/QuestScreens.h"
#include "meta/Register.h"
#include "native/DesktopSdk.h"
#include "ui/CanvasGlobal.h"
#include "ui/Register.h"

namespace game::testing {

/// Counts the events of type T heard while it lives.
template <class T>
struct Heard : IEventListener<T> {
  int count = 0;
  Heard() { EventBus::addListener<T>(*this); }
  ~Heard() override { EventBus::removeListener<T>(*this); }
  void onEvent(T) override { ++count; }
};

class QuestFixture : public engine::testing::Fixture {
 protected:
  /// Fills content before the world is made; the base adds nothing.
  virtual void fillContent(ContentSet&) {}

  void SetUp() override {
    Fixture::SetUp();
    native::DesktopSdk::install();
    wallClock().freeze();
    wallClock().set("2030-01-07 09:00:00");  // a Monday
    OnlineTimeTracker::instance();
    DateTimeTracker::init();
    auto set = std::make_shared<ContentSet>(*ContentLoader::content());
    fillContent(*set);
    ContentLoader::useContent(set);
    TimedRewardScheduler::lateInit();
    registerUi();
    registerMeta();
    canvas = CanvasGlobal::instance();
    step();
  }
  void TearDown() override {
    for (const std::string& key : storedPrefKeys())
      EXPECT_NE(PrefKeyMap::find(key), nullptr) << "saved key '" << key << "' is no form of the key map";
    Fixture::TearDown();
  }
  /// Moves the wall clock and runs a frame, so the online date follows as in the game.
  void at(std::string_view localTime) {
    wallClock().set(localTime);
    step();
  }
  /// Runs frames until every popup of the canvas has settled (open or closed).
  void settle(int frames = 40) { stepFrames(frames); }

  CanvasGlobal* canvas = nullptr;
};

}  // namespace game::testing
