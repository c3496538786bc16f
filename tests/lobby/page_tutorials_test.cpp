// The build, hero and relic page tutorials, started by hand as the start-up queue would start
// them: what each step's end does, and the relic tutorial's craft with and without diamonds.
#include <gtest/gtest.h>

#include <string>

#include "data/Currencies.h"
#include "engine/io/Prefs.h"
#include "data/StageProgressData.h"
#include "lobby/RelicFixture.h"
#include "meta/PageTutorials.h"
#include "meta/SummonRelicMeta.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"

namespace {

using namespace game;
using game::testing::RelicFixture;

class PageTutorialsTest : public RelicFixture {
 protected:
  // The lambda writes to a local captured by reference, so the director is there to return only if
  // checkToShow calls back before it returns. A refused step fails the expectation and returns an
  // empty Ref, which endStep then reports.
  engine::Ref<TutorialDirector> start(TutorialStep step) {
    engine::Ref<TutorialDirector> director;
    EXPECT_TRUE(TutorialStepTracker::checkToShow(step, 0, nullptr, [&](TutorialDirector& d) { director = engine::Ref<TutorialDirector>(d); }));
    stepSeconds(1);
    return director;
  }
  /// Ends the step on screen as a tap would, and lets the page move.
  void endStep(const engine::Ref<TutorialDirector>& director) {
    // A fatal assertion leaves only this helper, not the test that called it, so the test goes on
    // with its next line.
    ASSERT_TRUE(director);
    director->checkToShowNextTut();
    stepSeconds(1);
  }
};

TEST_F(PageTutorialsTest, EachStepsEndMovesThePagerOnlyAtStepZeroAndOnlyToAnOpenPage) {
  struct Case {
    const char* name;
    TutorialStep tutorial;
    int reached;
    int ended;     // steps ended, from 0
    // Also the page expected after the first end, so a row with two ends says that the second one
    // moved nothing.
    int pageAfter; // the pager's page after the last one ended
  };
  // The first two rows differ only in the stage reached: at 1 the pager stays on the world page,
  // at 2 it goes to the build page.
  const Case cases[] = {
      {"build page still locked", TutorialStep::PageBuild, 1, 1, LobbyMainPanel::PAGE_WORLD_INDEX},
      {"build page open", TutorialStep::PageBuild, 2, 1, LobbyMainPanel::PAGE_BUILD_INDEX},
      {"build step 1 does nothing", TutorialStep::PageBuild, 2, 2, LobbyMainPanel::PAGE_BUILD_INDEX},
      {"hero page", TutorialStep::PageHero, 1, 1, LobbyMainPanel::PAGE_HERO_INDEX},
      {"hero step 1 does nothing", TutorialStep::PageHero, 1, 2, LobbyMainPanel::PAGE_HERO_INDEX},
      {"relic page", TutorialStep::PageRelic, 1, 1, LobbyMainPanel::PAGE_RELIC_INDEX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to the world page first, so a page seen later was reached by this row's own steps.
    pager->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
    StageProgressData::setReached(c.reached);
    // Build and hero appear in more than one row, so the done key goes before each start; a mark
    // left by an earlier row could keep the tutorial from showing.
    engine::Prefs::deleteKey(TutorialStepTracker::doneKey(c.tutorial));
    engine::Ref<TutorialDirector> director = start(c.tutorial);
    for (int i = 0; i < c.ended; ++i) {
      endStep(director);
      if (i == 0) {
        EXPECT_EQ(pager->currentPageIndex(), c.pageAfter);
      }
    }
    EXPECT_EQ(pager->currentPageIndex(), c.pageAfter);
    // A row may stop midway through its tutorial; a director still alive is skipped so that the
    // next row does not start over it.
    if (director) director->skipTutorial();
    stepSeconds(1);
  }
}

TEST_F(PageTutorialsTest, TheRelicStepCraftsForDiamondsAndGoesOnWhenTheRewardCloses) {
  SummonRelicMeta* meta = SummonRelicMeta::instance();
  // Fixes the crafted relic to 25, the id whose ownership is checked at the end.
  meta->testCraftRelic = true;
  meta->id = 25;
  engine::Ref<TutorialDirector> director = start(TutorialStep::PageRelic);
  endStep(director);
  ASSERT_EQ(pager->currentPageIndex(), LobbyMainPanel::PAGE_RELIC_INDEX);
  // The first end only turned the page; this second one crafts, and the trace covers it alone.
  const std::string trace = traced([&] { endStep(director); });
  EXPECT_EQ(countOf(trace, "\"relic.craft\""), 1);
  // One craft at 100 diamonds uses up the whole balance.
  EXPECT_EQ(DiamondResource::value(), 0);
  ASSERT_NE(rewardPopup(), nullptr);
  ASSERT_TRUE(director);
  EXPECT_EQ(director->currentIndex, 2) << "the last step shows over the popup";
  stepSeconds(2);
  EXPECT_TRUE(director) << "the step waits for the popup";
  closeReward();
  stepSeconds(1);
  EXPECT_FALSE(director) << "the popup's close ended the last step, and with it the tutorial";
  EXPECT_TRUE(RelicProgressData::level().isOwned(25));
}

TEST_F(PageTutorialsTest, WithoutDiamondsTheRelicStepCraftsNothingAndWaits) {
  // update takes a difference, so this sets the balance to 99 whatever it was, one short of a
  // craft.
  DiamondResource::update(99 - DiamondResource::value(), true, true);
  engine::Ref<TutorialDirector> director = start(TutorialStep::PageRelic);
  endStep(director);
  // Emptied just before the craft step ends, so the text read below can only come from that step.
  clearToast();
  const std::string trace = traced([&] { endStep(director); });
  EXPECT_EQ(countOf(trace, "\"relic.craft\""), 0);
  EXPECT_FALSE(toastText().empty()) << "the currency's not-enough toast";
  EXPECT_EQ(DiamondResource::value(), 99);
  EXPECT_EQ(rewardPopup(), nullptr);
  stepSeconds(3);
  ASSERT_TRUE(director) << "nothing but a tap moves it on";
  // Two ends took the index from 0 to 2: the refused craft still counts as an ended step.
  EXPECT_EQ(director->currentIndex, 2);
}

}  // namespace
