#pragma once
// One relic cell of the relic page (and of the craft reward popup): icon, grade frame, name and
// level, the card bar against the next level's cost, the upgradable marker and the state marker
// (not owned, new, introduced). A relic not owned is greyed (LobbyResourceHolder's grey material)
// and its name mid grey. While enabled it listens to OnRelicDataChanged and redraws on its own
// relic's; a tap opens the relic's info popup, or says the relic is not owned.
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemNode3;
class RelicAsset;
class UiSliderReservedCard;

class ILvLobbyRelic : public engine::Behaviour,
                      public IEventListener<OnRelicDataChanged>,
                      public IEventListener<OnFormationIdChangedEvent>,
                      public IEventListener<OnSelectingItemChanged> {
 public:
  static constexpr float toastLifetime = 1.5f;
  static constexpr engine::Color notOwnedNameColor{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> frameRelic;
  engine::Ref<UiSliderReservedCard> sliderReservedCard;
  engine::Ref<engine::SceneObject> markerUpgradable;
  engine::Ref<ItemNode3> relicState;
  engine::Ref<engine::Button> buttonText;

  const RelicAsset* relicAsset() const { return relicAsset_; }
  bool isOwned() const { return isOwned_; }

  void setData(const RelicAsset* relicAsset);
  void updateUi();
  void setInteractable(bool interactable);
  void onClick();

  void onEvent(OnRelicDataChanged e) override;
  void onEvent(OnFormationIdChangedEvent) override {}
  void onEvent(OnSelectingItemChanged) override {}

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  const RelicAsset* relicAsset_ = nullptr;
  bool isOwned_ = false;
};

}  // namespace game
