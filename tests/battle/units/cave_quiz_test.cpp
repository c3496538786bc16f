// The cave quiz: the entrance, the typewriter, the answers' order, the feedback, the result panel,
// the close with its debuffs, the pause shared with the in-battle queue, and the shipped quizzes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hud/MetaDroppingRes.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/MapFixture.h"
#include "engine/testing/Fixture.h"
#include "battle/support/TraceCapture.h"
#include "battle/units/CaveQuizGamePlay.h"
#include "battle/units/IlvQuiz.h"
#include "battle/units/ItemMapPickups.h"
#include "battle/units/Layers.h"
#include "battle/units/Register.h"
#include "battle/units/ResultQuiz.h"
#include "battle/units/Texts.h"
#include "data/config/ContentLoader.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/QuizAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/testing/ForceRandom.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"
#include "ui/TouchDownOneTime.h"

namespace game::testing {
namespace {

/// A quiz of three answers, the second right, with two debuffs.
AssetRef<QuizAsset> makeQuiz() {
  auto quiz = std::make_shared<QuizAsset>();
  quiz->icon.path = "Images/Placeholders/Quiz";
  quiz->displayname = "Old Miner";
  quiz->intro = "Welcome to my old cave.";  // 23 characters
  quiz->question = "What has roots?";         // 15 characters
  quiz->listAnswer = {{0, "A cloud", "Clouds drift, they hold on to nothing."},
                      {1, "A mountain", "Right: its roots go deep."},
                      {2, "A river", "Rivers run away."}};
  quiz->correctAnswerIndex = 1;
  quiz->listDebuff.resize(2);
  quiz->listDebuff[0].buffTarget = {BuffEntity::Hero, StatType::MovSpeed};
  quiz->listDebuff[0].buffValueFormation.content = "Slower feet";
  quiz->listDebuff[0].buffValueFormation.listValue = {{0, -0.1f}};
  quiz->listDebuff[1].buffTarget = {BuffEntity::Hero, StatType::Atk};
  quiz->listDebuff[1].buffValueFormation.listValue = {{0, -0.2f}};
  return quiz;
}

/// Frames of 1/60 s the typewriter takes over a text: 20 characters a second. A typing started by
/// a test call advances from the next frame on; one started by a tap from the frame after it.
int typingFrames(const std::string& text) { return static_cast<int>(text.size()) * 3; }
/// Enough frames to type the text however it was started.
int framesToType(const std::string& text) { return typingFrames(text) + 1; }

/// A point on the screen that only the full-screen receiver covers.
constexpr engine::Vector2 screenCorner{60, 1860};

class CaveQuizTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    registerBattleUnits();
    // The card popup closes one frame after Close.
    PopupTemplate::registerPopup<Popup>(Texts::levelUpUpgradeSkillId,
                                        [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); });
    controller = &startBattle();
    quiz = makeQuiz();
  }

  /// The screen opened as the cave entrance opens it, answers drawn in the order the draws give.
  CaveQuizGamePlay& open(std::initializer_list<float> draws = {0.1f, 0.5f}) {
    engine::testing::forceRandom(draws);
    const engine::Ref<engine::SceneObject> screen =
        CanvasGlobal::instance()->loadCaveQuiz(Texts::caveQuizResourceName, quiz, nullptr);
    EXPECT_TRUE(screen);
    screenRef = engine::Ref<CaveQuizGamePlay>(*screen->getComponent<CaveQuizGamePlay>());
    return *screenRef;
  }
  void tap(engine::Vector2 at = screenCorner) {
    input().tap(at);
    stepFrames(2);
  }
  void tap(engine::SceneObject& object) {
    ASSERT_TRUE(input().tap(object));
    stepFrames(2);
  }
  /// Through the introduction and the question to the answers.
  CaveQuizGamePlay& openAtAnswers(std::initializer_list<float> draws = {0.1f, 0.5f}) {
    CaveQuizGamePlay& screen = open(draws);
    stepFrames(framesToType(quiz->intro));
    tap();
    stepFrames(framesToType(quiz->question));
    EXPECT_TRUE(screen.panelQuiz->activeSelf());
    return screen;
  }
  /// Chooses button i, lets its feedback type and taps on to the result.
  ResultQuiz& answer(CaveQuizGamePlay& screen, int button) {
    tap(screen.listAnswer[button]->object());
    stepFrames(framesToType(quiz->listAnswer[screen.listAnswer[button]->index()].textFeedBack));
    tap();
    return *screen.resultQuiz;
  }
  static int shown(const CaveQuizGamePlay& screen) { return screen.textPanel->visibleCharacterCount(); }

  BattleController* controller = nullptr;
  AssetRef<QuizAsset> quiz;
  engine::Ref<CaveQuizGamePlay> screenRef;
};

TEST_F(CaveQuizTest, TheCaveEntranceOpensARandomQuizOverThePausedBattle) {
  AssetRef<QuizAsset> other = makeQuiz();
  PersistenceAsset::instance()->listQuizAsset = {quiz, other};
  engine::SceneObject& cave = *engine::SceneObject::create("Cave");
  cave.setLayer(UnitLayers::Pickup);
  auto& collider = cave.addComponent<engine::BoxCollider2D>();
  collider.setSize({1, 1});
  collider.setTrigger(true);
  const engine::Ref<ItemMapCaveQuiz> entrance(cave.addComponent<ItemMapCaveQuiz>());
  TraceCapture trace;
  engine::testing::forceRandom({0.9f});  // the second quiz
  makeHeroBody({0, 0, 0});
  stepFrames(2);
  EXPECT_FALSE(entrance);
  CaveQuizGamePlay* screen = CaveQuizGamePlay::existing();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->quizAsset, other);
  EXPECT_NE(screen->object().getComponentInParent<CanvasGlobal>(), nullptr) << "on the global canvas";
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Quiz));
  EXPECT_EQ(screen->textName->text(), "Old Miner");
  const std::string text = trace.close();
  EXPECT_NE(text.find(R"("kind":"pickup","item":"cave")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("kind":"quiz.open","question":"What has roots?")"), std::string::npos) << text;
}

TEST_F(CaveQuizTest, TheIntroTypesAtTwentyCharactersASecondAndATapShowsTheQuestion) {
  CaveQuizGamePlay& screen = open();
  EXPECT_EQ(screen.textPanel->text(), quiz->intro);
  EXPECT_EQ(shown(screen), 0);
  struct Row {
    int frames;  // stepped since the last row
    int shown;
  };
  // A character every 3 frames of 1/60 s, rounded to the nearest.
  for (const Row& r : {Row{1, 0}, Row{2, 1}, Row{27, 10}, Row{30, 20}}) {
    stepFrames(r.frames);
    EXPECT_EQ(shown(screen), r.shown) << "after " << r.frames << " more frames";
  }
  EXPECT_FALSE(screen.textSkip->activeSelf());
  tap();  // while typing: nothing listens yet
  EXPECT_EQ(screen.textPanel->text(), quiz->intro);
  stepFrames(framesToType(quiz->intro));
  EXPECT_EQ(shown(screen), 23);
  EXPECT_TRUE(screen.textSkip->activeSelf());
  EXPECT_FALSE(screen.panelQuiz->activeSelf());

  tap();
  EXPECT_EQ(screen.textPanel->text(), quiz->question);
  EXPECT_FALSE(screen.textSkip->activeSelf());
  EXPECT_FALSE(screen.panelQuiz->activeSelf()) << "the answers wait for the question";
  // The tap's frame started the typing and the next one advanced it once.
  stepFrames(typingFrames(quiz->question) - 2);
  EXPECT_FALSE(screen.panelQuiz->activeSelf());
  stepFrames(1);
  EXPECT_EQ(shown(screen), 15);
  EXPECT_TRUE(screen.panelQuiz->activeSelf());
  tap();  // the receiver is off again: the question stays
  EXPECT_EQ(screen.textPanel->text(), quiz->question);
}

TEST_F(CaveQuizTest, AnswersAreDrawnDistinctUntilEveryButtonHasOne) {
  struct Row {
    std::initializer_list<float> draws;  // uniform draws over the answers' indices
    std::vector<int> shown;              // the answer index on each button
  };
  const Row rows[] = {
      {{0.9f, 0.9f, 0.1f}, {2, 0}},  // a repeat is drawn again
      {{0.5f, 0.1f}, {1, 0}},
      {{0.1f, 0.5f}, {0, 1}},
  };
  for (const Row& r : rows) {
    CaveQuizGamePlay& screen = open(r.draws);
    ASSERT_EQ(screen.listAnswer.size(), 2u);
    ASSERT_EQ(screen.shuffledAnswers.size(), 2u);
    for (std::size_t i = 0; i < r.shown.size(); ++i) {
      const IlvQuiz& button = *screen.listAnswer[i];
      EXPECT_EQ(button.index(), r.shown[i]);
      EXPECT_EQ(button.textAnswer->text(), quiz->listAnswer[r.shown[i]].textAnswer);
      EXPECT_FALSE(button.markedSelect->activeSelf());
    }
    engine::destroyImmediate(screen.object());
  }
  // A quiz shorter than the buttons: the drawing ends, and the spare button stays hidden.
  auto shortQuiz = std::make_shared<QuizAsset>(*quiz);
  shortQuiz->listAnswer.resize(1);
  quiz = shortQuiz;
  CaveQuizGamePlay& screen = open({0.7f});
  EXPECT_EQ(screen.listAnswer[0]->index(), 0);
  EXPECT_FALSE(screen.listAnswer[1]->object().activeSelf());
}

TEST_F(CaveQuizTest, TheChosenAnswersFeedbackTypesAgainWhenPressedAgainAndTheOthersStayDimmed) {
  CaveQuizGamePlay& screen = openAtAnswers();
  IlvQuiz& chosen = *screen.listAnswer[0];  // "A cloud"
  IlvQuiz& other = *screen.listAnswer[1];
  tap(chosen.object());
  const std::string& feedback = quiz->listAnswer[0].textFeedBack;
  EXPECT_EQ(screen.textPanel->text(), feedback);
  EXPECT_TRUE(chosen.markedSelect->activeSelf());
  EXPECT_FLOAT_EQ(other.canvasGroup->alpha(), 0.5f);
  EXPECT_FALSE(other.canvasGroup->interactable());
  EXPECT_FALSE(other.canvasGroup->blocksRaycasts());
  EXPECT_FLOAT_EQ(chosen.canvasGroup->alpha(), 1);
  stepFrames(30);
  EXPECT_GT(shown(screen), 5);

  tap(chosen.object());
  EXPECT_EQ(shown(screen), 0) << "typed again from the start";
  EXPECT_FLOAT_EQ(other.canvasGroup->alpha(), 0.5f);
  tap(other.object());  // dimmed: the press falls through to nothing
  EXPECT_EQ(screen.textPanel->text(), feedback);
  EXPECT_FALSE(other.markedSelect->activeSelf());

  // Restarted by the second click, advanced by the two frames of the dimmed press.
  stepFrames(typingFrames(feedback) - 3);
  EXPECT_FALSE(screen.textSkip->activeSelf()) << "the restarted feedback is still typing";
  stepFrames(1);
  EXPECT_TRUE(screen.textSkip->activeSelf());
  EXPECT_FALSE(screen.resultQuiz->object().activeSelf());
  tap();
  EXPECT_TRUE(screen.resultQuiz->object().activeSelf());
  EXPECT_FALSE(screen.textSkip->activeSelf());
}

TEST_F(CaveQuizTest, TheResultShowsItsLookAndOnlyATapOnItClosesAddingAWrongAnswersDebuffsOnce) {
  struct Row {
    int button;  // with draws {0.1, 0.5}: button 0 shows the wrong "A cloud", button 1 the right "A mountain"
    bool correct;
  };
  for (const Row& r : {Row{1, true}, Row{0, false}}) {
    SCOPED_TRACE(r.correct ? "right answer" : "wrong answer");
    player->quizDebuff = BuffTable();
    TraceCapture trace;
    CaveQuizGamePlay& screen = openAtAnswers();
    ResultQuiz& result = answer(screen, r.button);
    ASSERT_TRUE(result.object().activeSelf());
    EXPECT_EQ(result.nodeCorrect_Wrong->isPositive(), r.correct);
    EXPECT_EQ(result.nodeCorrect_Wrong->itemNegative->activeSelf(), !r.correct);
    if (r.correct) {
      EXPECT_EQ(result.textReward->text(), Texts::quizRewardText);
      EXPECT_EQ(result.iconReward->sprite(), quiz->icon.load());
    } else {
      EXPECT_EQ(result.textDebuff->text(), "Slower feet") << "the first debuff's text";
    }

    // A tap beside the panel shows the result again; the quiz stays, the battle waits.
    result.object().setActive(false);
    tap();
    EXPECT_TRUE(result.object().activeSelf());
    EXPECT_TRUE(screenRef);
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Quiz));
    EXPECT_EQ(player->quizDebuff.size(), 0u) << "nothing before the close";

    tap(result.object());
    EXPECT_FALSE(screenRef) << "a tap on the panel closes the quiz";
    EXPECT_FALSE(controller->isPaused());
    if (r.correct) {
      EXPECT_EQ(player->quizDebuff.size(), 0u) << "a right answer gives nothing but its text";
    } else {
      EXPECT_EQ(player->quizDebuff.size(), 2u);
      EXPECT_EQ(player->quizDebuff.getBuffValue("HeroMovSpeed"), BuffValue(0, -0.1f)) << "added once";
      EXPECT_EQ(player->quizDebuff.getBuffValue("HeroAtk"), BuffValue(0, -0.2f));
    }
    const std::string text = trace.close();
    EXPECT_NE(text.find(std::string(R"("kind":"quiz.close","correct":)") + (r.correct ? "true" : "false")),
              std::string::npos)
        << text;
  }
}

// The quiz holds the battle by its own holder and the level-up card by the queue's, so whichever
// closes first, the battle waits for the other.
TEST_F(CaveQuizTest, TheQuizAndALevelUpCardEachHoldTheBattleUntilBothAreClosed) {
  const auto card = [] {
    const auto& cache = CanvasGlobal::instance()->GOCache();
    const auto found = cache.find(Texts::levelUpUpgradeSkillId);
    engine::SceneObject* object = found == cache.end() ? nullptr : found->second.get();
    return object && object->activeInHierarchy() ? object->getComponent<Popup>() : nullptr;
  };
  for (bool quizClosesFirst : {true, false}) {
    SCOPED_TRACE(quizClosesFirst ? "the quiz closes first" : "the card closes first");
    // One point short of level 2.
    player->currencyExp = 48;
    player->level = 1;
    player->levelRounded = 1;
    player->expOfCurrentLevel = 0;
    CaveQuizGamePlay& screen = openAtAnswers();
    TouchDownOneTime& panelTap = *answer(screen, 1).touchReceiver;
    // An experience flight lands over the quiz and opens the level-up card.
    MetaDroppingRes::instance()->dropExp({0, 0, 0}, [this] { player->updateExp(true); });
    stepSeconds(MetaDroppingRes::flightTime + 0.1f);
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue));
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Quiz));

    if (quizClosesFirst) {
      panelTap.onTouchDown();  // the card lies over the panel: its tap, as the panel hears it
      stepFrames(2);
      EXPECT_FALSE(screenRef);
      EXPECT_TRUE(controller->isPaused()) << "the card still holds the battle";
      card()->Close();
      stepFrames(3);
    } else {
      card()->Close();
      stepFrames(3);
      EXPECT_EQ(card(), nullptr);
      EXPECT_TRUE(controller->isPaused()) << "the quiz still holds the battle";
      tap(panelTap.object());
      EXPECT_FALSE(screenRef);
    }
    EXPECT_FALSE(controller->isPaused()) << "both closed: the battle goes on";
  }
}

class ShippedQuizzes : public engine::testing::Fixture {};

// The screen draws distinct answers until every button has one and finds each feedback at the
// answer's index: both hold only while every quiz keeps these rules.
TEST_F(ShippedQuizzes, EveryQuizFillsTheButtonsAndKeepsEachIndexAtItsPosition) {
  registerBattleUnits();
  const CaveQuizGamePlay* screen =
      engine::Resources::loadTemplate<CaveQuizGamePlay>(Texts::caveQuizResourceName).prototype();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(static_cast<int>(screen->listAnswer.size()), CaveQuizGamePlay::answerButtonCount);
  const ContentLoader::LoadResult loaded = ContentLoader::loadFrom(engine().config().assetsPath);
  ASSERT_FALSE(loaded.error) << loaded.error->toString();
  ASSERT_FALSE(loaded.content->listQuizAsset.empty());
  for (std::size_t q = 0; q < loaded.content->listQuizAsset.size(); ++q) {
    const QuizAsset& quiz = *loaded.content->listQuizAsset[q];
    EXPECT_GE(static_cast<int>(quiz.listAnswer.size()), CaveQuizGamePlay::answerButtonCount) << "quiz " << q;
    for (std::size_t a = 0; a < quiz.listAnswer.size(); ++a)
      EXPECT_EQ(quiz.listAnswer[a].index, static_cast<int>(a)) << "quiz " << q << " answer " << a;
    EXPECT_GE(quiz.correctAnswerIndex, 0) << "quiz " << q;
    EXPECT_LT(quiz.correctAnswerIndex, static_cast<int>(quiz.listAnswer.size())) << "quiz " << q;
    EXPECT_FALSE(quiz.listDebuff.empty()) << "quiz " << q << ": a wrong answer shows the first debuff";
  }
}

}  // namespace
}  // namespace game::testing
