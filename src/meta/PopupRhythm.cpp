/*
 * Runs the two steps of the mini-game from a single two-sided button. The start side hides random
 * points and flips the button, and the press side then sends the line across the panel. The
 * template builder makes the points, the line and its target, and binds both sides to the popup.
 */
#include "meta/PopupRhythm.h"

#include <string>

#include "core/ListExtensions.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/EconomyTexts.h"
#include "meta/MetaPopupLayout.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

void PopupRhythm::onClickStart() {
  // A point that is drawn leaves the list, so no later turn can draw it again; with four points
  // left, four are hidden and two turns pass without effect.
  for (int i = 0; i < pointsPerStart; ++i) {
    // A short list answers with its error line and an empty handle, which is skipped.
    engine::Ref<engine::SceneObject> point = ListExtensions::takeOne(listPointInHand);
    if (engine::SceneObject* o = point.get()) o->setActive(false);
  }
  // The negative side carries the press handler, so the next tap starts the sweep.
  if (ItemNode* node = buttonPress.get()) node->setPositive(false);
}

void PopupRhythm::onClickPress() {
  if (started_) return;
  // No code here clears this flag, so one popup object sweeps its line once.
  started_ = true;
  engine::Transform* l = line.get();
  engine::Transform* end = pointEndLine.get();
  if (!l || !end) return;
  // Linear easing keeps the speed even: in the template the line goes from x -420 to 420, 840
  // units in 2 seconds or 420 a second. The link ties the tween to the popup's object.
  engine::tween::move(*l, end->position(), lineSweepSeconds).setEase(engine::tween::Ease::Linear).setLink(object());
}

void PopupRhythm::buildTemplate(PopupRhythm& popup) {
  using engine::RectTransform;
  RectTransform& panel = MetaPopupLayout::framePanel(popup, Texts::rhythmTitle, {1000, 1100});
  popup.textScore = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextScore", "0", {0, 330}, Palette::titleSize, {300, 100}));
  // Points stand 100 units apart from x -350, so point 3 is at -50.
  for (int i = 0; i < Texts::rhythmTemplatePoints; ++i)
    popup.listPointInHand.push_back(engine::Ref<engine::SceneObject>(
        Widgets::panel(panel, "Point" + std::to_string(i), {80, 80}, {-350.f + 100.f * static_cast<float>(i), 180}, Palette::button)
            .object()));
  RectTransform& lineRect = Widgets::panel(panel, "Line", {12, 300}, {-420, -40}, Palette::panelTitle);
  popup.line = engine::Ref<engine::Transform>(lineRect);
  popup.boxColliderLine = engine::Ref<engine::SceneObject>(lineRect.object());
  popup.pointEndLine = engine::Ref<engine::Transform>(Widgets::panel(panel, "PointEndLine", {12, 12}, {420, -40}, Palette::track));
  // The press button's two sides: start (positive) and press (negative).
  ItemNode& itemNode = MetaPopupLayout::twoSidedButton<PopupRhythm>(
      panel, "ButtonPress", {0, -330}, popup, {"Start", Texts::rhythmStart, &PopupRhythm::onClickStart, Palette::buttonGo},
      {"Press", Texts::rhythmPress, &PopupRhythm::onClickPress, Palette::button});
  popup.buttonPress = engine::Ref<ItemNode>(itemNode);
}

}  // namespace game
