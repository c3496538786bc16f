#pragma once
// Which tutorials have been shown: one saved done flag per tutorial step.
#include <functional>
#include <string>

#include "meta/TutorialStep.h"

namespace engine {
class Transform;
}

namespace game {
class TutorialDirector;
}

namespace game::TutorialStepTracker {

/// The saved done flag of the step; false when nothing is saved.
bool isDone(TutorialStep step);
/// Saves the step's done flag as true.
void setDone(TutorialStep step);
/// The key of the step's done flag: a fixed prefix and the step's member name.
std::string doneKey(TutorialStep step);

/// When the step is not done: shows its tutorial after delay seconds of scaled time (at once for
/// delay <= 0) under parent (the global popup canvas when null), marks the step done at once and
/// answers true. When it is done: runs onEndedOrSkipped at once and answers false. A tutorial
/// whose template is missing, or whose parent is gone by then, runs onEndedOrSkipped instead.
bool checkToShow(TutorialStep step, float delay, engine::Transform* parent = nullptr,
                 std::function<void(TutorialDirector&)> onStart = nullptr,
                 std::function<void()> onEndedOrSkipped = nullptr);
/// Shows the step's tutorial after delay seconds of scaled time (at once for delay <= 0), whatever
/// its done flag; the delayed show runs on the start-up host.
void show(TutorialStep step, float delay, engine::Transform* parent = nullptr,
          std::function<void(TutorialDirector&)> onStart = nullptr, std::function<void()> onEndedOrSkipped = nullptr);
/// The template path of the step's tutorial: a fixed folder and the step's member name.
std::string templatePath(TutorialStep step);

}  // namespace game::TutorialStepTracker
