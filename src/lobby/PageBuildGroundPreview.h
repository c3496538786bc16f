#pragma once
// PageBuildGroundPreview: the build page's little diorama. The owned home, fort, wall and bonfire
// stand in their preview models, and the owned bot kinds wander between fixed points. Every equip
// rebuilds the models and restarts the walks; disabling stops the walks.
#include <array>
#include <string>
#include <vector>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "data/config/BuildingType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterAnimationPlayer;

class PageBuildGroundPreview : public engine::Behaviour, public IEventListener<OnEquippedBuilding> {
 public:
  static constexpr float minSpeed = 0.2f;
  static constexpr float maxSpeed = 0.4f;
  static constexpr float minPause = 1.f;
  static constexpr float maxPause = 5.f;

  engine::Ref<engine::Transform> homeHolder;
  engine::Ref<engine::Transform> fortHolder;
  engine::Ref<engine::Transform> fireHolder;
  engine::Ref<engine::Transform> wallHolder;
  engine::Ref<engine::Transform> botHolder;
  std::vector<engine::Ref<engine::Transform>> listMovPoint;
  /// Carpenter, soldier, umbrella and archer, as last spawned; empty when not owned.
  std::array<engine::Ref<engine::SceneObject>, 4> bots;

  void rebuildPreview();
  void startBotWalks();
  /// Nothing when the type is not owned; otherwise its preview model made under holder.
  engine::Ref<engine::SceneObject> spawnPreview(BuildingType buildingType, engine::Transform* holder);
  void onEvent(OnEquippedBuilding) override { rebuildPreview(); }

  /// The preview model's resource path of a type and preview id.
  static std::string previewPath(BuildingType buildingType, int previewId);
  /// Registers the preview models of every type and preview id the game reaches.
  static void registerPreviewModels();
  static PageBuildGroundPreview& build(engine::Transform& parent);

 protected:
  void start() override { rebuildPreview(); }
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine walk(engine::Ref<engine::SceneObject> bot);
  engine::Routine movTo(engine::Ref<CharacterAnimationPlayer> player, engine::Vector3 target);
};

}  // namespace game
