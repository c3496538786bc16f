#pragma once
// MetaPopupEntrance<T>: a lobby button that opens popup T on a tap and shows or hides its button
// from saved progress. MetaPopupEntranceNotificable<T> also holds the button's notification dot;
// MetaPopupEntranceWithId opens a popup cached under a custom id.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/ui/Selectable.h"
#include "ui/CanvasGlobal.h"
#include "ui/INotificationHolder.h"
#include "ui/NotificationNode.h"
#include "ui/Popup.h"

namespace game {

namespace EntranceTrace {
inline constexpr std::string_view open = "entrance.open";
inline constexpr std::string_view state = "entrance.state";
}  // namespace EntranceTrace

template <class T>
class MetaPopupEntrance : public engine::Behaviour {
 public:
  /// The button shown or hidden; unset, nothing is shown or hidden.
  engine::Ref<engine::SceneObject> entrance;

  /// The press handler: opens T through the global canvas unless canOpen says no. The popup runs
  /// onPopupClosed once, when this opening has finished closing.
  virtual void onClick() {
    if (!canOpen()) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    engine::Ref<T> popup = canvas->template showPopup<T>();
    engine::trace::emit(EntranceTrace::open, {{"popup", CanvasGlobal::cacheKey<T>({})}});
    if (!popup) return;
    engine::Ref<MetaPopupEntrance> self(*this);
    popup->setClosedListener([self] {
      if (self) self->onPopupClosed();
    });
  }

  /// Shows entrance exactly when isEntranceAvailable.
  void refreshEntrance() {
    if (engine::SceneObject* button = entrance.get()) button->setActive(isEntranceAvailable());
    traceState();
  }

 protected:
  virtual void init() { refreshEntrance(); }
  virtual bool isEntranceAvailable() { return true; }
  virtual void onPopupClosed() {}
  virtual bool canOpen() { return true; }
  /// The dot this entrance answers now (for the trace); false without a holder.
  virtual bool dotForTrace() const { return false; }

  void traceState() const {
    engine::SceneObject* button = entrance.get();
    engine::trace::emit(EntranceTrace::state, {{"entrance", button ? button->name() : object().name()},
                                               {"shown", button ? button->activeSelf() : true},
                                               {"dot", dotForTrace()}});
  }

  void awake() override {
    engine::Button* button = getComponent<engine::Button>();
    if (!button) return;
    engine::Ref<MetaPopupEntrance> self(*this);
    button->onClick().add([self] {
      if (self) self->onClick();
    });
  }
  void start() override { init(); }
};

/// An entrance that holds the dot of the NotificationNode on its button.
template <class T>
class MetaPopupEntranceNotificable : public MetaPopupEntrance<T>, public INotificationHolder {
 public:
  bool hasNotification() const override { return false; }
  /// Every refresh of the lobby's tree also re-decides whether the button is shown.
  void refreshNotification() override { this->refreshEntrance(); }
  bool isNotificationEnabled() const final { return true; }

 protected:
  void init() override {
    this->refreshEntrance();
    if (engine::SceneObject* button = this->entrance.get())
      if (NotificationNode* node = button->getComponent<NotificationNode>()) node->setNotificationHolder(this);
  }
  bool dotForTrace() const override { return hasNotification(); }
};

/// Opens the popup the global canvas knows under popupId; sets no closed listener.
class MetaPopupEntranceWithId : public MetaPopupEntrance<Popup> {
 public:
  std::string popupId;

  void onClick() override {
    if (!canOpen()) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) {
      canvas->showPopup<Popup>(popupId);
      engine::trace::emit(EntranceTrace::open, {{"popup", popupId}});
    }
  }
};

}  // namespace game
