#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/AppEvents.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/Journal.h"
#include "engine/testing/HapticsRecorder.h"
#include "engine/testing/UrlRecorder.h"

namespace {
using namespace engine;

using engine::testing::Heard;
void hear(std::string what) { engine::testing::Journal::hear(std::move(what)); }

struct Listener : Behaviour {
  std::string name;
  explicit Listener(std::string n) : name(std::move(n)) {}

 protected:
  void start() override { hear(name + ":start"); }
  void onApplicationPause(bool p) override { hear(name + (p ? ":pause(true)" : ":pause(false)")); }
  void onApplicationFocus(bool f) override { hear(name + (f ? ":focus(true)" : ":focus(false)")); }
};

class PlatformTest : public engine::testing::Fixture {
 protected:
  engine::testing::Journal journal;
  std::vector<Heard>& heard = journal.entries;
};

constexpr Phase App = Phase::AppEvents;

TEST_F(PlatformTest, FirstFrameDeliversFocusBeforeStart) {
  SceneObject::create("A")->addComponent<Listener>("a");
  SceneObject::create("B")->addComponent<Listener>("b");
  Ref<SceneObject> off = SceneObject::create("Off");
  off->addComponent<Listener>("off").setEnabled(false);
  step();
  EXPECT_EQ(heard, (std::vector<Heard>{{"a:focus(true)", 1, App},
                                       {"b:focus(true)", 1, App},
                                       {"a:start", 1, Phase::Start},
                                       {"b:start", 1, Phase::Start}}));
  heard.clear();
  stepFrames(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Application::isFocused());
  EXPECT_FALSE(Application::isPaused());
}

TEST_F(PlatformTest, LeavingAndReturningDeliverInOrderNextFrame) {
  SceneObject::create("A")->addComponent<Listener>("a");
  SceneObject::create("B")->addComponent<Listener>("b");
  step();
  heard.clear();

  app().pause();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Application::isFocused());
  step();  // frame 2
  EXPECT_EQ(heard, (std::vector<Heard>{{"a:focus(false)", 2, App},
                                       {"b:focus(false)", 2, App},
                                       {"a:pause(true)", 2, App},
                                       {"b:pause(true)", 2, App}}));
  EXPECT_FALSE(Application::isFocused());
  EXPECT_TRUE(Application::isPaused());
  heard.clear();

  app().pause();  // already away: nothing new
  step();
  EXPECT_TRUE(heard.empty());

  app().resume();
  step();  // frame 4
  EXPECT_EQ(heard, (std::vector<Heard>{{"a:pause(false)", 4, App},
                                       {"b:pause(false)", 4, App},
                                       {"a:focus(true)", 4, App},
                                       {"b:focus(true)", 4, App}}));
  heard.clear();

  // Focus alone, and an event queued from inside a frame, arrive in the next frame's phase 2.
  struct Blurrer : Behaviour {
   protected:
    void update() override {
      if (Engine::current().frameCount() == 5) Application::queueFocus(false);
    }
  };
  SceneObject::create("C")->addComponent<Blurrer>();
  step();  // 5
  EXPECT_TRUE(heard.empty());
  step();  // 6
  EXPECT_EQ(heard, (std::vector<Heard>{{"a:focus(false)", 6, App}, {"b:focus(false)", 6, App}}));
  heard.clear();
  app().focus(true);
  step();
  EXPECT_EQ(heard, (std::vector<Heard>{{"a:focus(true)", 7, App}, {"b:focus(true)", 7, App}}));
}

TEST_F(PlatformTest, OpenUrlAcceptsOnlyWebAndMailSchemes) {
  std::vector<std::vector<std::string>> spawned;
  Application::setUrlSpawner([&](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return true;
  });
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.com/store?id=1&x=2", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:help@example.com?subject=Hi", true},
      {"https://example.com/a;rm -rf ~", false},  // a space: not a URL
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"https:example.com", false},
      {"mailto:", false},
      {"", false},
      {"https://example.com/\nsecond", false},
      {"-https://example.com", false},
      // Refused URLs are not written to the log: their queries and addresses may carry secrets.
      {"https://example.com/a b?token=SECRET", false},
      {"ftp://user:SECRET@example.com/x", false},
      {"mailto:SECRET", true},
      {"javascript:SECRET", false},
      {"https://example.com/\nSECRET", false},
  };
  std::vector<std::string> accepted;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    spawned.clear();
    EXPECT_EQ(Application::openUrl(c.url), c.accepted);
    EXPECT_FALSE(log().contains("SECRET"));
    if (c.accepted) {
      accepted.push_back(c.url);
      EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
    } else {
      EXPECT_TRUE(spawned.empty());
      EXPECT_EQ(log().expect(LogLevel::Error, "openUrl refused"), 1);
      log().clear();
    }
  }
  EXPECT_EQ(urls().opened(), accepted);

  // Without an injected spawner a test run only records.
  Application::setUrlSpawner({});
  urls().clear();
  EXPECT_TRUE(Application::openUrl("https://example.com/help"));
  EXPECT_EQ(urls().opened(), (std::vector<std::string>{"https://example.com/help"}));
}

TEST_F(PlatformTest, ScreenChangesApplyAtTheNextFrame) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_FLOAT_EQ(Screen::dpi(), 440);
  Rect full = Screen::safeArea();
  EXPECT_EQ(full.width, 1080);
  EXPECT_EQ(full.height, 1920);

  // Before the first frame a change is start-up configuration.
  Screen::setSafeArea(Rect(0, 100, 1080, 1700));
  EXPECT_EQ(Screen::safeArea().y, 100);
  step();

  Screen::setOrientation(ScreenOrientation::LandscapeLeft);
  Screen::setDpi(320);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  step();
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_TRUE(Screen::isLandscape());
  EXPECT_FLOAT_EQ(Screen::dpi(), 320);
  Rect r = Screen::safeArea();
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.width, 1700);
  EXPECT_EQ(r.height, 1080);

  // A change made during a frame is seen from the next one.
  struct Resizer : Behaviour {
    int widthAfterSet = 0;

   protected:
    void update() override {
      if (Engine::current().frameCount() != 3) return;
      Screen::setOrientation(ScreenOrientation::Portrait);
      Screen::setResolution(720, 1280);
      widthAfterSet = Screen::width();
    }
  };
  Resizer& rs = SceneObject::create("R")->addComponent<Resizer>();
  step();
  EXPECT_EQ(rs.widthAfterSet, 1920);
  EXPECT_EQ(Screen::width(), 1920);
  step();
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);

  Screen::setResolution(0, 10);
  EXPECT_EQ(log().expect(LogLevel::Error, "is not a screen size"), 1);

  EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
  Screen::setSleepTimeout(Screen::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
}

TEST_F(PlatformTest, ApplicationAndSystemFacts) {
  EXPECT_EQ(Application::platform(), Platform::Desktop);
  EXPECT_FALSE(Application::isIPhone());
  EXPECT_FALSE(Application::isAndroid());
  EXPECT_FALSE(Application::isEditor());
  EXPECT_FALSE(Haptics::isSupported());
  Application::setPlatform(Platform::Android);
  EXPECT_TRUE(Application::isAndroid());
  EXPECT_TRUE(Haptics::isSupported());

  EXPECT_EQ(Application::targetFrameRate(), 60);
  Application::setTargetFrameRate(30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  Application::setProductInfo("Demo", "com.example.demo", "2.1.0");
  EXPECT_EQ(Application::productName(), "Demo");
  EXPECT_EQ(Application::identifier(), "com.example.demo");
  EXPECT_EQ(Application::version(), "2.1.0");
  EXPECT_EQ(Application::persistentDataPath(), engine().config().persistentDataPath);
  EXPECT_EQ(Application::streamingAssetsPath(), engine().config().assetsPath + "/streaming");

  EXPECT_EQ(SystemInfo::processorCount(), 8);
  EXPECT_EQ(SystemInfo::processorFrequencyMHz(), 2400);
  EXPECT_EQ(SystemInfo::deviceModel(), "Desktop");

  EXPECT_FALSE(engine().quitRequested());
  Application::quit();
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(PlatformTest, HapticsRecordEveryCallWithItsFrame) {
  Haptics::impact(ImpactStyle::Light);
  stepFrames(2);
  Haptics::impact(ImpactStyle::Heavy);
  Haptics::continuous(0.5f, 0.25f, 1.5f);
  using K = HapticCall::Kind;
  std::vector<HapticCall> expected{{K::Impact, ImpactStyle::Light, 0, 0, 0, 0},
                                   {K::Impact, ImpactStyle::Heavy, 0, 0, 0, 2},
                                   {K::Continuous, ImpactStyle::Light, 0.5f, 0.25f, 1.5f, 2}};
  EXPECT_EQ(haptics().calls(), expected);
  haptics().clear();
  EXPECT_TRUE(haptics().calls().empty());
}

TEST_F(PlatformTest, HapticsSwitchedOffPlayNothingUntilSwitchedOnAgain) {
  EXPECT_TRUE(Haptics::isEnabled()) << "on when the engine starts";
  Haptics::setEnabled(false);
  Haptics::impact(ImpactStyle::Medium);
  Haptics::continuous(0.9f, 0.9f, 1);
  EXPECT_FALSE(Haptics::isEnabled());
  EXPECT_TRUE(haptics().calls().empty());
  Haptics::setEnabled(true);
  Haptics::impact(ImpactStyle::Medium);
  ASSERT_EQ(haptics().calls().size(), 1u);
  EXPECT_EQ(haptics().calls()[0].style, ImpactStyle::Medium);
}

}  // namespace
