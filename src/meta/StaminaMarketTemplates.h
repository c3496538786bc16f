#pragma once
// The templates of the stamina popups, the black market popup and the lobby settings popup.

namespace game {

void registerMetaStaminaMarket();

}  // namespace game
