/*
 * Adds name, lock marker, price button and card slider to the base item. The base's setData calls
 * the virtual updateUi, so one setData call also runs the override here, and so does a redraw the
 * base starts on an event or on enabling.
 */
#include "lobby/ILvLobbyHero.h"

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/PopupHeroInfo.h"
#include "ui/CanvasGlobal.h"
#include "ui/SliderText.h"

namespace game {

void ILvLobbyHero::setData(const HeroAsset* heroAsset) {
  // Stores the hero and redraws everything but the name, which is written next; a null hero clears
  // it.
  ILvLobbyHeroBase::setData(heroAsset);
  if (engine::Text* t = textName.get()) t->setText(heroAsset ? heroAsset->displayName : std::string());
}

void ILvLobbyHero::updateUi() {
  // Has to come first, because it recomputes isOwned_, on which the lines below branch.
  ILvLobbyHeroBase::updateUi();
  if (engine::SceneObject* lock = markerLocked.get()) lock->setActive(!isOwned_);
  // For an owned hero the holder stays null, so the loop sets a null material and takes off an
  // earlier grey.
  LobbyResourceHolder* holder = isOwned_ ? nullptr : LobbyResourceHolder::instance();
  for (auto& image : listTintLockingGraphic)
    if (engine::Image* i = image.get()) i->setMaterial(holder ? holder->grayScaleMaterial : nullptr);
  if (SliderText* slider = sliderLevel.get()) slider->object().setActive(isOwned_);
  if (engine::SceneObject* price = buttonPrice.get()) price->setActive(!isOwned_);
  if (!isOwned_ || !heroAsset_) return;
  const int cards = HeroProgressData::reserveCard().getReservedCards(heroAsset_->id());
  const int cost = HeroProgressData::getUpgradeCardCost(heroAsset_);
  if (SliderText* slider = sliderLevel.get()) {
    // 3 cards against a cost of 10 give 0.3; without the casts the integer division would give 0.
    slider->setValue(static_cast<float>(cards) / static_cast<float>(cost));
    slider->setText(CommonUtils::FormatString(Texts::heroCardProgressFormat, cards, cost));
  }
}

void ILvLobbyHero::onClick() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    if (auto popup = canvas->showPopupHeroInfo(heroAsset_)) popup->setClosedListener([] {});
}

void ILvLobbyHero::onEnable() {
  // The base redraws and starts OnHeroDataChanged, so leaving this call out would lose both.
  ILvLobbyHeroBase::onEnable();
  startEventListener<OnFormationIdChangedEvent>(*this);
  startEventListener<OnHeroReplacedEvent>(*this);
}

void ILvLobbyHero::onDisable() {
  ILvLobbyHeroBase::onDisable();
  stopEventListener<OnFormationIdChangedEvent>(*this);
  stopEventListener<OnHeroReplacedEvent>(*this);
}

}  // namespace game
