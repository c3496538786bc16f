// The static helpers: the ad gate, the rating rule on the wall clock, the high scores, haptics
// under the vibration setting, typed JSON text and the row-column pair.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "data/AdsFree.h"
#include "data/GameSettings.h"
#include "data/PrefKeyMap.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/testing/HapticsRecorder.h"
#include "engine/testing/ManualWallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "native/DesktopSdk.h"
#include "ui/AdHelper.h"
#include "ui/HighScoreHelper.h"
#include "ui/JsonHelper.h"
#include "ui/OnlineParamPair.h"
#include "ui/PairRowCol.h"
#include "ui/RatingHelper.h"
#include "ui/Texts.h"
#include "ui/Toast.h"
#include "ui/VibrationHelper.h"

namespace uitest {
namespace {

namespace Texts = game::Texts;

// Adds two things around each test: the desktop SDK is installed after the base set-up, and every
// saved key is checked against the key map at the end. A helper that starts to save under a new
// key therefore fails here until the map knows that key.
class Helpers : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    native::DesktopSdk::install();  // the ad requests reach analytics
  }
  void TearDown() override {
    // The check runs before the base tear-down, while the keys are still there, and reports every
    // stray key rather than stopping at the first.
    for (const std::string& key : storedPrefKeys())
      EXPECT_NE(game::PrefKeyMap::find(key), nullptr) << "saved key '" << key << "' is no form of the key map";
    UiFixture::TearDown();
  }
  /// A restart of the app: what is saved survives, the process state does not.
  void restart() {
    engine::Prefs::reopen();
    // Helpers that hold their values in statics start empty after this. RatingHelper needs its
    // init call again, while the ad-free flag and the high scores are read back without one.
    engine::StaticRegistry::resetAll();
  }
};

TEST_F(Helpers, TheRewardedAdGate) {
  // The shown-ad rows run over the ad manager and the desktop SDK (the platform tests); here the
  // gate itself, with no ad manager in the scene.
  struct Case {
    const char* name;
    bool adsFree;
    std::vector<std::string> calls;  // the callbacks that ran, within the call
    bool toast;
  };
  const Case cases[] = {
      // An ad-free player is paid at once and never sees an ad or a toast.
      {"ad-free", true, {"success"}, false},
      // No ad ready: the toast, and no callback at all, so the screen must not wait.
      {"no ad ready", false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::setAdsFree(c.adsFree);
    std::vector<std::string> calls;
    game::AdHelper::showRewardedVideoValidated(
        "ItemTest", [&] { calls.push_back("success"); }, [&] { calls.push_back("failed"); });
    // No frame is stepped before this check, so the reward callback of an ad-free player runs
    // inside the call itself.
    EXPECT_EQ(calls, c.calls);
    engine::Ref<game::Toast> toast = canvas->toast;
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->object().activeSelf(), c.toast);
    if (!c.toast) continue;
    EXPECT_EQ(toast->textMessage->text(), Texts::adNotReadyToast);
    // The fade-in takes 0.5 s and the toast then stays for 1.5 s, so this stops 0.1 s before it
    // begins to fade.
    stepSeconds(0.5f + 1.4f);
    EXPECT_FLOAT_EQ(toast->group->alpha(), 1) << "up for 1.5 s after its fade-in";
    // The remaining 0.1 s, the fade-out of 0.3 s and a small margin.
    stepSeconds(0.1f + 0.3f + 0.05f);
    EXPECT_FALSE(toast->object().activeSelf());
    stepSeconds(5);
    EXPECT_TRUE(calls.empty()) << "no late callback either";
  }
}

TEST_F(Helpers, InterstitialsAndTheRemoveAdCheckFinishAtOnce) {
  for (bool adsFree : {false, true}) {
    game::setAdsFree(adsFree);
    int finished = 0;
    game::AdHelper::showInterstitialAdValidated([&] { ++finished; });
    game::AdHelper::checkForShowingPopupRemoveAd([&] { ++finished; });
    // Each call runs its callback once before it returns, with or without an ad. A screen can
    // therefore put its next step in the callback and will not get stuck.
    EXPECT_EQ(finished, 2) << (adsFree ? "ad-free" : "no ad ready");
  }
  // An empty callback must be accepted by both. The loop above ends with the ad-free flag on, so
  // this covers that case.
  game::AdHelper::showInterstitialAdValidated({});
  game::AdHelper::checkForShowingPopupRemoveAd({});
}

TEST_F(Helpers, TheAdFreeFlagSurvivesARestart) {
  EXPECT_FALSE(game::isAdsFree());
  game::setAdsFree(true);
  restart();
  EXPECT_TRUE(game::isAdsFree());
}

TEST_F(Helpers, RatingIsAskedAtMostOnceADayOfTheMonthAndNeverOnceRated) {
  // With the clock frozen, time moves only by the set calls, so the rows right at midnight are
  // exact.
  wallClock().freeze();
  wallClock().set("2030-01-05 09:00:00");
  game::RatingHelper::init();
  EXPECT_TRUE(game::RatingHelper::canRequestRating()) << "never asked";
  game::RatingHelper::setDayRequestRating();
  struct Step {
    const char* at;
    bool can;
  };
  // The stored day is 5. On 6 January the days differ and asking is allowed; on 5 February they
  // are equal again, so it is refused although a month has passed.
  const Step steps[] = {
      {"2030-01-05 23:59:59", false},  // the rest of that day
      {"2030-01-06 00:00:00", true},   // the next day
      {"2030-02-05 12:00:00", false},  // only the day of the month is compared
  };
  for (const Step& s : steps) {
    wallClock().set(s.at);
    EXPECT_EQ(game::RatingHelper::canRequestRating(), s.can) << s.at;
  }
  restart();
  // The limit holds only once init has loaded the saved values. Asking before it would let the
  // player be asked again on the same day.
  EXPECT_TRUE(game::RatingHelper::canRequestRating()) << "before init both values start empty";
  game::RatingHelper::init();
  EXPECT_FALSE(game::RatingHelper::canRequestRating()) << "the saved day came back";
  EXPECT_EQ(game::RatingHelper::lastDayRequestRating(), 5);

  // The day is 6 and the stored one 5, so the day rule alone would allow asking. Only the rated
  // flag can explain the refusal below.
  wallClock().set("2030-02-06 12:00:00");
  game::RatingHelper::setRated();
  EXPECT_FALSE(game::RatingHelper::canRequestRating());
  restart();
  game::RatingHelper::init();
  EXPECT_TRUE(game::RatingHelper::alreadyRated()) << "rated is flushed at once and read back";
  wallClock().set("2030-03-09 12:00:00");
  EXPECT_FALSE(game::RatingHelper::canRequestRating());
}

TEST_F(Helpers, HighScoresKeepTheBestAndTheStreak) {
  using namespace game::HighScoreHelper;
  EXPECT_EQ(getBestCrossedRoundParty1(), 0);
  checkToSetBestCrossedRoundParty1(7);
  // The caller may report every round it reaches, since the comparison with the best happens
  // inside the helper.
  checkToSetBestCrossedRoundParty1(3);
  EXPECT_EQ(getBestCrossedRoundParty1(), 7) << "a lower round never replaces the best";
  EXPECT_EQ(increaseWinningStreakPvp(), 1);
  EXPECT_EQ(increaseWinningStreakPvp(), 2);
  restart();
  EXPECT_EQ(getBestCrossedRoundParty1(), 7);
  EXPECT_EQ(getWinningStreakPvp(), 2);
  resetWinningStreakPvp();
  // A missing key reads as 0, so after a reset the streak looks the same as before the first win.
  EXPECT_FALSE(engine::Prefs::hasKey(Texts::highScoreWinningStreakPvpKey)) << "the key is deleted";
  EXPECT_EQ(getWinningStreakPvp(), 0);
}

TEST_F(Helpers, HapticsFollowTheVibrationSetting) {
  using Kind = engine::HapticCall::Kind;
  auto play = [] {
    game::VibrationHelper::vibrateLight();
    game::VibrationHelper::vibrateMedium();
    game::VibrationHelper::vibrateHeavy();
    game::VibrationHelper::vibrateContinousHeavy(2);
  };
  play();
  EXPECT_TRUE(haptics().calls().empty()) << "vibration is off until the player turns it on";
  game::GameSettings::setVibration(true);
  EXPECT_TRUE(engine::Haptics::isEnabled());
  // The platform decides how the long rumble is played, so it is set before the calls. On this one
  // it goes out as a continuous effect with the requested length.
  engine::Application::setPlatform(engine::Platform::Android);
  play();
  // One call for each helper, in the order of the lambda, so index 2 is the heavy impact and index
  // 3 the rumble.
  ASSERT_EQ(haptics().calls().size(), 4u);
  EXPECT_EQ(haptics().calls()[2].style, engine::ImpactStyle::Heavy);
  const engine::HapticCall& rumble = haptics().calls()[3];
  EXPECT_EQ(rumble.kind, Kind::Continuous);
  EXPECT_FLOAT_EQ(rumble.intensity, 0.9f);
  EXPECT_FLOAT_EQ(rumble.sharpness, 0.9f);
  EXPECT_FLOAT_EQ(rumble.seconds, 2);
  haptics().clear();
  engine::Application::setPlatform(engine::Platform::Desktop);
  game::VibrationHelper::vibrateContinousHeavy(2);
  ASSERT_EQ(haptics().calls().size(), 1u);
  EXPECT_EQ(haptics().calls()[0].kind, Kind::Impact) << "a heavy impact where no continuous haptics exist";
  haptics().clear();
  game::GameSettings::setVibration(false);
  EXPECT_FALSE(engine::Haptics::isEnabled()) << "the setting switches the service off as a whole";
}

TEST_F(Helpers, JsonTextOfRecordsAndItsFailures) {
  game::OnlineParamPair pair{"remote_a", "1"};
  // The text depends on the names of the record's fields, so renaming one would make text written
  // earlier unreadable.
  const std::string text = game::JsonHelper::encode(pair);
  EXPECT_EQ(text, R"({"key":"remote_a","value":"1"})") << "keys are the field names";
  EXPECT_EQ(game::JsonHelper::decode<game::OnlineParamPair>(text), pair);
  EXPECT_EQ(game::JsonHelper::decode<std::vector<game::OnlineParamPair>>("[" + text + "]").size(), 1u);

  struct Case {
    const char* name;
    const char* raw;
  };
  // The first text breaks off before its value; the second is valid JSON but has a number where
  // the record holds a string. Both must fail in the same way.
  const Case bad[] = {
      {"not JSON", "{\"key\":"},
      {"a field of another kind", R"({"key":5})"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    // Asking for an optional lets the caller tell a failed read from a record with empty fields.
    EXPECT_EQ(game::JsonHelper::decode<std::optional<game::OnlineParamPair>>(c.raw), std::nullopt)
        << "an object that cannot be read is none";
    EXPECT_EQ(log().expect(engine::LogLevel::Error, "JsonHelper: cannot read a"), 1) << "one line per failure";
    // Cleared so that the next row again counts exactly one line.
    log().clear();
  }
  // A plain number has no such empty state, so a failed read looks like a real 0 and only the log
  // tells them apart.
  EXPECT_EQ(game::JsonHelper::decode<int>("twelve"), 0) << "numbers default to zero";
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "cannot read a int"), 1);
}

TEST_F(Helpers, PairRowColFromAMatrixIndex) {
  // The row is index / row length and the column is the remainder: 7 / 3 = 2 and 7 % 3 = 1.
  EXPECT_EQ(game::PairRowCol::fromMatrixIndex(7, 3), game::PairRowCol(2, 1));
  EXPECT_EQ(game::PairRowCol::fromMatrixIndex(2, 3), game::PairRowCol(0, 2));
  game::PairRowCol p;
  EXPECT_EQ(p.set(4, 5).set(1, 9).toString(), "(1, 9)") << "set chains on the same pair";
  // A row length of 0 would mean dividing by zero, so the result is the default pair and one error
  // is logged.
  EXPECT_EQ(game::PairRowCol::fromMatrixIndex(7, 0), game::PairRowCol()) << "no row length: no cell";
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "PairRowCol"), 1);
}

}  // namespace
}  // namespace uitest
