#pragma once
// The lobby's own notification holders and one-job buttons: the hero-select, hero-unlock and
// equipment-upgrade dots (each sits on its notification node's object), the free diamonds for
// rewarded ads, the switch into battle, the discount-card effect and the quit stub.
#include <functional>

#include "core/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/INotificationHolder.h"

namespace engine {
class Text;
}

namespace game {

/// Dotted until the hero-select button is first pressed, then while an owned hero is unintroduced.
class MetaSelectHero : public engine::Behaviour, public INotificationHolder {
 public:
  void refreshNotification() override {}
  bool hasNotification() const override;
  bool isNotificationEnabled() const override { return true; }
  /// Opens the hero choice and marks the button introduced.
  void onClick();
};

/// Dotted when the first reachable, unowned hero of the unlock list is affordable with the gold held.
class MetaUnlockAlert : public engine::Behaviour, public INotificationHolder {
 public:
  void refreshNotification() override {}
  bool hasNotification() const override;
  bool isNotificationEnabled() const override { return true; }
};

/// Dotted when the gold held covers the next upgrade of some equipment category (1 to 5).
class MetaUpgradeAlert : public engine::Behaviour, public INotificationHolder {
 public:
  bool canUpgrade = false;

  void refreshNotification() override { updateUi(); }
  bool hasNotification() const override { return canUpgrade; }
  bool isNotificationEnabled() const override { return true; }
  void updateUi();
};

/// Five rewarded ads a day, 50 diamonds each.
class GetFreeDiamondMeta : public engine::Behaviour {
 public:
  static constexpr int diamondsPerView = 50;
  static constexpr int viewsPerDay = 5;

  engine::Ref<engine::Text> textCountLeft;
  engine::Ref<engine::Text> textMenu;
  engine::Ref<engine::SceneObject> groupCount;
  engine::Ref<engine::SceneObject> fxShine;

  void onClick();
  void updateCountLeft(int left);

 protected:
  void start() override;
};

/// Leaves the lobby for the selected stage.
class MetaSwitchScene : public SingletonBehaviour<MetaSwitchScene> {
 public:
  engine::Ref<engine::SceneObject> pageWorld;
  engine::Ref<engine::SceneObject> uiTopLayer;
  engine::Ref<engine::SceneObject> background;

  void changeScene();
};

/// Plays the discount-card effect under the global canvas; action runs when it ends.
class MetaDiscountCard : public SingletonBehaviour<MetaDiscountCard> {
 public:
  void showDiscountCard(std::function<void()> action);
};

class QuitGameMeta : public engine::Behaviour {};

}  // namespace game
