#pragma once
// An owned hero's item with its progression bar; nothing gives it a hero yet. It redraws on its
// hero's OnHeroDataChanged while enabled, and a tap opens the hero info popup.
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class HeroAsset;
class UiHeroProgression;

class ILvLobbyAcquiredHero : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
 public:
  engine::Ref<engine::Image> preview;
  engine::Ref<engine::Text> textName;
  engine::Ref<UiHeroProgression> progression;
  /// The object attached by the last setData (destroyed by the next).
  engine::Ref<engine::SceneObject> attached;

  void setData(const HeroAsset* heroAsset);
  void refresh();
  void onClick();
  void onEvent(OnHeroDataChanged e) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  const HeroAsset* heroAsset_ = nullptr;
};

/// A hero not owned yet: the picture in grey and the name; a tap opens the hero info popup.
class ILvLobbyAcquirableHero : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> preview;
  engine::Ref<engine::Text> textName;

  void setData(const HeroAsset* heroAsset);
  void updateUi() {}
  void onClick();

 private:
  const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game
