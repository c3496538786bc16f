/*
 * Splits the drawing into fillCard, for what the hero's configuration fixes, and refreshCard, for
 * what progress changes. setData runs both; enabling runs only the second, so level and cards
 * catch up while name, picture and grade stay. Both return on a null hero, so a card enabled
 * before setData draws nothing.
 */
#include "lobby/ILvLobbyHeroCard.h"

#include "core/SceneObjectExtensions.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/HeroGradeSprites.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/CanvasGlobal.h"
#include "ui/IMarkerManager.h"

namespace game {

IMarkerManager* ILvLobbyHeroCard::markerManager() const { return SceneObjectExtensions::getMarkerManager(object()); }

void ILvLobbyHeroCard::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  fillCard();
  refreshCard();
}

void ILvLobbyHeroCard::fillCard() {
  if (!heroAsset_) return;
  if (engine::Text* t = textName.get()) t->setText(heroAsset_->displayName);
  if (IMarkerManager* markers = markerManager()) markers->setMarkerIcon(heroAsset_->preview.load());
  HeroGradeSprites::applyFrame(frame, heroAsset_->grade);
  HeroGradeSprites::applyRibbon(ribbon, heroAsset_->grade);
}

void ILvLobbyHeroCard::refreshCard() {
  if (!heroAsset_) return;
  const int level = HeroProgressData::getHeroLevel(heroAsset_);
  isOwned_ = level > 0;
  // Level 5 shows as 5 and level 0 as 99; isOwned_ has to be asked to tell a placeholder from a
  // level.
  shownLevel_ = isOwned_ ? level : notOwnedLevel;
  if (IMarkerManager* markers = markerManager()) markers->setMarkerLevel(shownLevel_, LevelTextFormat::NumberOnly);
  // The slider takes the cost first and the cards second; swapping the two numbers would still
  // compile.
  if (UiSliderReservedCard* slider = sliderReservedCard.get())
    slider->setData(HeroProgressData::getUpgradeCardCost(heroAsset_),
                    HeroProgressData::reserveCard().getReservedCards(heroAsset_->id()));
}

void ILvLobbyHeroCard::onEnable() { refreshCard(); }

void ILvLobbyHeroCard::onClick() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupHeroInfo(heroAsset_);
}

}  // namespace game
