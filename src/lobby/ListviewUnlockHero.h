#pragma once
// The unlock ladder's snapping list: its rows are drawn from 0.9 (away) to 1 (centred).
#include "lobby/ItemUnlockHero.h"
#include "ui/ScrollIntCtrl.h"

namespace game {

class ListviewUnlockHero : public ScrollIntCtrl<ItemUnlockHero> {
 protected:
  void awake() override {
    SetScale(0.9f, 1.f);
    ScrollIntCtrl<ItemUnlockHero>::awake();
  }
};

}  // namespace game
