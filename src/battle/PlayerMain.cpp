#include "battle/PlayerMain.h"

#include "battle/CurrentInstance.h"

namespace game {

namespace {
CurrentInstance<PlayerMain> current("PlayerMain.instance");
}

PlayerMain* PlayerMain::instance() { return current.get(); }

void PlayerMain::awake() { current.set(*this); }

void PlayerMain::onDestroy() { current.clear(this); }

}  // namespace game
