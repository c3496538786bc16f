/*
 * Shows the heroes in two groups, owned and not owned, and keeps a pool of cards for each. Filling
 * rebuilds the hero lists from the assets and binds card k to hero k; sorting reorders only the
 * hero lists and then binds the same cards again, so cards never move. The sorts work on lists
 * that a fill has made, so filling comes first.
 */
#include "lobby/UiListHeroCard.h"

#include <algorithm>

#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "lobby/ILvLobbyHeroCard.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
void rebuild(const engine::Ref<engine::Transform>& t) {
  if (engine::Transform* tr = t.get())
    if (engine::RectTransform* r = engine::rectOf(*tr)) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*r);
}
}  // namespace

// The first enable is the first frame's sort as well: both run the same three steps.
void UiListHeroCard::onEnable() { sortAll(); }

// Filling puts the heroes back in asset order, so it must precede the sorts. The level sort runs
// last and therefore decides the order shown.
void UiListHeroCard::sortAll() {
  sortingByElemental(elementalIndex_);
  sortingByGrade(isGradeAscending_);
  sortingByLevel(isLevelAscending_);
}

void UiListHeroCard::sortingByElemental(int elementalIndex) {
  elementalIndex_ = elementalIndex;  // kept; it filters nothing
  updateListOwnedHero();
  updateListNotOwnedHero();
  // The inner layouts are rebuilt before the main one, which depends on their sizes.
  rebuild(layoutListOwnedHeroCard);
  rebuild(layoutListNotOwnedHeroCard);
  rebuild(mainLayout);
}

// A hero is owned when its level is above 0. With 5 cards and 3 heroes, cards 0 to 2 are bound
// again and 3 and 4 are switched off for later use.
void UiListHeroCard::fill(bool owned, std::vector<const HeroAsset*>& heroes,
                          std::vector<engine::Ref<ILvLobbyHeroCard>>& cards, engine::Transform* layout) {
  heroes.clear();
  if (PersistenceAsset* assets = PersistenceAsset::instance())
    for (const auto& hero : assets->listHero)
      if (hero && (HeroProgressData::getHeroLevel(hero.get()) > 0) == owned) heroes.push_back(hero.get());
  for (std::size_t k = 0; k < heroes.size(); ++k) {
    if (k >= cards.size()) {
      engine::Ref<ILvLobbyHeroCard> card = engine::instantiate(cardTemplate, layout);
      // Can leave fewer cards than heroes, which is why setCardsAgain checks both sizes.
      if (!card) return;  // the failed copy is logged
      cards.push_back(card);
    }
    if (ILvLobbyHeroCard* card = cards[k].get()) {
      card->object().setActive(true);
      card->setData(heroes[k]);
    }
  }
  for (std::size_t k = heroes.size(); k < cards.size(); ++k)
    if (ILvLobbyHeroCard* card = cards[k].get()) card->object().setActive(false);
}

void UiListHeroCard::updateListOwnedHero() { fill(true, ownedHeroes_, ownedCards_, layoutListOwnedHeroCard.get()); }
void UiListHeroCard::updateListNotOwnedHero() {
  fill(false, notOwnedHeroes_, notOwnedCards_, layoutListNotOwnedHeroCard.get());
}

void UiListHeroCard::setCardsAgain() {
  for (std::size_t k = 0; k < ownedHeroes_.size() && k < ownedCards_.size(); ++k)
    if (ILvLobbyHeroCard* card = ownedCards_[k].get()) card->setData(ownedHeroes_[k]);
  for (std::size_t k = 0; k < notOwnedHeroes_.size() && k < notOwnedCards_.size(); ++k)
    if (ILvLobbyHeroCard* card = notOwnedCards_[k].get()) card->setData(notOwnedHeroes_[k]);
}

void UiListHeroCard::sortingByGrade(bool asc) {
  isGradeAscending_ = asc;
  if (ItemNode* n = nodeSortingGrade.get()) n->setPositive(asc);
  const auto byGrade = [asc](const HeroAsset* a, const HeroAsset* b) {
    // Descending swaps the operands and does not negate the test: std::sort needs equal grades to
    // compare false both ways.
    return asc ? a->grade < b->grade : b->grade < a->grade;
  };
  std::sort(ownedHeroes_.begin(), ownedHeroes_.end(), byGrade);
  std::sort(notOwnedHeroes_.begin(), notOwnedHeroes_.end(), byGrade);
  setCardsAgain();
}

void UiListHeroCard::sortingByLevel(bool asc) {
  isLevelAscending_ = asc;
  if (ItemNode* n = nodeSortingLevel.get()) n->setPositive(asc);
  const auto byLevel = [asc](const HeroAsset* a, const HeroAsset* b) {
    const int la = HeroProgressData::getHeroLevel(a);
    const int lb = HeroProgressData::getHeroLevel(b);
    return asc ? la < lb : lb < la;
  };
  std::sort(ownedHeroes_.begin(), ownedHeroes_.end(), byLevel);
  std::sort(notOwnedHeroes_.begin(), notOwnedHeroes_.end(), byLevel);
  setCardsAgain();
}

}  // namespace game
