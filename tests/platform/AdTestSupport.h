#pragma once
// The ad manager running on the desktop SDK: the start-up host, a pausing tracker in the scene and
// a timeline of what the caller sees, each entry "+N what" with N the frames since mark().
#include <functional>
#include <string>
#include <vector>

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "core/InitScript.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/EnumNames.h"
#include "platform/AdManager.h"
#include "platform/AdTypes.h"
#include "platform/SdkTestSupport.h"
#include "ui/IngamePausingTracker.h"

namespace ad_test {

using game::AdFormat;
using game::AdManager;
using game::IngamePausingSource;
using native::AdOutcome;
using native::DesktopSdk;
using Timeline = std::vector<std::string>;

class AdFixture : public sdk_test::SdkFixture {
 protected:
  struct Heard : game::IEventListener<game::AdActionEvent> {
    std::function<void(game::AdActionEvent)> on;
    void onEvent(game::AdActionEvent e) override { on(e); }
  };

  void SetUp() override {
    SdkFixture::SetUp();
    game::InitScript::overrideStartupTable({});
    game::InitScript::instance();
    tracker = &engine::SceneObject::create("Tracker")->addComponent<game::IngamePausingTracker>();
    heard.on = [this](game::AdActionEvent e) {
      note((e.adAction == game::AdActionEvent::AdAction::Show ? "Show " : "Hide ") + engine::enumName(e.adFormat));
    };
    game::EventBus::addListener<game::AdActionEvent>(heard);
    start();
  }
  void TearDown() override {
    game::EventBus::removeListener<game::AdActionEvent>(heard);
    SdkFixture::TearDown();
  }

  AdManager& manager() { return *AdManager::instance(); }
  /// startupInit, then the frames until both formats are set up.
  void startAds() {
    manager().startupInit();
    ASSERT_TRUE(stepUntil([this] { return manager().adapter(AdFormat::Rewarded) != nullptr; }, 60));
  }

  void mark() {
    base = engine::Time::frameCount();
    timeline.clear();
  }
  void note(const std::string& what) {
    timeline.push_back("+" + std::to_string(engine::Time::frameCount() - base) + " " + what);
  }
  /// Notes a change of the pausing source since the last look.
  void lookAtSource() {
    IngamePausingSource now = tracker->pausingSource();
    if (now == source) return;
    source = now;
    note(now == IngamePausingSource::None ? "source None" : "source Ad");
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      step();
      lookAtSource();
    }
  }

  AdManager::ResultCallback onResult() {
    return [this](bool ok) { note(ok ? "result true" : "result false"); };
  }
  AdManager::FinishCallback onFinish() {
    return [this] { note("finished"); };
  }
  void showRewarded() {
    AdManager::showRewardedVideo(onResult());
    lookAtSource();
  }
  void showInterstitial() {
    AdManager::showInterstitialAd(onFinish());
    lookAtSource();
  }

  game::IngamePausingTracker* tracker = nullptr;
  Heard heard;
  std::int64_t base = 0;
  Timeline timeline;
  IngamePausingSource source = IngamePausingSource::None;
};

}  // namespace ad_test
