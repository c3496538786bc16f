#pragma once
// A hero card of the sortable card lists: name, grade frame and ribbon, the level marker (99 for a
// hero not owned) and the card bar. It redraws when enabled or given a hero again, not on events.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class HeroAsset;
class IMarkerManager;
class UiSliderReservedCard;

class ILvLobbyHeroCard : public engine::Behaviour {
 public:
  /// The level shown for a hero not owned.
  static constexpr int notOwnedLevel = 99;

  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> ribbon;
  engine::Ref<engine::Text> textName;
  engine::Ref<UiSliderReservedCard> sliderReservedCard;
  /// Not written.
  engine::Ref<engine::Image> iconProfession;
  engine::Ref<engine::Image> iconElemental;
  engine::Ref<engine::SceneObject> buttonUpgrade;

  void setData(const HeroAsset* heroAsset);
  void onClick();

  const HeroAsset* heroAsset() const { return heroAsset_; }
  bool isOwned() const { return isOwned_; }
  int shownLevel() const { return shownLevel_; }
  IMarkerManager* markerManager() const;

 protected:
  void onEnable() override;

 private:
  void fillCard();
  void refreshCard();

  const HeroAsset* heroAsset_ = nullptr;
  bool isOwned_ = false;
  int shownLevel_ = 0;
};

}  // namespace game
