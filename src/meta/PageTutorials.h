#pragma once
// The lobby's three page tutorials, directors of TutorialDirector. When a step ends: step 0 of each
// brings the player to its page (through the pager's rules: a locked page stays as it is); step 1
// of the relic tutorial crafts a relic for diamonds and asks the tutorial to go on when the
// craft's reward popup has closed. Other steps do nothing. The meta features' start-up queue
// decides when each runs.
#include "meta/TutorialDirector.h"

namespace game {

class TutorialPageBuild : public TutorialDirector {
 protected:
  void onStepHidden(int index) override;
};

class TutorialPageHero : public TutorialDirector {
 protected:
  void onStepHidden(int index) override;
};

class TutorialPageRelic : public TutorialDirector {
 protected:
  void onStepHidden(int index) override;
};

namespace PageTutorials {
/// The three tutorials' templates (Tutorials/PageBuild, PageHero, PageRelic): a step panel per line.
void registerTemplates();
}  // namespace PageTutorials

}  // namespace game
