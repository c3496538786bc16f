#pragma once
// TutorialGameplay: the first battle's tutorial. Steps 0, 1, 3 and 4 hold the battle paused (the
// Tutorial holder), hiding step 1 lets it run, step 2 waits until the player holds a log and then
// moves on by itself, hiding step 3 opens a popup whose close asks the tutorial to go on, and the
// end or a skip lets the battle run again.
#include "engine/core/Routine.h"
#include "meta/TutorialDirector.h"

namespace game {

class Popup;

class TutorialGameplay : public TutorialDirector {
 public:
  /// The step that waits for logs.
  static constexpr int logsStep = 2;

  /// The tutorial's template: a panel per step with its text and skip button over a touch area.
  static void buildTemplate(engine::SceneObject& root);
  /// The popup opened when the building step is hidden: a text and a button that closes it.
  static void buildPopup(Popup& popup);

 protected:
  void onStepShowing(int index) override;
  void onStepHidden(int index) override;
  void notifyEndedOrSkipped() override;

 private:
  /// Asks the director to go on once per frame while the player holds a log, until the tutorial
  /// is past the logs step (a step still fading in drops the ask).
  engine::Routine waitForLogs();
};

}  // namespace game
