#include "battle/units/ItemMapRelic.h"

#include <memory>

#include "battle/BattleSession.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/units/UiHiddenRelic.h"
#include "core/ResourceLoader.h"
#include "data/RewardService.h"
#include "data/StageProgressData.h"
#include "data/config/PackageItem.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Trace.h"
#include "engine/world/SpriteRenderer.h"
#include "lobby/ILvStageRelic.h"
#include "ui/ItemFlyTransition.h"

namespace game {

engine::Ref<ItemMapRelic>& ItemMapRelic::instance() {
  static engine::Ref<ItemMapRelic> last;
  return last;
}

void ItemMapRelic::setData(const RelicAsset* relicAsset) {
  relicAsset_ = relicAsset;
  instance() = engine::Ref<ItemMapRelic>(*this);
  if (engine::SpriteRenderer* sprite = icon.get(); sprite && relicAsset) 
    sprite->setSprite(std::const_pointer_cast<engine::Sprite>(relicAsset->icon.load()));
}

void ItemMapRelic::Action() {
  ItemMap::Action();
  const RelicAsset* relic = relicAsset_;
  if (!relic) return;
  const int relicId = relic->id();
  const int stageId = BattleSession::stageId();
  RewardService::saveReward(PackageItem(RewardType::RelicFragment, 1, relicId));
  StageProgressData::setHiddenRelicCollected(stageId, relicId);
  engine::trace::emit(Texts::traceRelicFound,
                      {{"relic", relicId}, {"saved", StageProgressData::isHiddenRelicCollected(stageId, relicId)}});

  UiHiddenRelic* row = UiHiddenRelic::instance();
  ILvStageRelic* slot = row ? row->getRelicCollected(*relic) : nullptr;
  if (!slot) {
    // No slot shows this relic: it is counted as picked and flies nowhere.
    if (row) row->registerPickedRelic(relicId);
    return;
  }
  const engine::Ref<ItemRelicTransition> flight =
      engine::instantiate(ResourceLoader::getItemRelicTransition(), &slot->transform());
  if (ItemRelicTransition* item = flight.get()) item->setData(*relic);
  const engine::Ref<ILvStageRelic> target(*slot);
  const engine::Ref<UiHiddenRelic> owner(*row);
  const auto onRelicArrived = [target, owner, relicId]() {
    if (ILvStageRelic* s = target.get()) s->updateUi();
    if (UiHiddenRelic* r = owner.get()) r->registerPickedRelic(relicId);
  };
  if (MetaDroppingRes* drops = MetaDroppingRes::instance())
    drops->collectHiddenRelic(flight, transform().position(), onRelicArrived);
  else
    onRelicArrived();
}

}  // namespace game
