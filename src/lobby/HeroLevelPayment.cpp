/*
 * Checks whether coins and cards cover a hero's next level, then takes both and raises the level.
 */
#include "lobby/HeroLevelPayment.h"

#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "lobby/HeroTexts.h"
#include "ui/ResourceCounters.h"

namespace game::HeroLevelPayment {

bool hasCoins(std::int64_t coinPrice) { return static_cast<std::int64_t>(CoinResource::value()) >= coinPrice; }

bool hasCards(const HeroAsset& hero, int cardCost) {
  return HeroProgressData::reserveCard().getReservedCards(hero.id()) >= cardCost;
}

// Coins are checked again here but cards are not, so the caller must have passed hasCards first.
void pay(const HeroAsset& hero, std::int64_t coinPrice, int cardCost, std::string_view path, std::int64_t xpAdded) {
  if (!hasCoins(coinPrice)) {  // never reached through an interactable button; the balance stays whole
    engine::log::error("HeroLevelPayment: coins do not cover " + std::to_string(coinPrice));
    return;
  }
  // For a price of zero or more the cast loses nothing, since hasCoins has just bounded it by the
  // int balance.
  CoinResource::update(-static_cast<int>(coinPrice), true, true);
  UiResourceCoin::refreshAll();
  HeroProgressData::reserveCard().updateReservedCard(hero.id(), -cardCost);
  // The level in the trace is the one upgrade returns.
  const int level = HeroProgressData::level().upgrade(hero.id());
  engine::trace::emit(Texts::traceHeroLevelUp,
                      {{"heroId", hero.id()}, {"level", level}, {"path", path}, {"xp", xpAdded}});
}

}  // namespace game::HeroLevelPayment
