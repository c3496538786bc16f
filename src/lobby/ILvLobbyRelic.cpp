/*
 * Redraws a whole relic cell from one relic pointer and the player's progress. setData, enabling
 * and a matching OnRelicDataChanged all meet in updateUi, which derives ownership from the level
 * and lets it choose material, frame, name colour and marker. onClick then relies on the ownership
 * found by the last redraw. The other two subscriptions have empty handlers and redraw nothing.
 */
#include "lobby/ILvLobbyRelic.h"

#include "core/EventListenerExtensions.h"
#include "data/NumberFormatter.h"
#include "data/RelicProgressData.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"

namespace game {

void ILvLobbyRelic::setData(const RelicAsset* relicAsset) {
  relicAsset_ = relicAsset;
  updateUi();
}

void ILvLobbyRelic::updateUi() {
  // Without a relic the cell keeps what it showed before.
  if (!relicAsset_) return;
  const int id = relicAsset_->id();
  const int level = RelicProgressData::level().getLevel(id, 0);
  isOwned_ = level > 0;
  const int cards = RelicProgressData::reserveCard().getReservedCards(id);
  const int cost = RelicProgressData::getUpgradeCardCost(relicAsset_);
  if (engine::Image* i = icon.get()) {
    i->setSprite(relicAsset_->icon.load());
    i->setNativeSize();
    LobbyResourceHolder* holder = isOwned_ ? nullptr : LobbyResourceHolder::instance();
    // The null material of an owned relic takes off the grey left from before it was owned, or
    // from another relic shown in this cell.
    i->setMaterial(holder ? holder->grayScaleMaterial : nullptr);
  }
  if (engine::Image* frame = frameRelic.get()) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    // A relic not owned looks up the frame of grade None, so its real grade does not show in the
    // frame.
    const QualityGrade grade = isOwned_ ? relicAsset_->grade : QualityGrade::None;
    if (registry) {
      const auto found = registry->mapRelicCardGrade.find(grade);
      // A grade missing from the map clears the sprite, while a missing registry leaves the former
      // one.
      frame->setSprite(found != registry->mapRelicCardGrade.end() ? found->second.load() : nullptr);
    }
    frame->setColor(isOwned_ ? Palette::grade(static_cast<int>(grade)) : Palette::buttonOff);
  }
  if (engine::Text* t = textLevel.get()) {
    t->setText(NumberFormatter::formatLevel(level, Texts::relicLevelPrefix));
    // Level 0 still gets its text written, but the label is hidden.
    t->object().setActive(level != 0);
  }
  if (engine::Text* t = textName.get()) {
    t->setText(relicAsset_->displayName);
    t->setColor(isOwned_ ? engine::Color::white() : notOwnedNameColor);
  }
  if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(cost, cards);
  // With a cost of 10, an owned relic shows the marker from 10 cards on.
  if (engine::SceneObject* marker = markerUpgradable.get()) marker->setActive(isOwned_ && cards >= cost);
  // The state number is cast directly, so getState's values have to match those of TriState.
  if (ItemNode3* state = relicState.get()) state->setState(static_cast<TriState>(RelicProgressData::getState(id)));
}

void ILvLobbyRelic::setInteractable(bool interactable) {
  if (engine::Button* b = buttonText.get()) b->setInteractable(interactable);
}

void ILvLobbyRelic::onClick() {
  if (!relicAsset_) return;
  CanvasGlobal* canvas = CanvasGlobal::instance();
  if (!canvas) return;
  if (isOwned_)
    canvas->showPopupInfoRelic(relicAsset_);
  else
    canvas->showToast(Texts::relicNotOwnedToast, toastLifetime);
}

void ILvLobbyRelic::onEvent(OnRelicDataChanged e) {
  if (relicAsset_ && e.relicAsset == relicAsset_) updateUi();
}

void ILvLobbyRelic::onEnable() {
  // Redraws first, to catch up with changes made while the cell was not listening.
  if (relicAsset_) updateUi();
  startEventListener<OnRelicDataChanged>(*this);
  startEventListener<OnFormationIdChangedEvent>(*this);
  startEventListener<OnSelectingItemChanged>(*this);
}

void ILvLobbyRelic::onDisable() {
  // Each start in onEnable has its stop here; a listener added there needs one too.
  stopEventListener<OnRelicDataChanged>(*this);
  stopEventListener<OnFormationIdChangedEvent>(*this);
  stopEventListener<OnSelectingItemChanged>(*this);
}

}  // namespace game
