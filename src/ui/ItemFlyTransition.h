#pragma once
// The fly-in: icons sent from a point to a target, each hopping on the way. The pooled form sends a
// burst of icons from a pool (what the resource counters play on a reward); the single form moves
// one given icon. Options are shared by reference: the one default option serves every flight that
// names none, so changing it changes every later default flight.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
}

namespace game {

class ObjectPooler;
class RelicAsset;

/// The flying icon: the root moves, jumpLayer hops, iconLayer is the picture.
class ItemCurveTransition : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> jumpLayer;
  engine::Ref<engine::Transform> iconLayer;

  /// Builder wiring: jumpLayer is the root's first child, iconLayer the first child of jumpLayer.
  void wireDefaults();
  /// Scale 0, then up to 1 over 0.5 s (quartic ease-out), a wait of 0.5 s, then action.
  void dropItem(std::function<void()> action);
};

/// The star of the daily-quest fly-in.
class ItemMilestoneQuestCurveTransition : public ItemCurveTransition {};

class ItemRelicTransition : public ItemCurveTransition {
 public:
  engine::Ref<engine::Image> icon;
  void setData(const RelicAsset& relicAsset);
};

enum class TransitionSpace : std::int32_t { World = 0, Local = 1 };

class TransitionOption {
 public:
  /// Pooled: the icon's scale; single: a factor on the icon's own scale.
  float itemScale = 1;
  int spawnCount = 1;
  /// Pooled: between two spawns; single: before the start. Seconds of unscaled time.
  float spawnInterval = 0;
  float duration = 1;
  /// The hop's height; 0: no hop and no random turn.
  float jumpingRadius = 0;
  float jumpingRotationRange = 0;
  /// After landing, before the icon goes back to its pool (pooled) or is destroyed (single; a
  /// negative value keeps it).
  float destroyDelay = 0.1f;
  TransitionSpace space = TransitionSpace::World;
  engine::tween::Ease movementEase = engine::tween::Ease::InQuad;
  /// Once when a flight starts.
  std::function<void()> playSoundCallback;
  /// For each icon, right after it is placed and scaled.
  std::function<void(ItemCurveTransition&)> onItemSpawnedCallback;
};

using TransitionOptionPtr = std::shared_ptr<TransitionOption>;

namespace ItemFlyTransition {

/// The most icons a default flight may send.
inline constexpr int maxDefaultSpawnCount = 20;

/// The shared default: 10 icons at 1.5x, all at once, 1.2 s flights hopping up to 200 units with a
/// random turn up to 360 degrees, back in the pool 0.05 s after landing, quadratic ease-out, and the
/// resource-collect sound of the sound manager that exists when a flight starts.
const TransitionOptionPtr& defaultOption();
/// Sets the default's spawnCount to min(spawnCount, 20) and returns the default.
const TransitionOptionPtr& setSpawnCount(int spawnCount);

/// The burst from a pool. Spawn waits and moves are tied to the pooler's object: destroying it
/// ends the flight, and onComplete never runs. onComplete runs when the last spawned icon lands;
/// a flight that spawns nothing never calls it.
void doTransition(ObjectPooler& itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos, TransitionOptionPtr option,
                  std::function<void()> onComplete);
/// One given icon, tied to its own object.
void doTransition(ItemCurveTransition& item, engine::Vector3 fromPos, engine::Vector3 toPos, TransitionOptionPtr option,
                  std::function<void()> onComplete);

}  // namespace ItemFlyTransition

}  // namespace game
