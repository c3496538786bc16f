#pragma once
// Something that can light a notification dot. A notification node asks, in this order,
// isNotificationEnabled, then refreshNotification, then hasNotification.

namespace game {

class INotificationHolder {
 public:
  virtual ~INotificationHolder() = default;
  // Recomputes whether there is something to show.
  virtual void refreshNotification() = 0;
  // The result of the last refreshNotification.
  virtual bool hasNotification() const = 0;
  // Whether this holder's dot may show at all.
  virtual bool isNotificationEnabled() const = 0;
};

}  // namespace game
