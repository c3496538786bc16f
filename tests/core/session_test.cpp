// Session values, the back key, developer switches, small value types and the screen model.
#include <gtest/gtest.h>

#include <cmath>

#include "core/BackPressHandler.h"
#include "core/InitScript.h"
#include "core/Pair.h"
#include "core/SessionRecorder.h"
#include "core/Testing.h"
#include "core/TzShowIfAttribute.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "ui/Device.h"

namespace {
using namespace game;
using engine::SceneObject;
using Session = engine::testing::Fixture;

// Stands in for a screen that reacts to the back key. `answer` decides its fate: after true the
// handler drops it from the list, after false it stays on top and keeps receiving the key. `asked`
// counts the presses that reached it.
struct Listener : IBackPressListener {
  bool answer = true;
  int asked = 0;
  bool onBackPress() override {
    ++asked;
    return answer;
  }
};

// Listeners form a stack: a press goes to the last one added and stops there. Upper takes the
// first Escape, lower the second, and the third finds nobody.
TEST_F(Session, BackKeyAsksOnlyTheNewestListener) {
  SceneObject::create("handler")->addComponent<BackPressHandler>();
  Listener lower, upper, stubborn;
  BackPressHandler::addListener(&lower);
  BackPressHandler::addListener(&upper);
  // If adding again moved lower to the top, the first Escape would reach it and `upper.asked`
  // would stay 0.
  BackPressHandler::addListener(&lower);  // already there: keeps its first place
  EXPECT_EQ(BackPressHandler::listeners().size(), 2u);
  step();
  // An injected key is handled during the next frame, so each press needs a step() of its own
  // before the counters are read.
  input().key(engine::KeyCode::Escape);
  step();
  EXPECT_EQ(upper.asked, 1);
  EXPECT_EQ(lower.asked, 0);
  input().key(engine::KeyCode::Escape);
  step();
  EXPECT_EQ(lower.asked, 1);
  EXPECT_TRUE(BackPressHandler::listeners().empty());
  input().key(engine::KeyCode::Escape);
  step();  // an empty list: nothing happens

  stubborn.answer = false;
  BackPressHandler::addListener(&lower);
  BackPressHandler::addListener(&stubborn);
  // Stubborn refuses twice and so gets both presses. Lower, just beneath it, still shows the 1
  // from its earlier turn.
  for (int i = 0; i < 2; ++i) {
    input().key(engine::KeyCode::Escape);
    step();
  }
  EXPECT_EQ(stubborn.asked, 2);
  EXPECT_EQ(lower.asked, 1) << "nothing below a listener that keeps the key";
  // The list is static and holds the addresses of these locals. Both are still registered here, so
  // they have to leave before the test returns, or the list would point to dead objects.
  BackPressHandler::removeListener(&stubborn);
  BackPressHandler::removeListener(&lower);
}

TEST_F(Session, SavedTimeScaleRemembersTheLastSetScale) {
  auto& rec = SceneObject::create("session")->addComponent<SessionRecorder>();
  EXPECT_EQ(SessionRecorder::instance(), &rec);
  auto& second = SceneObject::create("other")->addComponent<SessionRecorder>();
  EXPECT_EQ(SessionRecorder::instance(), &rec) << "later recorders leave the instance alone";
  (void)second;
  // The second call finds 0.5 in force, remembers it and sets 0.2. Restoring therefore gives 0.5,
  // not the scale from before the first call.
  rec.saveTimeScaleNSetNewOne(0.5f);
  rec.saveTimeScaleNSetNewOne(0.2f);
  rec.restoreSavedTimeScale();
  step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  rec.onCompletedGame();
  rec.onCompletedGame();
  EXPECT_EQ(rec.completedGameCount(), 2);
}

TEST_F(Session, TestingSwitchSetsTheGameResultNextFrame) {
  auto& rec = SceneObject::create("session")->addComponent<SessionRecorder>();
  // With an empty table no stores, modules or third parties start, which leaves the developer
  // switch as the only thing at work.
  InitScript::overrideStartupTable({});
  auto o = SceneObject::create("InitScript");
  // The object is off while the component is added, so the switches can be filled in before it
  // wakes. Turning it on first would start it with the defaults.
  o->setActive(false);
  auto& init = o->addComponent<InitScript>();
  init.testing.gameResult = true;
  init.testing.result = GameResult::Lose;
  o->setActive(true);
  // The instance is the `testing` member inside the component, not a copy, so it lives no longer
  // than that component.
  EXPECT_EQ(Testing::instance(), &init.testing);
  EXPECT_EQ(rec.lastGameResult(), GameResult::None);
  step();
  EXPECT_EQ(rec.lastGameResult(), GameResult::Lose);
  EXPECT_FALSE(init.testing.skipAllAds) << "developer switches are off unless turned on";
}

TEST_F(Session, PairEquality) {
  EXPECT_TRUE((Pair<int, int>(3, 4).isEqual(Pair<int, int>(3, 4))));
  EXPECT_FALSE((Pair<int, int>(3, 4).isEqual(Pair<int, int>(3, 5))));
  EXPECT_TRUE((Pair<std::string>(std::string("a"), std::string("b")).isEqual(Pair<std::string>("a", "b"))));
  // NaN differs from itself under ==, so comparing the channels that way would call these two
  // equal pairs different.
  engine::Color nanColor(NAN, 0, 0, 1);
  EXPECT_TRUE((Pair<engine::Color>(nanColor, nanColor).isEqual(Pair<engine::Color>(nanColor, nanColor))));
  EXPECT_FALSE((Pair<int, int>(1, 1).isEqual(nullptr)));
  // No compare value given means the flag true.
  TzShowIfAttribute attr("field", std::nullopt);
  EXPECT_EQ(std::get<bool>(attr.CompareValue), true);
  // A compare object of another type is stored as it is, not turned into a flag.
  TzShowIfAttribute byInt("field", 3);
  ASSERT_TRUE(std::holds_alternative<int>(byInt.CompareValue));
  EXPECT_EQ(std::get<int>(byInt.CompareValue), 3);
  // A string literal converts to bool more readily than to std::string in overload resolution.
  // Checking the held type catches "Melee" ending up as a plain true.
  TzShowIfAttribute byText("field", "Melee", true);
  ASSERT_TRUE(std::holds_alternative<std::string>(byText.CompareValue));
  EXPECT_EQ(std::get<std::string>(byText.CompareValue), "Melee");
  EXPECT_TRUE(byText.Inverse);
  TzShowIfAttribute byFlag("field", false);
  EXPECT_EQ(std::get<bool>(byFlag.CompareValue), false);
}

TEST_F(Session, ScreenModelTable) {
  struct Case {
    int w, h;
    ScreenOrientation o;
    int screenW, screenH;
    float expandedW, expandedH, matchedHeightW;
    float designW, designH;
  };
  // Against the 1080x1920 design, 1536x2048 has the ratios 1.422 and 1.067. The expanded size
  // divides by the smaller one, giving 1440x1920. For 1080x2340 the width matched to the design
  // height is 1080 * 1920 / 2340 = 886.15. The last row keeps a portrait resolution but asks for
  // landscape, so screen and design sizes both swap.
  const Case cases[] = {
      {1080, 2340, ScreenOrientation::Portrait, 1080, 2340, 1080, 2340, 886.1538f, 1080, 1920},
      {1536, 2048, ScreenOrientation::Portrait, 1536, 2048, 1440, 1920, 1440, 1080, 1920},
      {1080, 1920, ScreenOrientation::LandscapeLeft, 1920, 1080, 1920, 1080, 1920, 1920, 1080},
  };
  for (const Case& c : cases) {
    // Packs both sizes into one readable number: 1080x2340 is traced as 10802340.
    SCOPED_TRACE(c.w * 10000 + c.h);
    engine::Screen::setResolution(c.w, c.h);
    step();
    Device::setScreenOrientation(c.o);
    EXPECT_EQ(Device::screenWidth(), c.screenW);
    EXPECT_EQ(Device::screenHeight(), c.screenH);
    EXPECT_NEAR(Device::expandedWidth(), c.expandedW, 1e-2);
    EXPECT_NEAR(Device::expandedHeight(), c.expandedH, 1e-2);
    EXPECT_NEAR(Device::matchedHeightWidth(), c.matchedHeightW, 1e-2);
    EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), c.designW);
    EXPECT_FLOAT_EQ(Device::orientedDesignHeight(), c.designH);
  }
}

TEST_F(Session, DevicePerformanceTable) {
  struct Case {
    int cores, mhz;
    DevicePerformance expected;
  };
  // Rows sit close to the limits: with 4 cores 1701 MHz is High but 1700 still Medium. Clock speed
  // alone does not decide, since 2 cores at 2000 MHz rate Low.
  const Case cases[] = {{8, 2400, DevicePerformance::XHigh}, {8, 1800, DevicePerformance::High},
                        {4, 1701, DevicePerformance::High},  {4, 1700, DevicePerformance::Medium},
                        {4, 1300, DevicePerformance::Low},   {2, 2000, DevicePerformance::Low},
                        {2, 2200, DevicePerformance::Medium}};
  for (const Case& c : cases) EXPECT_EQ(Device::performanceFor(c.cores, c.mhz), c.expected) << c.cores << "@" << c.mhz;
  EXPECT_EQ(Device::getDevicePerformance(), DevicePerformance::XHigh) << "the test device: 8 cores at 2400 MHz";
}

}  // namespace

#include "core/EventBus.h"
#include "core/Events.h"
#include "engine/ui/RectTransform.h"
#include "ui/OrientationTracker.h"
#include "ui/SafeArea.h"
#include "ui/UiWidthScaler.h"

namespace {
using namespace game;

TEST_F(Session, WidthScalerRatios) {
  struct Case {
    int w, h;
    float widthScaleAll, canvasX, canvasY;
  };
  // The scale is the screen's aspect over the design's, capped at 1: 1080/2340 over 1080/1920
  // gives 0.8205, while 1536/2048 over the same would give 1.33. The canvas equals the expanded
  // size of the screen model.
  const Case cases[] = {{1080, 2340, 0.8205128f, 1080, 2340}, {1536, 2048, 1, 1440, 1920}};
  for (const Case& c : cases) {
    engine::Screen::setResolution(c.w, c.h);
    step();
    Device::setScreenOrientation(ScreenOrientation::Portrait);
    EXPECT_NEAR(UiWidthScaler::WidthScaleAll(), c.widthScaleAll, 1e-5) << c.w;
    EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaX(), c.canvasX, 1e-3) << c.w;
    EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaY(), c.canvasY, 1e-2) << c.w;
  }
}

// Records each orientation event as a number. It listens only while enabled, and leaving in
// onDisable() keeps the bus from calling a component that has been switched off.
struct OrientationHeard : engine::Behaviour, IEventListener<ScreenOrientationChangedEvent> {
  std::vector<int> heard;
  void onEvent(ScreenOrientationChangedEvent e) override { heard.push_back(e.screenOrientation); }
  void onEnable() override { EventBus::addListener<ScreenOrientationChangedEvent>(*this); }
  void onDisable() override { EventBus::removeListener<ScreenOrientationChangedEvent>(*this); }
};

TEST_F(Session, OrientationTrackerFollowsTheDevice) {
  // Fixes the starting orientation, so that the turn to LandscapeLeft is a real change.
  Device::setScreenOrientation(ScreenOrientation::Portrait);
  auto& heard = SceneObject::create("listener")->addComponent<OrientationHeard>();
  auto& tracker = SceneObject::create("tracker")->addComponent<OrientationTracker>();
  step();
  engine::Input::setDeviceOrientation(engine::DeviceOrientation::FaceUp);
  stepSeconds(0.6f);
  EXPECT_TRUE(heard.heard.empty()) << "face up keeps the last orientation";
  engine::Input::setDeviceOrientation(engine::DeviceOrientation::LandscapeLeft);
  stepSeconds(0.5f);
  // 3 stands for LandscapeLeft and 1, further down, for Portrait. Comparing the whole list also
  // proves that one turn sends one event, however many frames pass.
  EXPECT_EQ(heard.heard, std::vector<int>{3});
  EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::LandscapeLeft);
  tracker.onlyTriggerEvent = true;
  engine::Input::setDeviceOrientation(engine::DeviceOrientation::Portrait);
  stepSeconds(0.5f);
  EXPECT_EQ(heard.heard, (std::vector<int>{3, 1}));
  EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::LandscapeLeft) << "only the event";
}

TEST_F(Session, SafeAreaWithEverySwitchOffStretchesOverTheScreen) {
  engine::Screen::setSafeArea(engine::Rect(0, 100, 1080, 1700));
  step();
  auto panel = SceneObject::createUi("panel");
  // The switches must be off before the component wakes, hence the inactive panel.
  panel->setActive(false);
  auto& area = panel->addComponent<SafeArea>();
  area.ConformX = area.ConformY = area.left = area.right = area.top = area.bottom = false;
  panel->setActive(true);
  stepFrames(2);
  auto& rect = static_cast<engine::RectTransform&>(panel->transform());
  EXPECT_EQ(rect.anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect.anchorMax(), engine::Vector2(1, 1));

  auto conforming = SceneObject::createUi("conforming");
  conforming->addComponent<SafeArea>();
  stepFrames(2);
  auto& r2 = static_cast<engine::RectTransform&>(conforming->transform());
  // The safe area starts at y = 100 and is 1700 high, so it ends at 1800. Anchors are shares of
  // the 1920 high screen: about 0.052 and 0.9375.
  EXPECT_NEAR(r2.anchorMin().y, 100.f / 1920, 1e-6);
  EXPECT_NEAR(r2.anchorMax().y, 1800.f / 1920, 1e-6);

  auto plain = SceneObject::create("plain");
  plain->addComponent<SafeArea>();
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "SafeArea needs a UI rectangle: plain"), 1);
  step();
  // The whole object is gone after the frame, not just the component that could not work on it.
  EXPECT_FALSE(plain);
}

}  // namespace
