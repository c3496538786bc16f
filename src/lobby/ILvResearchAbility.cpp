/*
 * Mirrors one AbilityHolder in an item and keeps the selection in a static slot shared by the
 * class. setData stores the node that a later onClick calls, so a tap before it only moves the
 * mark.
 */
#include "lobby/ILvResearchAbility.h"

#include "engine/core/StaticRegistry.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"
#include "lobby/AbilityHolder.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<ILvResearchAbility>> selectedSlot{"ILvResearchAbility.selected"};

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* obj = o.get()) obj->setActive(on);
}
}  // namespace

ILvResearchAbility* ILvResearchAbility::selected() { return selectedSlot.has() ? selectedSlot.get().get() : nullptr; }

void ILvResearchAbility::setData(AbilityHolder& node) {
  holder = engine::Ref<AbilityHolder>(node);
  show(markerLocked, !node.isUnlocked);
  show(markerUpgradable, node.isUpgradable);
  // A node without an icon leaves the former picture.
  if (engine::Image* image = icon.get(); image && !node.icon.empty()) image->setSprite(node.icon.load());
}

void ILvResearchAbility::onClick() {
  // A second tap on the selected item leaves it selected and calls the node again.
  if (ILvResearchAbility* before = selected(); before && before != this) show(before->markerSelected, false);
  selectedSlot.get() = engine::Ref<ILvResearchAbility>(*this);
  show(markerSelected, true);
  if (AbilityHolder* node = holder.get()) node->onClick();
}

}  // namespace game
