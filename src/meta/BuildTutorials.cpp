/*
 * Connects two tutorial steps to the build page: a page change asks for the first, and hiding step
 * 0 of either runs the matching button handler on the live page or popup. The directors look the
 * target up at that moment and do nothing if there is none.
 */
#include "meta/BuildTutorials.h"

#include <span>

#include "core/EventListenerExtensions.h"
#include "engine/io/Resources.h"
#include "lobby/PageBuild.h"
#include "lobby/PopupExchangeListBuilding.h"
#include "meta/Texts.h"
#include "meta/TutorialStepTracker.h"
#include "meta/TutorialTemplate.h"

namespace game {

void MetaTutorialCraftBuilding::onEnable() { startEventListener<LobbyPageChangedEvent>(*this); }
void MetaTutorialCraftBuilding::onDisable() { stopEventListener<LobbyPageChangedEvent>(*this); }

void MetaTutorialCraftBuilding::onEvent(LobbyPageChangedEvent event) {
  // Each arrival at the build page asks again; this component keeps no record of earlier showings.
  if (event.toIndex == buildPageIndex) TutorialStepTracker::checkToShow(TutorialStep::CraftBuilding, showDelay);
}

void TutorialCraftBuilding::onStepHidden(int index) {
  // The press belongs to the first step alone, so hiding another index has no effect.
  if (index != 0) return;
  if (PageBuild* page = PageBuild::instance().get()) page->onClick_Buildx10();
}

void TutorialApplyCrafting::onStepHidden(int index) {
  if (index != 0) return;
  if (PopupExchangeListBuilding* popup = PopupExchangeListBuilding::instance().get()) popup->onClickEquipAll();
}

void BuildTutorials::registerTemplates() {
  engine::Resources::registerTemplate(
      TutorialStepTracker::templatePath(TutorialStep::CraftBuilding),
      [](engine::SceneObject& root) {
        // The span views the single constant as a list of one line, so the director built here has
        // just step 0.
        TutorialTemplate::buildSteps<TutorialCraftBuilding>(root, std::span(&Texts::tutorialCraftBuildingLine, 1));
      },
      {.ui = true});
  engine::Resources::registerTemplate(
      TutorialStepTracker::templatePath(TutorialStep::ApplyCrafting),
      [](engine::SceneObject& root) {
        TutorialTemplate::buildSteps<TutorialApplyCrafting>(root, std::span(&Texts::tutorialApplyCraftingLine, 1));
      },
      {.ui = true});
}

}  // namespace game
