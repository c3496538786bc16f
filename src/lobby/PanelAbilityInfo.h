#pragma once
// PanelAbilityInfo: the research screen's details of one node: its effect, its two prices and the
// learn button (shown while the node can be learned). Learning takes red beans and coins only
// when both are enough, and never for a node already learned.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class AbilityHolder;
class ButtonText;

class PanelAbilityInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textEffect;
  engine::Ref<engine::Text> textAbilityPointPrice;
  engine::Ref<engine::Text> textGoldPrice;
  engine::Ref<ButtonText> buttonLearn;
  /// The node shown.
  engine::Ref<AbilityHolder> holder;

  void show(AbilityHolder& abilityHolder);
  void hide();
  /// Both prices of the node's ring: when both balances reach them, takes both and learns the
  /// node; else a toast and nothing taken. A node already learned is refused (nothing taken).
  void onClickButtonLearn();
};

}  // namespace game
