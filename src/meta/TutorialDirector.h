#pragma once
// TutorialDirector: shows its step panels one after another. A tap (or checkToShowNextTut) hides
// the step on screen and shows the next, or ends the tutorial after the last; taps within 0.7 s of
// the start and while a step is being shown are dropped. A skip hides the step and ends the
// tutorial. 0.5 s (scaled time) after the end the director's object is destroyed and
// notifyEndedOrSkipped runs in the same step. Step delays and fades run on unscaled time, so a
// paused battle does not hold a tutorial. Sub-classes hook into the steps through onBeforeShowStep,
// onStepShowing and onStepHidden.
#include <functional>
#include <string>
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
  /// Run with the step's index when a tap completes that step (not on a skip).
  std::function<void(int)> onCompleteAStep;
  /// The step on screen.
  int currentIndex = 0;
  /// A step is being shown (until its fade-in ends), or the tutorial is ending: taps are dropped.
  bool isBusy = false;
  /// Engine time of the start.
  double startTime = 0;
  /// The tutorial's name in the trace; set by the tracker.
  std::string traceName;

  /// The tap handler: hides the step on screen and shows the next, or ends the tutorial.
  virtual void checkToShowNextTut();
  /// The skip buttons' handler.
  void skipTutorial();
  /// Shows step index after delay unscaled seconds, fading it in over duration seconds; onComplete
  /// runs when the fade has ended.
  void showTut(int index, float delay, float duration, std::function<void()> onComplete = nullptr);
  /// Cancels the step's pending show and fades it out.
  void hideTut(int index);
  /// Moves to the next step and shows it.
  void showNextTut();
  /// The tutorial ended or was skipped.
  bool ending() const { return ending_; }
  /// The tutorial was ended by a skip button.
  bool skipped() const { return skipped_; }

 protected:
  void start() override;
  /// Step index is asked to show.
  virtual void onBeforeShowStep(int /*index*/) {}
  /// Step index was told to hide (its fade-out has just started).
  virtual void onStepHidden(int /*index*/) {}
  /// Hooks the touch receiver and the skip buttons and shows step 0.
  virtual void startTutorial();
  /// Runs onTutEndedOrSkipped.
  virtual void notifyEndedOrSkipped();
  /// Step index starts to fade in.
  virtual void onStepShowing(int /*index*/) {}

  /// The panel of the step on screen.
  TutorialItem* currentItem() const;

 private:
  void beginShow(int index, float duration, std::function<void()> onComplete);
  void beginEnd();
  engine::Routine delayedShow(int index, float delay, float duration, std::function<void()> onComplete);
  engine::Routine fadeIn(int index, float duration, std::function<void()> onComplete);
  engine::Routine fadeOut(engine::Ref<TutorialItem> item, float duration);
  engine::Routine endTut();
  TutorialItem* item(int index) const;

  engine::RoutineHandle pendingShow_;
  engine::RoutineHandle fadeIn_;
  bool ending_ = false;
  bool skipped_ = false;
};

}  // namespace game
