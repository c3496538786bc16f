/*
 * Gives the equipment slots their ids at start and keeps a preview of the current hero under
 * heroHolder, redrawn on CurrentHeroChangedEvent while enabled. shownHeroId_ lets a repeated event
 * for the same hero return early.
 */
#include "lobby/PageHeroTabUpgrade.h"

#include "core/EventListenerExtensions.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "data/PrefReads.h"
#include "engine/io/Template.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/HeroTexts.h"
#include "lobby/ItemLobbyHeroEquipment.h"

namespace game {

void PageHeroTabUpgrade::start() {
  initEquipmentSlots();
  showCurrentHeroPreview();
}

void PageHeroTabUpgrade::initEquipmentSlots() {
  int id = 1;
  for (const auto* slot : {&itemMelee, &itemRanged, &itemPet, &itemAttackPower, &itemLog}) {
    if (ItemLobbyHeroEquipment* s = slot->get()) s->setData(id);
    // Counts unset slots too, so itemPet gets 3 even when itemRanged is missing.
    ++id;
  }
}

void PageHeroTabUpgrade::showCurrentHeroPreview() {
  const int current = HeroProgressData::currentHeroId();
  if (current == shownHeroId_) return;
  shownHeroId_ = current;
  engine::Transform* holder = heroHolder.get();
  // The loop below needs destroyImmediate: a destroy put off to the end of the frame would leave
  // childCount unchanged and the loop would not end.
  if (!holder) return;
  while (holder->childCount() > 0) engine::destroyImmediate(holder->child(0).object());
  if (auto preview = ResourceLoader::getHeroSkeletonPreview(current)) engine::instantiate(preview, holder);
}

bool PageHeroTabUpgrade::hasNotification() const { return !PrefReads::getBool(Texts::heroEquipmentSeenKey, false); }

void PageHeroTabUpgrade::onEnable() { startEventListener<CurrentHeroChangedEvent>(*this); }
void PageHeroTabUpgrade::onDisable() { stopEventListener<CurrentHeroChangedEvent>(*this); }

}  // namespace game
