// The story: page by page with the text revealed letter by letter, the start button after the
// last page, the back key ignored, and the start entering the first stage once.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSession.h"
#include "core/SceneTransition.h"
#include "data/QuestData.h"
#include "data/StageProgressData.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/PopupStory.h"

namespace {

using namespace game;

class Story : public metatest::MetaFixture {
 protected:
  // Two frames let the popup start its first page, so the caller finds the reveal already running.
  PopupStory* open() {
    PopupStory* story = canvas->showPopup<PopupStory>().get();
    stepFrames(2);
    return story;
  }
};

// A null pointer counts as inactive, and so does a component under an inactive parent, which means
// that a hidden page hides its button here as well.
bool active(const engine::Component* c) { return c && c->object().activeInHierarchy(); }

TEST_F(Story, ThreePagesThenTheStartButton) {
  PopupStory* story = open();
  ASSERT_NE(story, nullptr);
  ASSERT_EQ(story->listUiStory.size(), 3u);
  UiStory& first = *story->listUiStory[0];
  EXPECT_TRUE(active(&first));
  EXPECT_FALSE(active(story->buttonStart.get()));
  EXPECT_TRUE(first.text->isRevealing()) << "the text reveals letter by letter";
  EXPECT_FALSE(active(first.buttonNext.get())) << "the next button waits for the text";
  stepSeconds(10);
  EXPECT_FALSE(first.text->isRevealing());
  EXPECT_TRUE(active(first.buttonNext.get())) << "shown once the reveal ends";
  EXPECT_FLOAT_EQ(first.canvasGroup->alpha(), 1.f);

  story->onClickButtonNextStory();
  UiStory& second = *story->listUiStory[1];
  EXPECT_EQ(story->pageIndex(), 1);
  EXPECT_TRUE(active(&second));
  // The page needs to have begun its reveal before a skip has something to cut short.
  stepFrames(2);
  second.skipTextAnimation();
  EXPECT_EQ(second.text->visibleCharacterCount(), second.text->characterCount()) << "a skip shows it all";
  EXPECT_TRUE(active(second.buttonNext.get()));
  stepSeconds(1);
  EXPECT_FLOAT_EQ(first.canvasGroup->alpha(), 0.f) << "the former page faded out";
  // Transparency alone does not stop a page from catching taps, so the former page must also give
  // up its raycasts to the current one.
  EXPECT_FALSE(first.canvasGroup->blocksRaycasts());

  // With three pages the first press leads to the second, this one to the third, and the start
  // button comes only with a press on the last page.
  story->onClickButtonNextStory();
  EXPECT_FALSE(active(story->buttonStart.get()));
  story->onClickButtonNextStory();  // the third press
  EXPECT_TRUE(active(story->buttonStart.get()));
  stepSeconds(1);
  EXPECT_FLOAT_EQ(story->listUiStory[2]->canvasGroup->alpha(), 0.f) << "the last page hidden";
}

TEST_F(Story, TheBackKeyLeavesStoryAndGameOverOpen) {
  PopupStory* story = open();
  ASSERT_NE(story, nullptr);
  EXPECT_FALSE(story->onBackPress());
  PopupGameOver* over = canvas->showPopup<PopupGameOver>().get();
  ASSERT_NE(over, nullptr);
  EXPECT_FALSE(over->onBackPress());
  stepFrames(5);
  EXPECT_TRUE(story->object().activeInHierarchy());
  EXPECT_TRUE(over->object().activeInHierarchy());
}

TEST_F(Story, StartEntersTheFirstStageOnce) {
  // Registers an empty battle scene so that the transition has a target to load.
  engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_BATTLE), [](engine::Scene&) {});
  auto playsLeft = [] { return QuestData::getRewardSnapshot(TimedRewardId::QdPlayStage1).availableCount; };
  const int before = playsLeft();
  PopupStory* story = open();
  ASSERT_NE(story, nullptr);
  for (int i = 0; i < 3; ++i) story->onClickButtonNextStory();
  story->onClickButtonStart();
  story->onClickButtonStart();  // the second tap of the same frame
  EXPECT_EQ(BattleSession::stageInfo(), StageProgressData::getStageInfo(0));
  EXPECT_EQ(playsLeft(), before - 1) << "entered once";
  // The second tap must be dropped before it gets as far as that message.
  EXPECT_EQ(log().count(engine::LogLevel::Info, "already entering"), 0);
}

}  // namespace

#include "engine/core/Log.h"
#include "meta/PopupRhythm.h"
#include "ui/ItemNode.h"

namespace {

using namespace game;

TEST_F(Story, TheRhythmTakesSixPointsAPressAndSweepsTheLineOnce) {
  PopupRhythm* rhythm = canvas->showPopup<PopupRhythm>().get();
  ASSERT_NE(rhythm, nullptr);
  ASSERT_GE(rhythm->listPointInHand.size(), 6u) << "the template holds at least six points";
  // The copy keeps hold of the points, because the popup removes them from its own list when they
  // are taken.
  std::vector<engine::Ref<engine::SceneObject>> all = rhythm->listPointInHand;
  const std::size_t points = all.size();
  rhythm->onClickStart();
  EXPECT_EQ(rhythm->listPointInHand.size(), points - 6);
  std::size_t hidden = 0;
  for (const auto& p : all)
    if (!p->activeSelf()) ++hidden;
  EXPECT_EQ(hidden, 6u);
  EXPECT_FALSE(rhythm->buttonPress->isPositive());
  rhythm->onClickStart();  // a short list: error lines, nothing else
  EXPECT_TRUE(rhythm->listPointInHand.empty());
  // The four errors fit a template of exactly eight points: 8 - 6 = 2 are left for the second
  // call, which then misses 6 - 2 = 4. A template of another size needs another number here.
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "takeOne"), 4) << "two taken, four short";
  const engine::Vector3 end = rhythm->pointEndLine->position();
  rhythm->onClickPress();
  // The sweep is still under way after 1 second and has ended by 2.5; the end position was read
  // before it began.
  stepSeconds(1);
  EXPECT_NE(rhythm->line->position().x, end.x) << "half-way";
  stepSeconds(1.5f);
  EXPECT_NEAR(rhythm->line->position().x, end.x, 0.01f);
  rhythm->onClickPress();  // later presses do nothing
  EXPECT_TRUE(rhythm->isStarted());
}

}  // namespace
