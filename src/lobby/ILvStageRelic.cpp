/*
 * Keeps two ids instead of a relic pointer and looks the relic up at each redraw. It subscribes to
 * no event, so updateUi has to be called again for a newly collected relic to get its mark.
 */
#include "lobby/ILvStageRelic.h"

#include "data/RelicProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/RelicAsset.h"
#include "engine/ui/Image.h"

namespace game {

void ILvStageRelic::setData(int stageId, int relicId) {
  stageId_ = stageId;
  relicId_ = relicId;
  updateUi();
}

const RelicAsset* ILvStageRelic::getRelicAsset() const { return RelicProgressData::getRelicAsset(relicId_); }

void ILvStageRelic::updateUi() {
  const RelicAsset* relic = getRelicAsset();
  // An unknown relic id leaves the former icon.
  if (engine::Image* image = icon.get(); image && relic) image->setSprite(relic->icon.load());
  if (engine::SceneObject* mark = markCollected.get())
    mark->setActive(StageProgressData::isHiddenRelicCollected(stageId_, relicId_));
}

}  // namespace game
