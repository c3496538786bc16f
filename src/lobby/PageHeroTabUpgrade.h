#pragma once
// The equipment tab of the hero page: the current hero's preview and the five equipment slots.
// Its badge is always on: the flag that would clear it is never set.
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/INotificationHolder.h"

namespace game {

class ItemLobbyHeroEquipment;

class PageHeroTabUpgrade : public engine::Behaviour,
                           public INotificationHolder,
                           public IEventListener<CurrentHeroChangedEvent> {
 public:
  engine::Ref<ItemLobbyHeroEquipment> itemMelee;
  engine::Ref<ItemLobbyHeroEquipment> itemRanged;
  engine::Ref<ItemLobbyHeroEquipment> itemPet;
  engine::Ref<ItemLobbyHeroEquipment> itemAttackPower;
  engine::Ref<ItemLobbyHeroEquipment> itemLog;
  engine::Ref<engine::Transform> heroHolder;

  int shownHeroId() const { return shownHeroId_; }
  void onEvent(CurrentHeroChangedEvent) override { showCurrentHeroPreview(); }
  bool hasNotification() const override;
  bool isNotificationEnabled() const override { return true; }
  void refreshNotification() override {}

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void initEquipmentSlots();
  void showCurrentHeroPreview();
  int shownHeroId_ = -1;
};

}  // namespace game
