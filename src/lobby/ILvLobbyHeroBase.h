#pragma once
// The base of the lobby's hero items: the hero, its level marker, and the alarm of a level-up
// ready (owned, cards covering the next level, not at the top level). While enabled it listens to
// OnHeroDataChanged and redraws on its own hero's; a tap opens the hero info popup.
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class HeroAsset;
class IMarkerManager;

class ILvLobbyHeroBase : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::SceneObject> markerAlarm;

  void onEvent(OnHeroDataChanged e) override;
  virtual void setData(const HeroAsset* heroAsset);
  virtual void onClick();
  virtual void updateUi();

  const HeroAsset* heroAsset() const { return heroAsset_; }
  int heroLevel() const { return heroLevel_; }
  bool isOwned() const { return isOwned_; }
  /// The item's own marker manager, looked up on its object; null when it has none.
  IMarkerManager* markerManager() const;

 protected:
  void onEnable() override;
  void onDisable() override;

  const HeroAsset* heroAsset_ = nullptr;
  int heroLevel_ = 0;
  bool isOwned_ = false;
};

}  // namespace game
