#pragma once
// The world page, page 2 of the pager and the one every lobby visit opens on: the stage chooser,
// a live preview of the chosen stage's battleground (trees, ground, the home, the hero and the
// hero's melee weapon), the animated water, and the play, nightmare and play-mode buttons.
#include <string>
#include <vector>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LobbyPageView.h"

namespace engine {
class Image;
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class PageWorld : public LobbyPageView {
 public:
  void onClickButtonEnter() {}
};

/// The preview models' paths: model / building / Home / id, model / hero / id and
/// model / weapon / hero / melee / tier.
namespace PreviewModels {
std::string homePath(int previewId);
std::string heroPath(int heroId);
std::string weaponPath(int tier);
/// Registers a placeholder model under every path the content can reach.
void registerTemplates();
/// Whether a model is registered under path.
bool has(const std::string& path);
}  // namespace PreviewModels

class PageBattleGroundPreviewer : public engine::Behaviour, public IEventListener<OnStageSelected> {
 public:
  std::vector<engine::Ref<engine::Transform>> listTreeHolder;
  engine::Ref<engine::Renderer> groundRenderer;
  engine::Ref<engine::Transform> buildingHome;
  engine::Ref<engine::Transform> heroContainer;
  engine::Ref<engine::Transform> weaponHolder;
  /// The flat ground the preview shows until the stage has art, tinted per stage.
  engine::Ref<engine::Image> groundLook;

  int shownStageIndex = -1;
  int shownHomePreviewId = -1;
  int shownHeroId = -1;
  int shownWeaponPreviewLevel = -1;

  void refreshStage();
  void refreshHome();
  void refreshHero();
  void refreshWeapon();
  void onEvent(OnStageSelected) override { refreshStage(); }

 protected:
  void onEnable() override;
  void onDisable() override;
};

class IslandWaterTiling : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> waterMat;
  /// Texture offset per second.
  engine::Vector2 offsetSpeed{0.02f, 0.01f};

 protected:
  void start() override;
  void update() override;
};

/// Plays the selected stage when it is reached, else says which stage to clear. Costs nothing.
class ButtonPlay : public engine::Behaviour {
 public:
  void onClick();

 protected:
  void awake() override;
  void start() override;
};

/// Only a toast: nightmare battles are not offered.
class ButtonNightmare : public engine::Behaviour {
 public:
  static constexpr int nightmareReachedIndex = 20;
  void onClick();

 protected:
  void awake() override;
};

}  // namespace game
