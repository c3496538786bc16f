/*
 * Fills the equipped-relic cells from the formation and keeps each cell's level text current.
 * fillSlots() passes every cell a relic or null through setData(). From then on a cell redraws its
 * own level whenever it is enabled or its relic changes.
 */
#include "lobby/UiLobbyEquippedRelic.h"

#include "core/EventListenerExtensions.h"
#include "data/NumberFormatter.h"
#include "data/RelicProgressData.h"
#include "data/config/RelicAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/RelicTexts.h"

namespace game {

void ILvLobbyEquippedRelic::setData(const RelicAsset* relicAsset) {
  // Stored before anything is drawn, because updateUi() reads the field. With null the old sprite
  // and text stay in place and are merely hidden.
  relicAsset_ = relicAsset;
  if (relicAsset_) {
    if (engine::Image* i = icon.get()) i->setSprite(relicAsset_->icon.load());
    updateUi();
  }
  if (engine::Image* i = icon.get()) i->object().setActive(relicAsset_ != nullptr);
  if (engine::Text* t = textLevel.get()) t->object().setActive(relicAsset_ != nullptr);
  if (engine::SceneObject* frame = frameSelecting.get()) frame->setActive(relicAsset_ != nullptr);
}

void ILvLobbyEquippedRelic::updateUi() {
  if (!relicAsset_) return;
  if (engine::Text* t = textLevel.get())
    t->setText(NumberFormatter::formatLevel(RelicProgressData::level().getLevel(relicAsset_->id(), 0), Texts::relicLevelPrefix));
}

void ILvLobbyEquippedRelic::onEvent(OnRelicDataChanged e) {
  // Relics are compared by address. The first test keeps an empty cell from matching an event that
  // carries null.
  if (relicAsset_ && e.relicAsset == relicAsset_) updateUi();
}

void ILvLobbyEquippedRelic::onEnable() {
  // Events sent while the cell was disabled did not reach it, so the level is read again here.
  if (relicAsset_) updateUi();
  startEventListener<OnRelicDataChanged>(*this);
  startEventListener<OnSelectingItemChanged>(*this);
}

void ILvLobbyEquippedRelic::onDisable() {
  stopEventListener<OnRelicDataChanged>(*this);
  stopEventListener<OnSelectingItemChanged>(*this);
}

void UiLobbyEquippedRelic::fillSlots() {
  const auto& formation = RelicProgressData::formation().listCurrentAsset();
  // With four relics in the formation and six cells, cells 4 and 5 get null.
  for (std::size_t i = 0; i < listItemEquipped.size(); ++i)
    if (ILvLobbyEquippedRelic* cell = listItemEquipped[i].get()) cell->setData(i < formation.size() ? formation[i] : nullptr);
}

}  // namespace game
