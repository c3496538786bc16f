#pragma once
// Builds a tutorial's template in code: a full-screen touch area that advances the director, then
// one step panel per line (its text on a dark box and a skip button), each inactive until its step
// shows.
#include <span>
#include <string>
#include <string_view>

#include "battle/Texts.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/TutorialItem.h"
#include "ui/Palette.h"
#include "ui/TouchDownOneTime.h"
#include "ui/Widgets.h"

namespace game::TutorialTemplate {

template <class Director>
void buildSteps(engine::SceneObject& root, std::span<const std::string_view> lines) {
  engine::rectOf(root)->stretch();
  Director& director = root.addComponent<Director>();
  engine::Image& area = engine::ui::image(root.transform(), "TouchArea", {0, 0, 0, 0}, {0, 0});
  engine::rectOf(area.object())->stretch();
  TouchDownOneTime& touch = area.object().addComponent<TouchDownOneTime>();
  touch.image = engine::Ref<engine::Image>(area);
  director.touchReceiver = engine::Ref<TouchDownOneTime>(touch);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    engine::RectTransform& panel = engine::ui::fill(root.transform(), "Step" + std::to_string(i));
    TutorialItem& item = panel.object().addComponent<TutorialItem>();
    item.canvasGroup = engine::Ref<engine::CanvasGroup>(panel.object().addComponent<engine::CanvasGroup>());
    // Above the buttons a step points at (the build page's draws sit lower).
    engine::RectTransform& box = Widgets::panel(panel, "TextBox", {960, 300}, {0, -250}, Palette::rgb(0, 0, 0, 0.7f));
    box.object().getComponent<engine::Image>()->setRaycastTarget(false);
    Widgets::label(box, "Text", lines[i], {}, 56, {900, 300}).setRaycastTarget(false);
    engine::Button& skip = Widgets::button(panel, "Skip", Texts::tutorialSkipButton, {380, 840}, {240, 130});
    item.buttonSkip = engine::Ref<engine::Button>(skip);
    panel.object().setActive(false);
    director.tutorialItems.emplace_back(item);
  }
}

}  // namespace game::TutorialTemplate
