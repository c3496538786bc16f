/*
 * Keeps a toggle's state, its graphic and its group in step. State changes go through apply(),
 * which may refuse to switch off a group's last toggle, then shows the graphic, has the group
 * switch the others off, and notifies last. The group forces allowSwitchOff_ on while it switches
 * its members off, because those calls come back through the same refusal check.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) { apply(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notify) {
  if (on == isOn_) return;
  if (!on && group_ && !group_->allowSwitchOff() && !group_->isPending()) {
    bool another = false;
    for (auto& t : group_->toggles_)
      if (t.get() && t.get() != this && t->isOn_) another = true;
    if (!another) return;  // the last one on stays on
  }
  // Set before turnedOn() so that listeners of the toggles being switched off already see this one
  // as on.
  isOn_ = on;
  showGraphic();
  if (on && group_) group_->turnedOn(*this);
  if (notify) onValueChanged_.invoke(on);
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setRendererColor(g->rendererColor().withAlpha(isOn_ ? 1.f : 0.f));
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g ? refOf(*g) : Ref<Graphic>();
  showGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
  // Leaving the old group first also means that setting the same group again leaves no duplicate
  // entry.
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = g ? refOf(*g) : Ref<ToggleGroup>();
  if (g) {
    g->add(*this);
    if (isOn_) g->turnedOn(*this);
  }
}

void Toggle::onPointerClick(PointerEvent&) {
  if (!isLive() || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::engineDestroy() {
  Selectable::engineDestroy();
  if (ToggleGroup* g = group_.get()) g->remove(*this);
}

bool ToggleGroup::anyTogglesOn() const { return firstActiveToggle() != nullptr; }

Toggle* ToggleGroup::firstActiveToggle() const {
  for (auto& t : toggles_)
    if (Toggle* x = t.get(); x && x->isOn()) return x;
  return nullptr;
}

void ToggleGroup::setAllTogglesOff() {
  bool keep = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (auto& t : toggles_)
    if (Toggle* x = t.get()) x->setIsOn(false);
  allowSwitchOff_ = keep;
}

void ToggleGroup::add(Toggle& t) { toggles_.push_back(refOf(t)); }
void ToggleGroup::remove(Toggle& t) {
  // Entries whose toggle is gone are swept out along with the one being removed.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}
void ToggleGroup::turnedOn(Toggle& on) {
  bool keep = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (auto& t : toggles_)
    if (Toggle* x = t.get(); x && x != &on && x->isOn()) x->setIsOn(false);
  allowSwitchOff_ = keep;
}

}  // namespace engine
