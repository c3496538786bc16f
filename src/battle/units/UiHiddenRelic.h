#pragma once
// UiHiddenRelic: the stage's hidden-relic row on the battle screen and the relics picked up in
// this battle. UiHiddenRelic::instance is the one of the running battle. When the battle reports
// itself initialised, slot i shows the stage's relic i; slots beyond the stage's relics are hidden.
#include <set>
#include <vector>

#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ILvStageRelic;
class RelicAsset;

class UiHiddenRelic : public engine::Behaviour, public IEventListener<OnGameInitializedEvent> {
 public:
  /// The widget of the running battle; null until one has woken.
  static UiHiddenRelic* instance();

  /// The row's slots in order, set in the scene.
  std::vector<engine::Ref<ILvStageRelic>> listHiddenRelic;
  /// The stage's relic ids, taken when the battle is initialised.
  std::vector<int> stageRelicIds;

  void onEvent(OnGameInitializedEvent e) override;
  /// The first slot showing that relic, or none.
  ILvStageRelic* getRelicCollected(const RelicAsset& relicAsset) const;
  void registerPickedRelic(int relicId) { pickedRelicIds_.insert(relicId); }
  /// Ids of the relics picked up in this battle.
  const std::set<int>& GetPickedRelics() const { return pickedRelicIds_; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  std::set<int> pickedRelicIds_;
};

}  // namespace game
