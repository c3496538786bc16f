#pragma once
// MetaDroppingRes: the battle screen's drop and collect flights. Gold, logs and relics pop out
// where they were made, then fly to their target (the gold and log counters, the relic's slot);
// experience and diamonds fly straight into the hero. Each operation calls onComplete (may be
// empty) when its item arrives; callers credit the gain there. The flights are tweens tied to
// their item, on engine time. The gold and log poolers ride on the main camera at the point under
// their counter's icon, so a drop lands on its counter while the camera moves; the experience and
// diamond poolers ride on the hero. Without an item (a pooler with no template) the flight is a
// plain wait of its option's length.
#include <functional>
#include <string>

#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "core/SingletonBehaviour.h"
#include "engine/text/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/ItemFlyTransition.h"

namespace game {

class ObjectPooler;
class ItemRelicTransition;
struct FlightOptionAsset;

enum class DropKind : std::int32_t { Gold = 0, Log = 1, Exp = 2, Diamond = 3, Relic = 4 };

class MetaDroppingRes : public SingletonBehaviour<MetaDroppingRes>, public IEventListener<OnGameInitializedEvent> {
 public:
  using Callback = std::function<void()>;

  engine::Ref<ObjectPooler> poolerExp;
  engine::Ref<ObjectPooler> poolerLog;
  engine::Ref<ObjectPooler> poolerGold;
  engine::Ref<ObjectPooler> poolerDiamond;
  TransitionOptionPtr resDroppingTransition;
  TransitionOptionPtr resFlyingTransition;
  TransitionOptionPtr expFlyingTransition;

  void dropGold(engine::Vector3 pos, Callback onComplete);
  void dropLog(engine::Vector3 pos, Callback onComplete);
  void dropExp(engine::Vector3 pos, Callback onComplete);
  void dropDiamond(engine::Vector3 pos, Callback onComplete);
  /// The relic's flight item, held weakly: a flight whose item is gone still arrives.
  void collectHiddenRelic(engine::Ref<ItemRelicTransition> item, engine::Vector3 pos, Callback onComplete);

  /// Places the poolers: experience and diamonds on the hero, gold and logs under their counters.
  void onEvent(OnGameInitializedEvent) override;
  /// Seconds from a drop to its arrival, pop-out included (spawn waits left out).
  float flightTime(DropKind kind) const;
  static TransitionOptionPtr optionOf(const FlightOptionAsset& asset);
  /// The poolers take the registered drop items (registerBattleHud).
  void useItemTemplates();
  static std::string itemPath(DropKind kind);
  /// The world point under a counter's icon, in the plane the main camera looks at.
  static engine::Vector3 iconWorldPoint(engine::Transform& iconPoint);

 protected:
  void initOnce() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void popOutAndFly(ObjectPooler* pooler, ItemCurveTransition* given, DropKind kind, engine::Vector3 pos,
                    Callback onComplete);
  void flyOnly(ObjectPooler* pooler, DropKind kind, engine::Vector3 pos, Callback onComplete);
  /// No item to fly: the callback after the flight's length.
  void waitInstead(DropKind kind, Callback onComplete);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DropKind, Gold, Log, Exp, Diamond, Relic);
