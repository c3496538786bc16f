#pragma once
// A hero of the formation replacement popup: a tap hands the item to the popup.
#include "lobby/ILvLobbyHeroBase.h"

namespace game {

class ILvReplacingFormationHero : public ILvLobbyHeroBase {
 public:
  void onClick() override;
};

}  // namespace game
