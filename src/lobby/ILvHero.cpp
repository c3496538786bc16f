/*
 * Fills a hero entry from its asset and answers presses on it. setHero stores the hero, then
 * redraws the picture and the alarm, which both take a level above 0 in HeroProgressData as owned.
 * A tap runs the selection callback first and then updates the introduced flag that the alarm
 * depends on.
 */
#include "lobby/ILvHero.h"

#include "core/AppEvents.h"
#include "core/SceneObjectExtensions.h"
#include "data/HeroProgressData.h"
#include "data/IntroducedFlagStore.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "lobby/HeroGradeSprites.h"
#include "lobby/LobbyResourceHolder.h"
#include "ui/IMarkerManager.h"

namespace game {

namespace {
constexpr float kPressScale = 1.1f;
constexpr float kPressDuration = 0.1f;
}  // namespace

void ILvHero::setHero(const HeroAsset* heroAsset, std::function<void(ILvHero&)> onSelectCallback) {
  heroAsset_ = heroAsset;
  onSelect = std::move(onSelectCallback);
  updateUi();
  refreshAlarm();
}

bool ILvHero::introduced() const {
  return heroAsset_ && IntroducedFlagStore::hasIntroduced(HeroProgressData::instance().mPrefKey()->text(),
                                                          HeroProgressData::listDefaultId(), heroAsset_->id());
}

void ILvHero::updateUi() {
  if (!heroAsset_) return;
  const bool owned = HeroProgressData::getHeroLevel(heroAsset_) > 0;
  auto sprite = heroAsset_->preview.load();
  if (engine::Image* preview = heroPreview.get()) {
    preview->setSprite(sprite);
    preview->object().setActive(owned);
  }
  HeroGradeSprites::applyFrame(frame, heroAsset_->grade);
  // An owned hero is done here; the lock picture and the grey material below are for the others.
  if (owned) return;
  if (engine::Image* lock = markerLocked.get()) {
    lock->setSprite(sprite);
    lock->object().setActive(true);
  }
  if (engine::Image* preview = heroPreview.get())
    if (LobbyResourceHolder* holder = LobbyResourceHolder::instance()) preview->setMaterial(holder->grayScaleMaterial);
}

void ILvHero::refreshAlarm() {
  IMarkerManager* markers = SceneObjectExtensions::getMarkerManager(object());
  if (!markers) return;
  const bool owned = HeroProgressData::getHeroLevel(heroAsset_) > 0;
  markers->setMarkerAlarm(owned && !introduced());
}

void ILvHero::onClick() {
  if (onSelect) onSelect(*this);
  // The flag is stored before the alarm is recomputed, because refreshAlarm reads it back through
  // introduced(). Ownership isn't tested, so the first tap on a locked hero stores it too.
  if (heroAsset_ && !introduced()) {
    IntroducedFlagStore::setIntroduced(HeroProgressData::instance().mPrefKey()->text(), heroAsset_->id());
    refreshAlarm();
    CheckNotificationEvent::trigger();
  }
}

void ILvHero::onPointerDown(engine::PointerEvent&) {
  engine::tween::scale(transform(), kPressScale, kPressDuration).setLink(object());
}

// Goes to scale 1, not to the scale held before the press, so 1 has to be the item's resting
// scale.
void ILvHero::onPointerUp(engine::PointerEvent&) { engine::tween::scale(transform(), 1.f, kPressDuration).setLink(object()); }

}  // namespace game
