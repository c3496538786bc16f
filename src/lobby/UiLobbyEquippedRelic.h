#pragma once
// The relic page's row of equipped-relic slots (the relic formation, six slots). The row fills its
// cells from the saved formation when it first starts; after that only the selected-relic panel's
// equip and unequip change them.
#include <vector>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RelicAsset;

/// One slot: the relic's icon and level, and the selecting frame while it holds a relic. A tap
/// does nothing. While enabled it redraws its level on its relic's OnRelicDataChanged.
class ILvLobbyEquippedRelic : public engine::Behaviour,
                              public IEventListener<OnRelicDataChanged>,
                              public IEventListener<OnSelectingItemChanged> {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::SceneObject> frameSelecting;

  const RelicAsset* relicAsset() const { return relicAsset_; }
  void setData(const RelicAsset* relicAsset);
  void updateUi();
  void onClick() {}

  void onEvent(OnRelicDataChanged e) override;
  void onEvent(OnSelectingItemChanged) override {}

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  const RelicAsset* relicAsset_ = nullptr;
};

class UiLobbyEquippedRelic : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ILvLobbyEquippedRelic>> listItemEquipped;

  /// Cell i gets formation slot i, or empty past the formation's end.
  void fillSlots();

 protected:
  void start() override { fillSlots(); }
};

}  // namespace game
