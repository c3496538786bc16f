#pragma once
// A hero of the hero page's list: name, card progress when owned, and for a hero not owned the
// locked marker, a grey tint and the price button.
#include <vector>

#include "lobby/ILvLobbyHeroBase.h"

namespace engine {
class Text;
}

namespace game {

class SliderText;

class ILvLobbyHero : public ILvLobbyHeroBase,
                     public IEventListener<OnFormationIdChangedEvent>,
                     public IEventListener<OnHeroReplacedEvent> {
 public:
  using ILvLobbyHeroBase::onEvent;

  engine::Ref<engine::Text> textName;
  engine::Ref<SliderText> sliderLevel;
  engine::Ref<engine::SceneObject> markerLocked;
  /// Grey while the hero is not owned.
  std::vector<engine::Ref<engine::Image>> listTintLockingGraphic;
  engine::Ref<engine::SceneObject> buttonPrice;
  /// Not used.
  engine::Ref<engine::SceneObject> pickedUpItem;

  void setData(const HeroAsset* heroAsset) override;
  void onClick() override;
  void updateUi() override;
  void onEvent(OnFormationIdChangedEvent) override {}
  void onEvent(OnHeroReplacedEvent) override {}

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
