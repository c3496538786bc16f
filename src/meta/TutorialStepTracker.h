#pragma once
// Which tutorials have been shown: one saved done flag per tutorial step.
#include <string>

#include "meta/TutorialStep.h"

namespace game::TutorialStepTracker {

/// The saved done flag of the step; false when nothing is saved.
bool isDone(TutorialStep step);
/// Saves the step's done flag as true.
void setDone(TutorialStep step);
/// The key of the step's done flag: a fixed prefix and the step's member name.
std::string doneKey(TutorialStep step);

}  // namespace game::TutorialStepTracker
