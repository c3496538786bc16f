#pragma once
// One node of a tree of notification dots: it asks its holder (the page or feature it stands for)
// and its sub-nodes whether anything waits for the player, and shows its dot if any does.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class INotificationHolder;

class NotificationNode : public engine::Behaviour {
 public:
  /// The dot (optional).
  engine::Ref<engine::SceneObject> iconAlarm;
  /// Refreshed before the node's own holder, in list order.
  std::vector<engine::Ref<NotificationNode>> listSubNode;

  /// The result of the last refresh; false until the first.
  bool hasNotification() const { return hasNotification_; }
  /// Appends node (duplicates allowed).
  void addSubNode(NotificationNode& node);
  /// The holder asked on refresh; without one, the first INotificationHolder on the node's own
  /// object is asked. A holder that is a component counts as none once it is destroyed.
  void setNotificationHolder(INotificationHolder* holder);
  INotificationHolder* notificationHolder() const;
  /// Depth first: the sub-nodes, then the holder. A disabled holder keeps the dot off and leaves
  /// the sub-nodes unrefreshed.
  void refreshNotification();

 private:
  INotificationHolder* holder_ = nullptr;
  engine::Ref<engine::Component> holderComponent_;
  bool holderIsComponent_ = false;
  bool hasNotification_ = false;
  bool refreshing_ = false;
};

}  // namespace game
