/*
 * Carries a button's visual state over to its label and extra graphics. Both button classes let
 * the engine's button handle a state change first, then pick a colour block and pass it to the
 * shared helpers, which work out one colour and fade the graphics to it. Clearing the state takes
 * the same path with a default block and no fade.
 */
#include "ui/ButtonText.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// A state outside the listed ones keeps the normal colour set at the start. The multiplier is
// applied last, to whichever colour was chosen.
engine::Color stateColor(const engine::ColorBlock& block, engine::SelectionState state) {
  engine::Color c = block.normal;
  switch (state) {
    case engine::SelectionState::Normal: c = block.normal; break;
    case engine::SelectionState::Highlighted: c = block.highlighted; break;
    case engine::SelectionState::Pressed: c = block.pressed; break;
    case engine::SelectionState::Selected: c = block.selected; break;
    case engine::SelectionState::Disabled: c = block.disabled; break;
  }
  return c * block.colorMultiplier;
}

/// Fades the first graphic (when given) and every listed one to the state's colour, alpha included,
/// on unscaled time.
void tint(engine::Graphic* first, const std::vector<engine::Ref<engine::Graphic>>& extra,
          const engine::ColorBlock& block, engine::SelectionState state, bool instant) {
  const engine::Color color = stateColor(block, state);
  // An instant change is a fade of length 0, so both cases share the same calls below.
  const float duration = instant ? 0.f : block.fadeDuration;
  if (first) first->crossFadeColor(color, duration, true, true);
  for (const engine::Ref<engine::Graphic>& g : extra)
    if (engine::Graphic* graphic = g.get()) graphic->crossFadeColor(color, duration, true, true);
}

// Goes back to the normal colour of a default-made block, not that of the button's own block, and
// does so at once.
void clearTint(engine::Graphic* first, const std::vector<engine::Ref<engine::Graphic>>& extra) {
  tint(first, extra, engine::ColorBlock{}, engine::SelectionState::Normal, true);
}

// Changes one entry in a local block and hands the whole block back through setColors, so the
// other colours, the multiplier and the fade time are kept.
void replaceNormal(engine::Selectable& button, engine::Color color) {
  engine::ColorBlock block = button.colors();
  block.normal = color;
  button.setColors(block);
}

}  // namespace

void ButtonText::wireDefaults() {
  // Inactive children are searched too, so a label that is hidden at wiring time is still found.
  // When there is no text, m_Text keeps what it had.
  if (auto* text = object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive))
    m_Text = engine::Ref<engine::Text>(*text);
}

void ButtonText::setText(const std::string& text) {
  if (engine::Text* label = m_Text.get()) label->setText(text);
}

void ButtonText::setActive(bool isActive) { object().setActive(isActive); }

void ButtonText::setColorTintNormal(engine::Color color) { replaceNormal(*this, color); }

void ButtonText::addToListExtraGraphic(engine::Graphic* graphic) {
  if (graphic) listExtraGraphic.emplace_back(*graphic);
}

void ButtonText::doStateTransition(engine::SelectionState state, bool instant) {
  engine::Button::doStateTransition(state, instant);
  engine::Text* label = m_Text.get();
  if (!label) return;
  // The block is read anew at each transition, so a change to syncColorTint or to either block
  // shows from the next state change on.
  tint(label, listExtraGraphic, syncColorTint ? colors() : m_TextColorBlock, state, instant);
}

void ButtonText::instantClearState() {
  engine::Button::instantClearState();
  if (engine::Text* label = m_Text.get()) clearTint(label, listExtraGraphic);
}

void ButtonMultiGraphic::setActive(bool isActive) { object().setActive(isActive); }

void ButtonMultiGraphic::setColorTintNormal(engine::Color color) { replaceNormal(*this, color); }

void ButtonMultiGraphic::doStateTransition(engine::SelectionState state, bool instant) {
  engine::Button::doStateTransition(state, instant);
  // There is no label to test for here, so the extra graphics are tinted whenever the state
  // changes, unlike in ButtonText.
  tint(nullptr, listExtraGraphic, syncColorTint ? colors() : m_ExtraColorBlock, state, instant);
}

void ButtonMultiGraphic::instantClearState() {
  engine::Button::instantClearState();
  clearTint(nullptr, listExtraGraphic);
}

}  // namespace game
