#pragma once
// CaveQuizGamePlay: the cave quiz screen, opened over the paused battle when the hero walks onto
// the cave entrance. A character introduces itself in typewriter text (20 characters a second of
// engine time); a tap types the question and shows the answer buttons in a random order; the
// chosen answer's feedback types while the others dim; a tap then shows the result panel, and a
// tap on that panel closes the screen, resumes the battle and, after a wrong answer, adds the
// quiz's debuffs to the run. The battle stays paused by the Quiz holder from the opening to the
// close, so popups the queue opens and closes meanwhile never resume it.
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "data/config/Answer.h"
#include "data/config/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/PopupAssetReceiver.h"

namespace engine {
class Image;
class RichText;
class Text;
}  // namespace engine

namespace game {

class IlvQuiz;
class QuizAsset;
class ResultQuiz;
class TouchDownOneTime;

class CaveQuizGamePlay : public SingletonBehaviour<CaveQuizGamePlay>, public PopupAssetReceiver<QuizAsset> {
 public:
  /// The typewriter's speed, in characters a second of engine time.
  static constexpr float typewriterCharsPerSecond = 20;
  /// The answer buttons of the screen; every quiz holds at least this many answers.
  static constexpr int answerButtonCount = 2;

  /// The full-screen tap receiver.
  engine::Ref<TouchDownOneTime> touchReceiver;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Image> iconChacracter;
  /// The typewriter text.
  engine::Ref<engine::RichText> textPanel;
  /// The hint that asks for a tap.
  engine::Ref<engine::SceneObject> textSkip;
  /// The answer buttons, in display order.
  std::vector<engine::Ref<IlvQuiz>> listAnswer;
  /// Holds the answer buttons; hidden until the question has been typed.
  engine::Ref<engine::SceneObject> panelQuiz;
  engine::Ref<ResultQuiz> resultQuiz;
  /// The running quiz.
  AssetRef<QuizAsset> quizAsset;
  /// The answers in display order: button i shows shuffledAnswers[i].
  std::vector<Answer> shuffledAnswers;

  /// Starts the quiz: pauses the battle, shows the character, draws the answers' order and types
  /// the introduction.
  void setData(AssetRef<QuizAsset> quizAsset);
  void setAsset(AssetRef<QuizAsset> asset) override { setData(std::move(asset)); }
  /// An answer button was pressed: its feedback types (again, when pressed again) and the other
  /// buttons dim.
  void onClickAnswer(IlvQuiz& button);
  /// textPanel shows text from 0 characters up, one more every 0.05 s of engine time; then runs.
  /// A new typing replaces a running one, whose then never runs.
  void playAnimationTypewriter(const std::string& text, std::function<void()> then);

  /// The screen's template, registered under its resource name.
  static void buildTemplate(engine::SceneObject& root);

 private:
  /// Distinct answers at uniform random indices, until every button has one.
  void drawAnswers();
  /// The tap receiver and the hint, on or off; a tap then runs onTap.
  void waitForTap(std::function<void()> onTap);
  void stopWaitingForTap();
  void showQuestion();
  void endQuiz(bool isCorrect);
  void closeQuiz(bool isCorrect);

  engine::tween::Tween typewriter_;
  bool closed_ = false;
};

}  // namespace game
