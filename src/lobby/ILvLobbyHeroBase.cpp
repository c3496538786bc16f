/*
 * Keeps a hero with the level and ownership derived from it, and redraws the markers its
 * subclasses share. setData, a matching event and enabling all go through the virtual updateUi, so
 * a subclass's override is reached from each of them.
 */
#include "lobby/ILvLobbyHeroBase.h"

#include "core/EventListenerExtensions.h"
#include "core/SceneObjectExtensions.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "ui/CanvasGlobal.h"
#include "ui/IMarkerManager.h"

namespace game {

IMarkerManager* ILvLobbyHeroBase::markerManager() const { return SceneObjectExtensions::getMarkerManager(object()); }

void ILvLobbyHeroBase::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  updateUi();
}

void ILvLobbyHeroBase::updateUi() {
  heroLevel_ = HeroProgressData::getHeroLevel(heroAsset_);
  // Ownership is a level above 0, as fresh as the last redraw.
  isOwned_ = heroLevel_ > 0;
  if (IMarkerManager* markers = markerManager()) markers->setMarkerLevel(heroLevel_, LevelTextFormat::ShortText);
  // At a cost of 10, an owned hero below the top level is ready with 10 cards but not with 9.
  const bool ready = isOwned_ && heroAsset_ &&
                     HeroProgressData::reserveCard().getReservedCards(heroAsset_->id()) >=
                         HeroProgressData::getUpgradeCardCost(heroAsset_) &&
                     !HeroProgressData::level().isReachedMaxLevel(heroAsset_->id());
  if (engine::SceneObject* alarm = markerAlarm.get()) alarm->setActive(ready);
}

void ILvLobbyHeroBase::onEvent(OnHeroDataChanged e) {
  if (heroAsset_ && e.heroAsset == heroAsset_) updateUi();
}

void ILvLobbyHeroBase::onClick() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupHeroInfo(heroAsset_);
}

void ILvLobbyHeroBase::onEnable() {
  // Catches up with changes made while disabled, when the item was not listening.
  if (heroAsset_) updateUi();
  startEventListener<OnHeroDataChanged>(*this);
}

void ILvLobbyHeroBase::onDisable() { stopEventListener<OnHeroDataChanged>(*this); }

}  // namespace game
