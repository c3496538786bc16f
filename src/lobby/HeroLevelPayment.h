#pragma once
// What both hero level-up buttons share: whether coins and cards cover the next level (the coin
// price is 64-bit and the balance an int, so a price above any balance never passes), and the
// payment itself: coins, cards, one level, saved at once.
#include <cstdint>
#include <string_view>

namespace game {

class HeroAsset;

namespace HeroLevelPayment {

bool hasCoins(std::int64_t coinPrice);
bool hasCards(const HeroAsset& hero, int cardCost);
/// Takes the coins (the caller made sure they are held) and the cards, levels the hero up, and
/// traces the level-up with its path and the experience it adds.
void pay(const HeroAsset& hero, std::int64_t coinPrice, int cardCost, std::string_view path, std::int64_t xpAdded);

}  // namespace HeroLevelPayment
}  // namespace game
