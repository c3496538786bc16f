#pragma once
// TutorialDirector: shows its step panels one after another. A tap (or checkToShowNextTut) hides
// the step on screen and shows the next, or ends the tutorial after the last; taps within 0.7 s of
// the start and while a step fades in are dropped. A skip hides the step and ends the tutorial.
// 0.5 s after the end the director's object is destroyed and notifyEndedOrSkipped runs.
// Subclasses hook into the steps through onStepShown and onStepHidden.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class TouchDownOneTime;
class TutorialItem;

class TutorialDirector : public engine::Behaviour {
 public:
  /// Seconds after the start during which taps are dropped.
  static constexpr float ignoreTapSeconds = 0.7f;
  /// Fade of a step in and out, in unscaled seconds.
  static constexpr float fadeSeconds = 0.3f;
  /// Engine seconds between the end and the director's removal.
  static constexpr float endSeconds = 0.5f;

  /// Its touch-down advances the tutorial; may be unset.
  engine::Ref<TouchDownOneTime> touchReceiver;
  /// The step panels in order, inactive until their step shows.
  std::vector<engine::Ref<TutorialItem>> tutorialItems;
  /// Run once when the tutorial has ended or was skipped.
  std::function<void()> onTutEndedOrSkipped;
  /// The step on screen.
  int currentIndex = 0;
  /// A step is showing (until its fade-in ends), or the tutorial is ending: taps are dropped.
  bool isBusy = false;
  /// Engine time of the start.
  double startTime = 0;

  /// The tap handler: hides the step on screen and shows the next, or ends the tutorial.
  virtual void checkToShowNextTut();
  /// The skip buttons' handler.
  void skipTutorial();

 protected:
  void start() override;
  /// Schedules step 0 and hooks the touch receiver and the skip buttons.
  virtual void startTutorial();
  /// Step index starts to fade in.
  virtual void onStepShown(int /*index*/) {}
  /// Step index starts to fade out.
  virtual void onStepHidden(int /*index*/) {}
  /// Runs onTutEndedOrSkipped.
  virtual void notifyEndedOrSkipped();

  TutorialItem* currentItem() const;

 private:
  void showTut(int index, float delay, float duration);
  void hideTut(int index);
  void showNextTut();
  engine::Routine showStep(int index, float delay, float duration);
  engine::Routine fadeOut(engine::Ref<TutorialItem> item, float duration);
  engine::Routine endTut();
  TutorialItem* item(int index) const;

  engine::RoutineHandle pendingShow_;
  bool ending_ = false;
};

}  // namespace game
