// The daily popups' looks (every text and button keeps the legible minimum) and the trace line of
// each claim.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/AdsFree.h"
#include "meta/DailyFixture.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupOnlineReward.h"
#include "meta/PopupPatrolReward.h"
#include "meta/PopupRewardPack.h"
#include "ui/Widgets.h"

namespace {

using namespace game;

// Opens each daily popup through the shared fixture and closes it again, so that one popup's state
// does not reach the next check.
class DailyScreensTest : public game::testing::DailyFixture {
 protected:
  template <class T>
  void expectOpens(const char* what) {
    SCOPED_TRACE(what);
    T* popup = open<T>();
    ASSERT_TRUE(popup);
    stepSeconds(0.4f);  // opened: the open animation no longer scales it
    // Compared with an empty list instead of testing for emptiness, so a failure prints the
    // entries that are too small.
    EXPECT_EQ(Widgets::tooSmall(popup->object()), std::vector<std::string>{});
    closeAll();
  }
};

TEST_F(DailyScreensTest, EveryDailyPopupKeepsItsTextsAndButtonsLegible) {
  expectOpens<PopupDailyReward>("daily login");
  expectOpens<PopupOnlineReward>("online time");
  expectOpens<PopupOfflineReward>("patrol");
  expectOpens<PopupPatrolReward>("spare patrol");
  expectOpens<PopupDailyTreasureHammer>("daily hammers");
  expectOpens<PopupRewardPack>("reward pack");
}

TEST_F(DailyScreensTest, EveryClaimLeavesItsTraceLine) {
  // The process id in the name keeps test processes running side by side from writing to one file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_daily_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  open<PopupDailyReward>()->onClickButtonGet();
  closeAll();
  // Six minutes online make exactly one row claimable, hence "rows":1 below.
  setOnlineTime(6 * 60);
  open<PopupOnlineReward>()->claimAllRewards();
  closeAll();
  // Steps already waiting are cleared first, so the 3 * 1800 seconds that follow give exactly the
  // three steps in the trace.
  TimedRewardScheduler::clearRemainingReward(TimedRewardId::OfflineReward);
  wallClock().advanceSeconds(3 * 1800);
  open<PopupOfflineReward>()->onClickClaim();
  closeAll();
  open<PopupDailyTreasureHammer>()->onClickButtonDaily();
  closeAll();
  // With ads turned off for the player, the pack's ad claim grants without an ad answer being
  // queued.
  setAdsFree(true);
  open<PopupRewardPack>()->onClickClaimAds();
  closeAll();
  // The trace is closed before it is read, so that its last lines are in the file.
  engine::trace::close();
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  std::remove(path.c_str());
  const std::string text = all.str();
  // Fragments are looked for, not whole lines, so other fields of a trace line may change freely.
  for (const char* line : {R"("kind":"daily.claim","day":1,"factor":1)", R"("kind":"online.claim","rows":1)",
                           R"("kind":"offline.claim","steps":3)", R"("kind":"hammer.claim","left":1)",
                           R"("kind":"pack.claim")"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
