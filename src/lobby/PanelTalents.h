#pragma once
// The talents panel of the hero info popup: its talent rows and its level-up button. The button
// is interactable only when coins and cards cover the next level (compared in 64 bits, so a price
// above any coin balance is never affordable), and its handler pays without testing again; it
// also adds account experience and raises OnHeroDataChanged, through which the rest redraws.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ButtonText;
class HeroAsset;
class IlvHeroTalent;

class PanelTalents : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> panelRoot;
  std::vector<engine::Ref<IlvHeroTalent>> listItemTalent;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<ButtonText> buttonUpgrade;
  /// Not written.
  engine::Ref<engine::Text> textSkillName;
  engine::Ref<engine::Text> textSkillCooldown;
  engine::Ref<engine::Text> textSkillDescription;

  void init(const HeroAsset* heroAsset);
  void onClickUpgrade();

  const HeroAsset* heroAsset() const { return heroAsset_; }
  bool isOwned() const { return isOwned_; }
  std::int64_t coinPrice() const { return coinPrice_; }
  int cardCost() const { return cardCost_; }

 private:
  void refreshOwned();
  void refreshPrice();

  const HeroAsset* heroAsset_ = nullptr;
  bool isOwned_ = false;
  std::int64_t coinPrice_ = 0;
  int cardCost_ = 0;
};

}  // namespace game
