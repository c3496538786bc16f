#include "meta/TutorialStepTracker.h"

#include "core/CommonUtils.h"
#include "core/PrefsArrayStore.h"
#include "meta/Texts.h"

namespace game::TutorialStepTracker {

std::string doneKey(TutorialStep step) { return CommonUtils::GetString(Texts::tutorialDoneKeyPrefix, step); }

bool isDone(TutorialStep step) { return PrefsArrayStore::GetBool(doneKey(step), false); }

void setDone(TutorialStep step) { PrefsArrayStore::SetBool(doneKey(step), true); }

}  // namespace game::TutorialStepTracker
