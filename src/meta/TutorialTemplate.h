#pragma once
// Builds a tutorial's template in code: a full-screen touch area that advances the director, then
// one step panel per line (its text and a skip button), each inactive until its step shows.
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
#include "ui/TouchDownOneTime.h"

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
    engine::Text& text = engine::ui::text(panel, "Text", lines[i], 56, engine::TextAnchor::MiddleCenter, {900, 300});
    engine::rectOf(text.object())->setAnchoredPosition({0, -500});
    text.setRaycastTarget(false);
    engine::Button& skip = engine::ui::button(panel, "Skip", Texts::tutorialSkipButton, {240, 100});
    engine::rectOf(skip.object())->setAnchoredPosition({380, 840});
    item.buttonSkip = engine::Ref<engine::Button>(skip);
    panel.object().setActive(false);
    director.tutorialItems.emplace_back(item);
  }
}

}  // namespace game::TutorialTemplate
