#pragma once
// IlvQuiz: one answer button of the cave quiz. It shows its answer's text and keeps the answer's
// index; a press hands it to the quiz and shows its chosen mark, and once another answer is chosen
// it dims and takes no more input.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class IlvQuiz : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textAnswer;
  /// Shown once the button has been pressed.
  engine::Ref<engine::SceneObject> markedSelect;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  /// The answer's index in its quiz.
  int index() const { return index_; }
  /// The text is the answer format filled with answer.
  void setData(std::string_view answer, int index);
  /// Bound to the button: the quiz takes the answer, then the chosen mark shows.
  void onClick();
  /// Takes no more input, at half alpha.
  void showNoSelectAnimation();
  /// Scales the button to 0.95 in 0.1 s; nothing in the quiz calls it.
  void showSelectAnimation();

 private:
  int index_ = 0;
};

}  // namespace game
