// The analytics logger: each event as one call on the service's class, as the desktop stand-in
// receives it.
#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/InitScript.h"
#include "engine/testing/Fixture.h"
#include "native/DesktopSdk.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsLogger.h"
#include "platform/Texts.h"

namespace {

using game::AnalyticsLogger;
using game::AnalyticsProgressionStatus;

class AnalyticsLoggerTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    sim = &native::DesktopSdk::install();
  }
  native::DesktopSdk* sim = nullptr;
};

TEST_F(AnalyticsLoggerTest, EachEventIsOneCall) {
  struct Case {
    const char* name;
    std::function<void()> log;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"shown ad", [] { AnalyticsLogger::logEventShowAd("Kto", "Rewarded"); }, "addDesignEvent ad_show:Kto:Rewarded"},
      // the network is not part of the id: two networks failing alike give one id
      {"load failed", [] { AnalyticsLogger::logEventLoadAdFailed("Kto", "Interstitial", "no fill"); },
       "addDesignEvent ad_load_failed:Interstitial:no fill"},
      {"load failed elsewhere", [] { AnalyticsLogger::logEventLoadAdFailed("Rsn", "Interstitial", "no fill"); },
       "addDesignEvent ad_load_failed:Interstitial:no fill"},
      {"design parts", [] { AnalyticsLogger::logNewDesignEvent({"a", "1", ""}); }, "addDesignEvent a:1:"},
      {"requested", [] { AnalyticsLogger::logEventRequestWatchRewardedAd("shop_free"); },
       "addAdEvent Request RewardedVideo kelvane shop_free"},
      {"watched", [] { AnalyticsLogger::logEventWatchRewardedAdSuccess("shop_free"); },
       "addAdEvent RewardReceived RewardedVideo kelvane shop_free"},
      // a score only above 0, truncated
      {"no score at 0", [] { AnalyticsLogger::logEventProgressionStatus(AnalyticsProgressionStatus::Start, "stage", "1", "2", 0); },
       "addProgressionEvent Start stage 1 2"},
      {"score 2.9", [] { AnalyticsLogger::logEventProgressionStatus(AnalyticsProgressionStatus::Complete, "stage", "1", "2", 2.9f); },
       "addProgressionEvent Complete stage 1 2 2"},
      {"no score for NaN", [] { AnalyticsLogger::logEventProgressionStatus(AnalyticsProgressionStatus::Fail, "s", "", "", NAN); },
       "addProgressionEvent Fail s  "},
      // past the int range: the largest int, not an overflowing conversion
      {"huge score", [] { AnalyticsLogger::logEventProgressionStatus(AnalyticsProgressionStatus::Fail, "s", "", "", 1e20f); },
       "addProgressionEvent Fail s   2147483647"},
      {"spent 5", [] { AnalyticsLogger::logEventResourceFlowType("gold", -5, "shop", "item"); }, "addResourceEvent Sink gold 5 shop item"},
      {"zero is a sink", [] { AnalyticsLogger::logEventResourceFlowType("gold", 0, "shop", "item"); }, "addResourceEvent Sink gold 0 shop item"},
      {"earned 7", [] { AnalyticsLogger::logEventResourceFlowType("gold", 7, "quest", "q1"); }, "addResourceEvent Source gold 7 quest q1"},
      // the lowest int spends its true size
      {"lowest int", [] { AnalyticsLogger::logEventResourceFlowType("gold", INT_MIN, "t", "i"); },
       "addResourceEvent Sink gold 2147483648 t i"},
      {"source", [] { AnalyticsLogger::logEventResourceFlowTypeSource("gem", 3, "t", "i"); }, "addResourceEvent Source gem 3 t i"},
      {"sink", [] { AnalyticsLogger::logEventResourceFlowTypeSink("gem", 3, "t", "i"); }, "addResourceEvent Sink gem 3 t i"},
  };
  for (const Case& c : cases) {
    sim->analytics().clear();
    c.log();
    EXPECT_EQ(sim->analytics().lines(), std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST_F(AnalyticsLoggerTest, TheStartUpTableStartsTheServiceSecondAndTheAdsLate) {
  const game::StartupTable table = game::StartupTable::game();
  ASSERT_EQ(table.thirdParties.size(), 2u);
  EXPECT_EQ(table.thirdParties[1].first, game::Texts::analyticsStartName);
  game::InitScript::instance();
  step();
  EXPECT_FALSE(sim->analytics().initialized());
  step();  // the second outside service, in the second frame
  EXPECT_TRUE(sim->analytics().initialized());
  // The ad start, scheduled in the late phase (frame 1), sets the formats up 0.2 s later.
  EXPECT_TRUE(stepUntil([] { return game::AdManager::instance()->adapter(game::AdFormat::Rewarded) != nullptr; }, 12));
}

}  // namespace
