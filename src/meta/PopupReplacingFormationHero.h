#pragma once
// The formation replacement popup; so far only its answer to a tapped hero item, which does
// nothing.
#include "ui/Popup.h"

namespace game {

class ILvReplacingFormationHero;

class PopupReplacingFormationHero : public Popup {
 public:
  static void onHeroItemSelected(ILvReplacingFormationHero& /*item*/) {}
};

}  // namespace game
