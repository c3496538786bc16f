#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"

namespace engine {

bool Selectable::isInteractable() const { return interactable_ && groupsAllowInteraction(object()); }

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  refreshState();
}

void Selectable::setTargetGraphic(Graphic* g) { target_ = g ? refOf(*g) : Ref<Graphic>(); }
void Selectable::addTintTarget(Graphic& g) { tints_.push_back(refOf(g)); }

SelectionState Selectable::evaluate() const {
  if (!isInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::refreshState() {
  if (!isLive()) return;
  SelectionState s = evaluate();
  if (s == state_) return;
  state_ = s;
  doStateTransition(s, false);
}

void Selectable::doStateTransition(SelectionState s, bool instant) {
  if (transition_ != Transition::ColorTint) return;
  Color c = colors_.normal;
  switch (s) {
    case SelectionState::Normal: c = colors_.normal; break;
    case SelectionState::Highlighted: c = colors_.highlighted; break;
    case SelectionState::Pressed: c = colors_.pressed; break;
    case SelectionState::Selected: c = colors_.selected; break;
    case SelectionState::Disabled: c = colors_.disabled; break;
  }
  c = c * colors_.colorMultiplier;
  float d = instant ? 0.f : colors_.fadeDuration;
  if (Graphic* g = target_.get()) g->crossFadeColor(c, d, true, true);
  for (auto& t : tints_)
    if (Graphic* g = t.get()) g->crossFadeColor(c, d, true, true);
}

void Selectable::instantClearState() {
  pressed_ = hovered_ = false;
  state_ = SelectionState::Normal;
  doStateTransition(SelectionState::Normal, true);
}

void Selectable::deselected() {
  selected_ = false;
  refreshState();
}

void Selectable::onPointerDown(PointerEvent&) {
  if (!isInteractable()) return;
  pressed_ = true;
  selected_ = true;
  refreshState();
}
void Selectable::onPointerUp(PointerEvent&) {
  pressed_ = false;
  refreshState();
}
void Selectable::onPointerEnter(PointerEvent&) {
  hovered_ = true;
  refreshState();
}
void Selectable::onPointerExit(PointerEvent&) {
  hovered_ = false;
  refreshState();
}

void Selectable::engineAwake() {
  if (!target_)
    if (Graphic* g = object().getComponent<Graphic>()) target_ = refOf(*g);
}
void Selectable::engineEnable() {
  if (UiModule* m = UiModule::find()) m->addSelectable(*this);
  state_ = evaluate();
  doStateTransition(state_, true);
}
void Selectable::engineDisable() {
  if (UiModule* m = UiModule::find()) m->forgetSelectable(*this);
  instantClearState();
}
void Selectable::engineDestroy() {
  if (UiModule* m = UiModule::find()) m->forgetSelectable(*this);
}

void Button::onPointerClick(PointerEvent&) {
  if (!isLive() || !isInteractable()) return;
  onClick_.invoke();
}

}  // namespace engine
