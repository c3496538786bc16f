/*
 * Fills a row of slots with the running stage's relics and makes the widget reachable through a
 * file-level holder. Waking sets the holder and destruction clears it, while the event
 * subscription follows enabling and disabling.
 */
#include "battle/units/UiHiddenRelic.h"

#include "battle/BattleSession.h"
#include "battle/CurrentInstance.h"
#include "core/EventListenerExtensions.h"
#include "data/StageProgressData.h"
#include "data/config/RelicAsset.h"
#include "data/config/StageAsset.h"
#include "lobby/ILvStageRelic.h"

namespace game {

namespace {
CurrentInstance<UiHiddenRelic> current("UiHiddenRelic.instance");
}

UiHiddenRelic* UiHiddenRelic::instance() { return current.get(); }

void UiHiddenRelic::awake() { current.set(*this); }

void UiHiddenRelic::onEnable() { startEventListener<OnGameInitializedEvent>(*this); }

void UiHiddenRelic::onDisable() { stopEventListener<OnGameInitializedEvent>(*this); }

void UiHiddenRelic::onDestroy() { current.clear(this); }

void UiHiddenRelic::onEvent(OnGameInitializedEvent) {
  const int stageId = BattleSession::stageId();
  const std::shared_ptr<const StageAsset> stage = StageProgressData::getStageAsset(stageId);
  stageRelicIds = stage ? stage->listRelicId : std::vector<int>{};
  // With three slots and two relics, slots 0 and 1 are shown and slot 2 is hidden. Relics beyond
  // the row's length get no slot but remain in stageRelicIds.
  for (std::size_t i = 0; i < listHiddenRelic.size(); ++i) {
    ILvStageRelic* slot = listHiddenRelic[i].get();
    if (!slot) continue;
    const bool used = i < stageRelicIds.size();
    slot->object().setActive(used);
    if (used) slot->setData(stageId, stageRelicIds[i]);
  }
}

ILvStageRelic* UiHiddenRelic::getRelicCollected(const RelicAsset& relicAsset) const {
  // Slots hidden above were given no data there, so the active test keeps them out of the id
  // comparison.
  for (const engine::Ref<ILvStageRelic>& slot : listHiddenRelic)
    if (ILvStageRelic* s = slot.get(); s && s->object().activeSelf() && s->relicId() == relicAsset.id()) return s;
  return nullptr;
}

}  // namespace game
