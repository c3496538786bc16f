#pragma once
// The sortable hero card lists: owned heroes and heroes not owned, each in its own layout, sorted
// by grade and by level (each sort replaces the order of the previous one; equal keys keep no
// promised order). On its first frame and on every enable it sorts by grade, then by level.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class HeroAsset;
class ILvLobbyHeroCard;
class ItemNode;

class UiListHeroCard : public engine::Behaviour {
 public:
  engine::TemplateOf<ILvLobbyHeroCard> cardTemplate;
  engine::Ref<engine::Transform> mainLayout;
  engine::Ref<engine::Transform> layoutListOwnedHeroCard;
  engine::Ref<engine::Transform> layoutListNotOwnedHeroCard;
  engine::Ref<ItemNode> nodeSortingGrade;
  engine::Ref<ItemNode> nodeSortingLevel;

  void sortingByElemental(int elementalIndex);
  void sortingByGrade(bool asc);
  void sortingByLevel(bool asc);
  void onClickSortingByGrade() { sortingByGrade(!isGradeAscending_); }
  void onClickSortingByLevel() { sortingByLevel(!isLevelAscending_); }

  const std::vector<engine::Ref<ILvLobbyHeroCard>>& ownedCards() const { return ownedCards_; }
  const std::vector<engine::Ref<ILvLobbyHeroCard>>& notOwnedCards() const { return notOwnedCards_; }
  const std::vector<const HeroAsset*>& ownedHeroes() const { return ownedHeroes_; }
  const std::vector<const HeroAsset*>& notOwnedHeroes() const { return notOwnedHeroes_; }
  int elementalIndex() const { return elementalIndex_; }
  bool isGradeAscending() const { return isGradeAscending_; }
  bool isLevelAscending() const { return isLevelAscending_; }

 protected:
  void onEnable() override;

 private:
  void sortAll();
  void updateListOwnedHero();
  void updateListNotOwnedHero();
  void fill(bool owned, std::vector<const HeroAsset*>& heroes, std::vector<engine::Ref<ILvLobbyHeroCard>>& cards,
            engine::Transform* layout);
  void setCardsAgain();

  std::vector<engine::Ref<ILvLobbyHeroCard>> ownedCards_;
  std::vector<engine::Ref<ILvLobbyHeroCard>> notOwnedCards_;
  std::vector<const HeroAsset*> ownedHeroes_;
  std::vector<const HeroAsset*> notOwnedHeroes_;
  int elementalIndex_ = 0;
  bool isGradeAscending_ = true;
  bool isLevelAscending_ = true;
};

}  // namespace game
