/*
 * Works out whether a notification dot is lit by walking the tree below it, storing each node's
 * result for its parent to read.
 */
#include "ui/NotificationNode.h"

#include <string>

#include "core/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "ui/INotificationHolder.h"
#include "ui/Texts.h"

namespace game {

void NotificationNode::addSubNode(NotificationNode& node) { listSubNode.emplace_back(node); }

void NotificationNode::setNotificationHolder(INotificationHolder* holder) {
  holder_ = holder;
  // A holder that is also a component can be destroyed while the raw pointer remains, so a
  // reference is kept beside it to tell when it has gone. Other holders are not tracked and must
  // outlive their use here.
  auto* component = dynamic_cast<engine::Component*>(holder);
  holderIsComponent_ = component != nullptr;
  holderComponent_ = engine::refOrEmpty(component);
}

INotificationHolder* NotificationNode::notificationHolder() const {
  if (holderIsComponent_ && !holderComponent_) return nullptr;
  return holder_;
}

void NotificationNode::refreshNotification() {
  if (refreshing_) {
    // A tree wired into a loop would otherwise recurse without end.
    engine::log::error(std::string(Texts::notificationCycle) + object().name());
    return;
  }
  refreshing_ = true;
  hasNotification_ = false;
  INotificationHolder* holder = notificationHolder();
  if (!holder) holder = SceneObjectExtensions::GetInterface<INotificationHolder>(object());
  // With no holder at all, the sub-nodes alone decide.
  if (!holder || holder->isNotificationEnabled()) {
    for (const auto& sub : listSubNode) {
      if (!sub) continue;
      sub->refreshNotification();
      // Every sub-node is refreshed even after one has reported true, so that each updates its own
      // dot.
      hasNotification_ = hasNotification_ || sub->hasNotification();
    }
    if (holder && holder->isNotificationEnabled()) {
      holder->refreshNotification();
      hasNotification_ = hasNotification_ || holder->hasNotification();
    }
  }
  if (iconAlarm) iconAlarm->setActive(hasNotification_);
  refreshing_ = false;
}

}  // namespace game
