#pragma once
// The stat panel of the hero info popup: its rows all take the hero, and all redraw on every
// OnHeroDataChanged while the panel is enabled.
#include <vector>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ILvHeroEquipment;

class PanelEquipment : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
 public:
  engine::Ref<engine::SceneObject> panelRoot;
  std::vector<engine::Ref<ILvHeroEquipment>> listILvEquipment;

  void init(const HeroAsset* heroAsset);
  void onEvent(OnHeroDataChanged) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
