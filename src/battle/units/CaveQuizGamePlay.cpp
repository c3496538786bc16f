/*
 * Takes the player through one cave quiz while the battle is held paused. The steps are chained by
 * callbacks: setData types the intro, a tap brings the question, the typed-out question reveals
 * the answers, a click types that answer's feedback, and two more taps lead through the result to
 * closeQuiz. There the battle is resumed, and a wrong answer puts the debuff on the player. The
 * typewriter, the tap receiver and the skip hint are shared by the steps, so each step sets them
 * up for itself. buildTemplate makes the screen that these steps work on and must have run first.
 */
#include "battle/units/CaveQuizGamePlay.h"

#include <algorithm>
#include <utility>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/units/IlvQuiz.h"
#include "battle/units/ResultQuiz.h"
#include "battle/units/Texts.h"
#include "data/config/QuizAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ItemNode.h"
#include "ui/TouchDownOneTime.h"

namespace game {

// ---- The quiz, step by step ----------------------------------------------------------------------

void CaveQuizGamePlay::setData(AssetRef<QuizAsset> quiz) {
  // Tested before the pause is taken, so closing here leaves no Quiz hold on the battle.
  if (!quiz) {
    engine::log::warning("[CaveQuizGamePlay] no quiz to ask; the screen closes");
    engine::destroy(object());
    return;
  }
  // Held under the Quiz holder until closeQuiz resumes with the same one; a path that ended the
  // quiz without closeQuiz would leave the battle paused.
  if (BattleController* controller = BattleController::instance()) controller->pause(PauseHolder::Quiz);
  quizAsset = std::move(quiz);
  closed_ = false;
  if (engine::Text* name = textName.get()) name->setText(quizAsset->displayname);
  if (engine::Image* icon = iconChacracter.get()) icon->setSprite(quizAsset->icon.load());
  stopWaitingForTap();
  if (engine::SceneObject* panel = panelQuiz.get()) panel->setActive(false);
  if (ResultQuiz* result = resultQuiz.get()) result->object().setActive(false);
  drawAnswers();
  // With 3 buttons and 2 drawn answers the third button is hidden. Each button is given the
  // answer's own index rather than its place on the screen, so the shuffle does not affect which
  // answer counts as correct.
  for (std::size_t i = 0; i < listAnswer.size(); ++i) {
    IlvQuiz* button = listAnswer[i].get();
    if (!button) continue;
    button->object().setActive(i < shuffledAnswers.size());
    if (i < shuffledAnswers.size()) button->setData(shuffledAnswers[i].textAnswer, shuffledAnswers[i].index);
  }
  engine::trace::emit(Texts::traceQuizOpen, {{"question", quizAsset->question}});
  // The callbacks hold a Ref instead of this, because typing and taps end later, when the screen
  // may already be gone.
  const engine::Ref<CaveQuizGamePlay> self(*this);
  playAnimationTypewriter(quizAsset->intro, [self] {
    if (CaveQuizGamePlay* quizScreen = self.get())
      quizScreen->waitForTap([self] {
        if (CaveQuizGamePlay* live = self.get()) live->showQuestion();
      });
  });
}

void CaveQuizGamePlay::drawAnswers() {
  shuffledAnswers.clear();
  const std::vector<Answer>& answers = quizAsset->listAnswer;
  if (answers.size() < listAnswer.size())
    engine::log::warning(std::string(Texts::quizFewAnswers) + std::to_string(answers.size()) + " < " +
                         std::to_string(listAnswer.size()));
  // Never more than there are answers, so the loop below can always find one not yet taken; with
  // no answers it does not run at all.
  const std::size_t wanted = std::min(answers.size(), listAnswer.size());
  std::vector<bool> taken(answers.size(), false);
  // Draws until enough different answers are found, skipping repeats: draws of 2, 2, 0, 1 from
  // three answers give the order 2, 0, 1.
  while (shuffledAnswers.size() < wanted) {
    const auto i = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(answers.size())));
    if (taken[i]) continue;
    taken[i] = true;
    shuffledAnswers.push_back(answers[i]);
  }
}

void CaveQuizGamePlay::showQuestion() {
  // The tap that led here has done its work; the screen's receiver stays shut until the feedback
  // has been typed.
  stopWaitingForTap();
  const engine::Ref<CaveQuizGamePlay> self(*this);
  // The answers appear only when the whole question has been typed, so none can be clicked before
  // that.
  playAnimationTypewriter(quizAsset->question, [self] {
    if (CaveQuizGamePlay* live = self.get())
      if (engine::SceneObject* panel = live->panelQuiz.get()) panel->setActive(true);
  });
}

void CaveQuizGamePlay::onClickAnswer(IlvQuiz& button) {
  // Ignores a click that comes before a quiz is set or after the screen has closed.
  if (!quizAsset || closed_) return;
  // With a correct index of 2, the button that carries answer 2 is right wherever the shuffle put
  // it.
  const bool isCorrect = button.index() == quizAsset->correctAnswerIndex;
  // The answer's index is also its place in the list (the content keeps the two equal).
  const std::vector<Answer>& answers = quizAsset->listAnswer;
  // Stays empty for an index outside the list; the quiz still goes on to its result, so the battle
  // is resumed in the end.
  std::string feedback;
  if (button.index() >= 0 && static_cast<std::size_t>(button.index()) < answers.size())
    feedback = answers[static_cast<std::size_t>(button.index())].textFeedBack;
  else
    engine::log::error(std::string(Texts::quizNoFeedback) + std::to_string(button.index()));
  for (const engine::Ref<IlvQuiz>& other : listAnswer)
    if (IlvQuiz* o = other.get(); o && o != &button) o->showNoSelectAnimation();
  const engine::Ref<CaveQuizGamePlay> self(*this);
  // The verdict is copied into each callback and travels on to closeQuiz; it is not stored in the
  // screen.
  playAnimationTypewriter(feedback, [self, isCorrect] {
    if (CaveQuizGamePlay* live = self.get())
      live->waitForTap([self, isCorrect] {
        if (CaveQuizGamePlay* screen = self.get()) screen->endQuiz(isCorrect);
      });
  });
}

void CaveQuizGamePlay::endQuiz(bool isCorrect) {
  if (engine::SceneObject* hint = textSkip.get()) hint->setActive(false);
  ResultQuiz* result = resultQuiz.get();
  // Without a result panel there is nothing to tap, so the quiz closes at once instead of holding
  // the battle paused.
  if (!result) {
    closeQuiz(isCorrect);
    return;
  }
  result->setData(isCorrect, *quizAsset);
  if (TouchDownOneTime* touch = result->touchReceiver.get()) {
    const engine::Ref<CaveQuizGamePlay> self(*this);
    // Set before the receiver is opened below, so the first tap it accepts already finds this
    // handler.
    touch->onTouchDown = [self, isCorrect] {
      if (CaveQuizGamePlay* live = self.get()) live->closeQuiz(isCorrect);
    };
    touch->setInteractable(true);
  }
}

void CaveQuizGamePlay::closeQuiz(bool isCorrect) {
  // Makes closing a one-time step: a second call would resume again and could add the debuff
  // twice.
  if (closed_) return;
  closed_ = true;
  // The object has to outlast this call, as quizAsset is still read below.
  engine::destroy(object());
  if (BattleController* controller = BattleController::instance()) controller->resume(PauseHolder::Quiz);
  if (!isCorrect)
    if (PlayerMain* player = PlayerMain::instance()) player->addDebuffCave(*quizAsset);
  engine::trace::emit(Texts::traceQuizClose, {{"correct", isCorrect}});
}

// ---- Typewriter and taps -------------------------------------------------------------------------

void CaveQuizGamePlay::playAnimationTypewriter(const std::string& text, std::function<void()> then) {
  // Stops a text still being typed; otherwise two tweens would write the visible count of the same
  // panel.
  typewriter_.kill();
  engine::RichText* panel = textPanel.get();
  // With no panel to type on, the next step follows at once and the quiz does not stall.
  if (!panel) {
    if (then) then();
    return;
  }
  panel->setText(text);
  // Hides the new text before the tween's first step, so it does not show in full for a moment.
  panel->setMaxVisibleCharacters(0);
  // Counted after setText, since both the end of the tween and its duration depend on the new
  // text.
  const int length = panel->characterCount();
  const engine::Ref<engine::RichText> target(*panel);
  // The duration grows with the length, so long and short texts are typed at the same speed: at 30
  // characters per second, 60 would take 2 s.
  typewriter_ = engine::tween::value(
                    0, length,
                    [target](int shown) {
                      if (engine::RichText* t = target.get()) t->setMaxVisibleCharacters(shown);
                    },
                    static_cast<float>(length) / typewriterCharsPerSecond)
                    .setEase(engine::tween::Ease::Linear)
                    .setLink(panel->object());
  if (then) typewriter_.onComplete(std::move(then));
}

void CaveQuizGamePlay::waitForTap(std::function<void()> onTap) {
  if (engine::SceneObject* hint = textSkip.get()) hint->setActive(true);
  if (TouchDownOneTime* touch = touchReceiver.get()) {
    // The handler is replaced before the receiver is opened, so a tap cannot run the previous
    // step's handler.
    touch->onTouchDown = std::move(onTap);
    touch->setInteractable(true);
  }
}

void CaveQuizGamePlay::stopWaitingForTap() {
  if (engine::SceneObject* hint = textSkip.get()) hint->setActive(false);
  // Only shuts the receiver; the old handler stays in it until waitForTap sets another.
  if (TouchDownOneTime* touch = touchReceiver.get()) touch->setInteractable(false);
}

// ---- The screen ----------------------------------------------------------------------------------

namespace {

constexpr engine::Color dimColor{0, 0, 0, 0.75f};
// Fully transparent: the area is there to catch taps, not to be seen.
constexpr engine::Color clearColor{0, 0, 0, 0};
constexpr engine::Color panelColor{0.14f, 0.12f, 0.1f, 0.95f};
constexpr engine::Color answerColor{0.32f, 0.26f, 0.18f, 1};
constexpr engine::Color markColor{1, 0.84f, 0.3f, 1};

// For UI objects only, as the rect is used without a null test.
engine::RectTransform& place(engine::SceneObject& object, engine::Vector2 at) {
  engine::RectTransform& rect = *engine::rectOf(object);
  rect.setAnchoredPosition(at);
  return rect;
}

/// A tap receiver over image.
TouchDownOneTime& tapArea(engine::Image& image) {
  TouchDownOneTime& touch = image.object().addComponent<TouchDownOneTime>();
  touch.image = engine::Ref<engine::Image>(image);
  // Starts shut; waitForTap opens the screen's receiver and endQuiz the result panel's.
  touch.setInteractable(false);
  return touch;
}

// Builds one answer button with an empty text, which setData fills in for each quiz. The index i
// only goes into the object's name; the answer's index comes later with its text.
IlvQuiz& answerButton(engine::Transform& parent, int i) {
  namespace ui = engine::ui;
  engine::Button& button = ui::button(parent, "Answer" + std::to_string(i), "", {860, 140}, answerColor, 44);
  engine::SceneObject& object = button.object();
  ui::preferSize(*engine::rectOf(object), 860, 140);
  IlvQuiz& item = object.addComponent<IlvQuiz>();
  item.canvasGroup = engine::Ref<engine::CanvasGroup>(object.addComponent<engine::CanvasGroup>());
  // The text is found by the child's name, so the item has no text if the button's label is called
  // anything else.
  if (engine::Transform* label = object.transform().find("Label"))
    item.textAnswer = engine::Ref<engine::Text>(*label->object().getComponent<engine::Text>());
  engine::Image& mark = ui::image(object.transform(), "Marked", markColor, {40, 40});
  // Lets a touch on the mark through to the button beneath it.
  mark.setRaycastTarget(false);
  place(mark.object(), {-390, 0});
  mark.object().setActive(false);
  item.markedSelect = engine::Ref<engine::SceneObject>(mark.object());
  const engine::Ref<IlvQuiz> self(item);
  button.onClick().add([self] {
    if (IlvQuiz* live = self.get()) live->onClick();
  });
  return item;
}

// Builds the result panel with two children that each fill it, one for a right answer and one for
// a wrong one. ItemNode holds them as its positive and negative sides, so swapping the two would
// show the wrong outcome.
ResultQuiz& resultPanel(engine::Transform& parent) {
  namespace ui = engine::ui;
  engine::Image& background = ui::image(parent, "ResultQuiz", panelColor, {900, 760});
  engine::SceneObject& object = background.object();
  place(object, {0, -300});
  ResultQuiz& result = object.addComponent<ResultQuiz>();
  result.touchReceiver = engine::Ref<TouchDownOneTime>(tapArea(background));

  engine::RectTransform& correct = ui::fill(object.transform(), "Correct");
  engine::Image& icon = ui::image(correct, "IconReward", engine::Color::white(), {300, 300});
  // The panel's background is the tap receiver, so the icon must not take the touch.
  icon.setRaycastTarget(false);
  place(icon.object(), {0, 160});
  engine::Text& reward = ui::text(correct, "TextReward", "", 48, engine::TextAnchor::MiddleCenter, {820, 240});
  place(reward.object(), {0, -200});
  engine::RectTransform& wrong = ui::fill(object.transform(), "Wrong");
  engine::Text& debuff = ui::text(wrong, "TextDebuff", "", 52, engine::TextAnchor::MiddleCenter, {820, 400});

  ItemNode& node = object.addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(correct.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(wrong.object());
  result.nodeCorrect_Wrong = engine::Ref<ItemNode>(node);
  result.iconReward = engine::Ref<engine::Image>(icon);
  result.textReward = engine::Ref<engine::Text>(reward);
  result.textDebuff = engine::Ref<engine::Text>(debuff);
  // Hidden in the template, and setData hides it again when a quiz starts.
  object.setActive(false);
  return result;
}

}  // namespace

// Builds the whole screen under root, which must be a UI object, and connects the parts to the
// fields the quiz steps use. What appears only at a later step, such as the hint, the answers and
// the result, is left inactive.
void CaveQuizGamePlay::buildTemplate(engine::SceneObject& root) {
  namespace ui = engine::ui;
  root.setName("CaveQuiz");
  engine::rectOf(root)->stretch();
  CaveQuizGamePlay& quiz = root.addComponent<CaveQuizGamePlay>();
  // The dim background takes every touch the screen does not use, so none reaches the battle.
  engine::rectOf(ui::image(root.transform(), "Background", dimColor, {0, 0}).object())->stretch();
  engine::Image& area = ui::image(root.transform(), "TouchArea", clearColor, {0, 0});
  engine::rectOf(area.object())->stretch();
  quiz.touchReceiver = engine::Ref<TouchDownOneTime>(tapArea(area));

  engine::Image& character = ui::image(root.transform(), "Character", engine::Color::white(), {420, 420});
  // Keeps the picture from catching taps meant for the full-screen area.
  character.setRaycastTarget(false);
  place(character.object(), {0, 560});
  quiz.iconChacracter = engine::Ref<engine::Image>(character);
  engine::Text& name = ui::text(root.transform(), "Name", "", 56, engine::TextAnchor::MiddleCenter, {900, 90});
  place(name.object(), {0, 290});
  quiz.textName = engine::Ref<engine::Text>(name);

  engine::Ref<engine::SceneObject> panelObject = engine::SceneObject::createUi("TextPanel", &root.transform());
  engine::RectTransform& panelRect = place(*panelObject, {0, 40});
  panelRect.setSizeDelta({900, 380});
  // The typing works through this component's visible-character limit.
  engine::RichText& panel = panelObject->addComponent<engine::RichText>();
  panel.setRichText(false);  // quiz texts show exactly as written
  panel.setFontSize(48);
  panel.setAlignment(engine::TextAnchor::UpperCenter);
  // A tap on the text itself has to reach the tap area as well.
  panel.setRaycastTarget(false);
  quiz.textPanel = engine::Ref<engine::RichText>(panel);

  engine::Text& hint = ui::text(root.transform(), "TextSkip", Texts::quizTapHint, 40, engine::TextAnchor::MiddleCenter);
  place(hint.object(), {0, -200});
  hint.object().setActive(false);
  quiz.textSkip = engine::Ref<engine::SceneObject>(hint.object());

  engine::RectTransform& answers = ui::fill(root.transform(), "PanelQuiz");
  engine::RectTransform& list = *engine::rectOf(ui::verticalList(answers, "Answers", 30).object());
  list.setSizeDelta({860, 600});
  place(list.object(), {0, -520});
  // The number of buttons made here is also the most answers a quiz can show, because drawAnswers
  // stops at the size of this list.
  for (int i = 0; i < answerButtonCount; ++i) quiz.listAnswer.emplace_back(answerButton(list, i));
  // Switching off the parent hides all the buttons together; showQuestion switches the same object
  // on.
  answers.object().setActive(false);
  quiz.panelQuiz = engine::Ref<engine::SceneObject>(answers.object());

  quiz.resultQuiz = engine::Ref<ResultQuiz>(resultPanel(root.transform()));
}

}  // namespace game
