/*
 * Shows one of two or three scene objects by switching their active flags, skipping references
 * that are empty. By default the node's own object is the first choice, so showing another one
 * deactivates the node's own object as well. isPositive() reads the flag itself, so it also sees a
 * change made from outside.
 */
#include "ui/ItemNode.h"

#include "engine/ui/Text.h"

namespace game {

namespace {
void setShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (obj) obj->setActive(shown);
}

/// The sibling `offset` places after obj, when its parent has that many children.
engine::Ref<engine::SceneObject> siblingAfter(engine::SceneObject& obj, int offset) {
  engine::Transform* parent = obj.transform().parent();
  if (!parent) return {};
  int index = obj.transform().siblingIndex() + offset;
  // Indexes count from 0: for child 1 of 3, offset 1 gives child 2, while offset 2 gives 3, which
  // is past the end and returns an empty Ref.
  if (index >= parent->childCount()) return {};
  return engine::Ref<engine::SceneObject>(parent->child(index).object());
}

void setFirstActiveText(const engine::Ref<engine::SceneObject>& obj, const std::string& text) {
  if (!obj) return;
  // A text under a hidden object is not found, so show that side with setPositive() before setting
  // its text.
  if (auto* t = obj->getComponentInChildren<engine::Text>(engine::Search::ActiveOnly)) t->setText(text);
}
}  // namespace

void ItemNode::wireDefaults() {
  itemPositive = engine::Ref<engine::SceneObject>(object());
  itemNegative = siblingAfter(object(), 1);
}

void ItemNode::setPositive(bool isPositive) {
  setShown(itemPositive, isPositive);
  setShown(itemNegative, !isPositive);
}

bool ItemNode::isPositive() const { return itemPositive && itemPositive->activeSelf(); }

// After setInactive() the node counts as not positive, so a toggle then shows the positive object.
void ItemNode::toggle() { setPositive(!isPositive()); }

void ItemNode::setInactive() {
  setShown(itemPositive, false);
  setShown(itemNegative, false);
}

ItemNodeText& ItemNodeText::setTextPositive(const std::string& text) {
  setFirstActiveText(itemPositive, text);
  return *this;
}

ItemNodeText& ItemNodeText::setTextNegative(const std::string& text) {
  setFirstActiveText(itemNegative, text);
  return *this;
}

void ItemNode3::wireDefaults() {
  item1 = engine::Ref<engine::SceneObject>(object());
  item2 = siblingAfter(object(), 1);
  item3 = siblingAfter(object(), 2);
}

void ItemNode3::setState(TriState state) {
  setShown(item1, state == TriState::State1);
  setShown(item2, state == TriState::State2);
  setShown(item3, state == TriState::State3);
}

void ItemNode3::setInactive() {
  setShown(item1, false);
  setShown(item2, false);
  setShown(item3, false);
}

engine::SceneObject* ItemNode3::getItem(TriState state) const {
  switch (state) {
    case TriState::State1: return item1.get();
    case TriState::State2: return item2.get();
    default: return item3.get();
  }
}

TriState ItemNode3::getStateFromRewardTriStatus(RewardTriStatus status) {
  // Relies on both enums being numbered alike: ReadyClaim is 1 and becomes State2. Renumbering
  // either one changes which object a reward status shows.
  return static_cast<TriState>(static_cast<std::int32_t>(status));
}

}  // namespace game
