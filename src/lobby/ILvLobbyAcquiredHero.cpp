/*
 * Fills two kinds of hero item, owned and not yet owned, through the shared helpers showHero and
 * openHeroInfo. The owned item draws picture and name in setData and leaves level and cards to
 * refresh, which a matching event can then run alone. The other item greys its picture in setData
 * and subscribes to nothing.
 */
#include "lobby/ILvLobbyAcquiredHero.h"

#include "core/EventListenerExtensions.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/UiHeroProgression.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
void openHeroInfo(const HeroAsset* hero) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupHeroInfo(hero);
}
void showHero(const HeroAsset* hero, const engine::Ref<engine::Image>& preview, const engine::Ref<engine::Text>& name) {
  // A null hero changes nothing here, so the former picture and name stay.
  if (!hero) return;
  if (engine::Image* p = preview.get()) p->setSprite(hero->preview.load());
  if (engine::Text* t = name.get()) t->setText(hero->displayName);
}
}  // namespace

void ILvLobbyAcquiredHero::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  showHero(heroAsset, preview, textName);
  // With nothing attached, get() gives null and only the reference is reset.
  if (engine::SceneObject* old = attached.get()) engine::destroy(*old);
  attached = {};
  refresh();
}

void ILvLobbyAcquiredHero::refresh() {
  if (!heroAsset_) return;
  if (UiHeroProgression* bar = progression.get())
    bar->setData(HeroProgressData::getHeroLevel(heroAsset_),
                 HeroProgressData::reserveCard().getReservedCards(heroAsset_->id()),
                 HeroProgressData::getUpgradeCardCost(heroAsset_));
}

void ILvLobbyAcquiredHero::onEvent(OnHeroDataChanged e) {
  // Comparing the pointers keeps another hero's change from redrawing this item; the null test
  // also ignores events before the first setData.
  if (heroAsset_ && e.heroAsset == heroAsset_) refresh();
}

void ILvLobbyAcquiredHero::onClick() { openHeroInfo(heroAsset_); }
void ILvLobbyAcquiredHero::onEnable() { startEventListener<OnHeroDataChanged>(*this); }
void ILvLobbyAcquiredHero::onDisable() { stopEventListener<OnHeroDataChanged>(*this); }

void ILvLobbyAcquirableHero::setData(const HeroAsset* heroAsset) {
  heroAsset_ = heroAsset;
  showHero(heroAsset, preview, textName);
  // With no resource holder the picture keeps the material it had.
  if (engine::Image* p = preview.get())
    if (LobbyResourceHolder* holder = LobbyResourceHolder::instance()) p->setMaterial(holder->grayScaleMaterial);
}

void ILvLobbyAcquirableHero::onClick() { openHeroInfo(heroAsset_); }

}  // namespace game
