#include "meta/BuildTutorials.h"

#include <string>

#include "core/EventListenerExtensions.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "battle/Texts.h"
#include "lobby/PageBuild.h"
#include "lobby/PopupExchangeListBuilding.h"
#include "meta/Texts.h"
#include "meta/TutorialItem.h"
#include "meta/TutorialStepTracker.h"
#include "ui/TouchDownOneTime.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

void MetaTutorialCraftBuilding::onEnable() { startEventListener<LobbyPageChangedEvent>(*this); }
void MetaTutorialCraftBuilding::onDisable() { stopEventListener<LobbyPageChangedEvent>(*this); }

void MetaTutorialCraftBuilding::onEvent(LobbyPageChangedEvent event) {
  if (event.toIndex == buildPageIndex) TutorialStepTracker::checkToShow(TutorialStep::CraftBuilding, showDelay);
}

void TutorialCraftBuilding::onStepHidden(int index) {
  if (index != 0) return;
  if (PageBuild* page = PageBuild::instance().get()) page->onClick_Buildx10();
}

void TutorialApplyCrafting::onStepHidden(int index) {
  if (index != 0) return;
  if (PopupExchangeListBuilding* popup = PopupExchangeListBuilding::instance().get()) popup->onClickEquipAll();
}

namespace {

template <class Director>
void buildStep(engine::SceneObject& root, std::string_view line) {
  engine::rectOf(root)->stretch();
  Director& director = root.addComponent<Director>();
  engine::Image& area = engine::ui::image(root.transform(), "TouchArea", {0, 0, 0, 0}, {0, 0});
  engine::rectOf(area.object())->stretch();
  TouchDownOneTime& touch = area.object().addComponent<TouchDownOneTime>();
  touch.image = engine::Ref<engine::Image>(area);
  director.touchReceiver = engine::Ref<TouchDownOneTime>(touch);
  engine::RectTransform& panel = engine::ui::fill(root.transform(), "Step0");
  TutorialItem& item = panel.object().addComponent<TutorialItem>();
  item.canvasGroup = engine::Ref<engine::CanvasGroup>(panel.object().addComponent<engine::CanvasGroup>());
  engine::RectTransform& box = Widgets::panel(panel, "TextBox", {960, 300}, {0, -250}, Palette::rgb(0, 0, 0, 0.7f));
  box.object().getComponent<engine::Image>()->setRaycastTarget(false);
  Widgets::label(box, "Text", line, {}, 56, {900, 300});
  engine::Button& skip = Widgets::button(panel, "Skip", Texts::tutorialSkipButton, {380, 840}, {240, 130});
  item.buttonSkip = engine::Ref<engine::Button>(skip);
  panel.object().setActive(false);
  director.tutorialItems.emplace_back(item);
}

}  // namespace

void BuildTutorials::registerTemplates() {
  engine::Resources::registerTemplate(
      TutorialStepTracker::templatePath(TutorialStep::CraftBuilding),
      [](engine::SceneObject& root) { buildStep<TutorialCraftBuilding>(root, Texts::tutorialCraftBuildingLine); },
      {.ui = true});
  engine::Resources::registerTemplate(
      TutorialStepTracker::templatePath(TutorialStep::ApplyCrafting),
      [](engine::SceneObject& root) { buildStep<TutorialApplyCrafting>(root, Texts::tutorialApplyCraftingLine); },
      {.ui = true});
}

}  // namespace game
