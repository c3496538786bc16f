#pragma once
// PopupRhythm: the shell of a timing mini-game. Start takes six random points off the hand and
// hides them (each press, as long as points are left); the first press sweeps the line to its end
// point in 2 s. The score, the collider and the score text are driven by no code.
#include <vector>

#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ItemNode;

class PopupRhythm : public Popup {
 public:
  static constexpr int pointsPerStart = 6;
  static constexpr float lineSweepSeconds = 2.f;

  std::vector<engine::Ref<engine::SceneObject>> listPointInHand;
  engine::Ref<engine::Transform> pointEndLine;
  engine::Ref<engine::Text> textScore;
  engine::Ref<engine::Transform> line;
  engine::Ref<engine::SceneObject> boxColliderLine;
  engine::Ref<ItemNode> buttonPress;
  int score = 0;

  void onClickStart();
  void onClickPress();
  void onClickButtonClose() { Close(); }
  bool isStarted() const { return started_; }

  static void buildTemplate(PopupRhythm& popup);

 private:
  bool started_ = false;
};

}  // namespace game
