#pragma once
// BuildingBonFire: the camp at the centre of the map, the bonfire of the running battle. The hero
// spawns at it and the bots and pets patrol round it; once built it heals the hero every battle
// second by its recovery while the hero stands in its heal area, which grows with its grade.
//
// The heal area is the object colliderFireHealing: its collider's contacts reach the bonfire
// through a trigger relay of its own (a ColliderTrigger2DListener on a TriggerBody2D, added when
// missing), so the slot's own collider and hooks stay the slot's.
#include "battle/units/MapBuilding.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ItemNode;

class BuildingBonFire : public MapBuilding {
 public:
  /// Alpha of the glow at rest, and the top of its pulse, reached in pulseDuration seconds.
  static constexpr float glowRestAlpha = 0.3f;
  static constexpr float glowPulseAlpha = 0.6f;
  static constexpr float glowPulseDuration = 0.7f;
  /// Growth of the heal area's scale per grade.
  static constexpr float healAreaScalePerGrade = 0.2f;

  /// The bonfire of the running battle; null until one has woken.
  static BuildingBonFire* instance();

  /// Positive while Built.
  engine::Ref<ItemNode> nodeBuildComsuming;
  /// Carries the heal-area trigger; its local scale sets the area's size.
  engine::Ref<engine::SceneObject> colliderFireHealing;
  /// The glow of the heal area.
  engine::Ref<engine::SpriteRenderer> fireHealing;

  /// The camp's anchor: the centre point.
  engine::Transform* middlePoint() const { return centerPoint(); }

  void setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) override;
  /// The bonfire recovery of the saved level and grade.
  float getFixedRecovery() override;
  /// The ledger's recovery percent for the bonfire.
  float getDynamicRecovery() override;
  /// Heals to full, only for a bonfire whose own type is All.
  void recoveryFullHp() override;
  /// The slot's step, then, while Built and the hero is near, the heal by the recovery stat.
  void onEverySecond() override;
  /// At exactly poured / cost = 1: full life, Built, the heal area scaled by grade, the model
  /// loaded and the glow pulsing.
  void actionOnComsuming() override;
  /// Back to Comsuming and re-armed at once (logs and model kept), the glow at rest.
  void destroy() override;
  /// The glow from 0.3 to 0.6 alpha in 0.7 s and back, without end.
  void markHit();
  /// The glow's tweens stopped, at rest.
  void clearHitMark();

 protected:
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  void wireHealArea();
  void onHealAreaEnter(engine::Collider2D& other);
  void onHealAreaExit(engine::Collider2D& other);
  void stopGlow();

  bool healAreaWired_ = false;
};

}  // namespace game
