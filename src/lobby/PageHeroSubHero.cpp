/*
 * Fills the hero list by copying the item template once per configured hero under layoutListHero
 * and handing each copy its hero. The instance registers itself in a static slot on awake and
 * listens for hero replacement only while enabled.
 */
#include "lobby/PageHeroSubHero.h"

#include "core/EventListenerExtensions.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/StaticRegistry.h"
#include "lobby/ILvLobbyHero.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<PageHeroSubHero>> subHeroSlot{"PageHeroSubHero"};
}

PageHeroSubHero* PageHeroSubHero::instance() { return subHeroSlot.has() ? subHeroSlot.get().get() : nullptr; }

void PageHeroSubHero::awake() { subHeroSlot.get() = engine::Ref<PageHeroSubHero>(*this); }

void PageHeroSubHero::buildHeroList() {
  PersistenceAsset* assets = PersistenceAsset::instance();
  if (assets) {
    for (const auto& hero : assets->listHero) {
      engine::Ref<ILvLobbyHero> item = engine::instantiate(itemTemplate, layoutListHero.get());
      // One template serves every hero, so a failed copy ends the loop instead of failing again
      // for the rest.
      if (!item) break;  // the failed copy is logged
      item->setData(hero.get());
      listHeroItem_.push_back(item);
    }
  }
  refreshBattleDeck();
}

void PageHeroSubHero::onEnable() { startEventListener<OnHeroReplacedEvent>(*this); }
void PageHeroSubHero::onDisable() { stopEventListener<OnHeroReplacedEvent>(*this); }

}  // namespace game
