#pragma once
// PanelTalentDetail: the talent tree's details of one talent: its effect, its price and the pay
// button (shown while the talent is not bought, interactable when the row allows paying). Paying
// goes through the reward service with the talent's pricing.
#include <functional>

#include "data/config/TalentWave.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ButtonText;

class PanelTalentDetail : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<ButtonText> buttonPay;
  std::function<void()> onPay;
  /// The talent shown.
  TalentWave talent;

  void setTalent(const TalentWave& talentSingle, bool canPay, std::function<void()> onPaid);
  void onClickButtonPay();
  /// The talent bought: saved, the caller told, the button hidden, the dots, quest and achievement counted.
  void onPaid();
};

}  // namespace game
