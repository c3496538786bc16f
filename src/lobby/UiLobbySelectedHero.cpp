/*
 * Holds one chosen hero and redraws its widgets from HeroProgressData, keeping no copy of level,
 * card count or cost. setData stores the hero first because refresh reads the stored pointer. The
 * click handlers change no progress data: they raise a toast or an event. Each widget reference is
 * checked when used, so an unset one is skipped.
 */
#include "lobby/UiLobbySelectedHero.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/LobbyEvents.h"
#include "core/SharedEvent.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
constexpr float kToastLifetime = 1.5f;
void toast(std::string_view text) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, kToastLifetime);
}
}  // namespace

void UiLobbySelectedHero::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  if (engine::Text* t = textName.get()) t->setText(heroAsset ? heroAsset->displayName : std::string());
  refresh();
  // Raised last, when the stored hero and the widgets already show the new choice; a null hero
  // raises it too.
  EventBus::triggerEvent<OnSelectingItemChanged>(sharedEvent<OnSelectingItemChanged>());
}

void UiLobbySelectedHero::refresh() {
  // With no hero the widgets drawn below keep their last state.
  if (!heroAsset_) return;
  const int level = HeroProgressData::getHeroLevel(heroAsset_);
  const bool owned = level > 0;
  const int cards = HeroProgressData::reserveCard().getReservedCards(heroAsset_->id());
  const int cost = HeroProgressData::getUpgradeCardCost(heroAsset_);
  if (engine::SceneObject* node = nodeUnlocked.get()) node->setActive(owned);
  if (ButtonText* b = buttonUnlock.get()) b->setInteractable(!owned);
  if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(cost, cards);
  // All three conditions must hold: for an owned hero below the cap with a cost of 10, 10 cards
  // enable the button and 9 do not.
  if (ButtonText* b = buttonUpgrade.get())
    b->setInteractable(owned && level < HeroProgressData::maxHeroLevel && cards >= cost);
}

void UiLobbySelectedHero::refreshSimulatedLevel(int simulatedLevel) {
  const int level = HeroProgressData::getHeroLevel(heroAsset_);
  const int capped = std::min(simulatedLevel, HeroProgressData::maxHeroLevel);
  if (engine::SceneObject* next = buttonNext.get()) next->setActive(simulatedLevel < HeroProgressData::maxHeroLevel);
  // The back arrow shows only while the preview is above the hero's own level. At level 5, with a
  // cap above 6, a preview of 5 hides it and 6 shows it.
  if (engine::SceneObject* previous = buttonPrevious.get())
    previous->setActive(simulatedLevel != 1 && capped > 1 && level < capped);
}

void UiLobbySelectedHero::onClickUpgrade() {
  if (HeroProgressData::getHeroLevel(heroAsset_) > HeroProgressData::maxLevelToLevelUp) toast(Texts::heroMaxLevelToast);
}

void UiLobbySelectedHero::onClickUnlock() { toast(Texts::heroLockedToast); }

void UiLobbySelectedHero::onClickSelect() {
  // Switched off before the event goes out, so listeners run with the button already disabled.
  if (ButtonText* b = buttonSelect.get()) b->setInteractable(false);
  OnHeroDataChanged::trigger(const_cast<HeroAsset*>(heroAsset_));
}

}  // namespace game
