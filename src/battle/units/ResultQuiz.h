#pragma once
// ResultQuiz: the cave quiz's result panel. A right answer shows the reward text under the quiz's
// picture, a wrong one the debuff the run will suffer; its own tap receiver closes the quiz.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemNode;
class QuizAsset;
class TouchDownOneTime;

class ResultQuiz : public engine::Behaviour {
 public:
  engine::Ref<TouchDownOneTime> touchReceiver;
  /// The right answer's look (positive) and the wrong answer's (negative).
  engine::Ref<ItemNode> nodeCorrect_Wrong;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Text> textDebuff;
  engine::Ref<engine::Image> iconReward;

  /// Shows the panel with the look of the answer: the reward text and the quiz's picture, or the
  /// first debuff's text (signs placed automatically).
  void setData(bool isCorrect, const QuizAsset& quizAsset);
};

}  // namespace game
