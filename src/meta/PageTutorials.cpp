/*
 * Ties the end of tutorial steps to lobby actions and registers the template of each tutorial. A
 * template pairs a step with a director class and its lines, and the director traces every hidden
 * step before acting on it. The pager and the relic list are looked up at that moment, so the
 * directors keep no reference to either.
 */
#include "meta/PageTutorials.h"

#include <span>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/io/Resources.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/UiLobbyListRelic.h"
#include "meta/Texts.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"
#include "meta/TutorialTemplate.h"

namespace game {

namespace {

void trace(TutorialStep tutorial, int index) {
  engine::trace::emit(Texts::traceTutorialPage, {{"tutorial", engine::enumName(tutorial)}, {"step", index}});
}

void goToPage(int page) {
  // With no pager in the scene the step simply ends without a page change.
  if (LobbyMainPanel* pager = LobbyMainPanel::instance().get()) pager->goToPage(page);
}

}  // namespace

void TutorialPageBuild::onStepHidden(int index) {
  trace(TutorialStep::PageBuild, index);
  if (index == 0) goToPage(LobbyMainPanel::PAGE_BUILD_INDEX);
}

void TutorialPageHero::onStepHidden(int index) {
  trace(TutorialStep::PageHero, index);
  if (index == 0) goToPage(LobbyMainPanel::PAGE_HERO_INDEX);
}

void TutorialPageRelic::onStepHidden(int index) {
  trace(TutorialStep::PageRelic, index);
  if (index == 0) {
    goToPage(LobbyMainPanel::PAGE_RELIC_INDEX);
  } else if (index == 1) {
    UiLobbyListRelic* list = UiLobbyListRelic::existing();
    if (!list) {
      engine::log::warning("TutorialPageRelic: no relic list to craft from");
      return;
    }
    // The purchase calls back later, when the tutorial may be gone, so the callback goes through a
    // Ref.
    engine::Ref<TutorialPageRelic> self(*this);
    list->checkToPurchaseWithDiamond([self] {
      if (TutorialPageRelic* director = self.get()) director->checkToShowNextTut();
    });
  }
}

namespace {

template <class Director>
void registerTutorial(TutorialStep step, std::span<const std::string_view> lines) {
  engine::Resources::registerTemplate(
      TutorialStepTracker::templatePath(step), [lines](engine::SceneObject& root) { TutorialTemplate::buildSteps<Director>(root, lines); },
      {.ui = true});
}

}  // namespace

void PageTutorials::registerTemplates() {
  registerTutorial<TutorialPageBuild>(TutorialStep::PageBuild, Texts::tutorialPageBuildLines);
  registerTutorial<TutorialPageHero>(TutorialStep::PageHero, Texts::tutorialPageHeroLines);
  registerTutorial<TutorialPageRelic>(TutorialStep::PageRelic, Texts::tutorialPageRelicLines);
}

}  // namespace game
