/*
 * Overrides the base's onClick without calling it, leaving the outcome to the popup's handler.
 */
#include "lobby/ILvReplacingFormationHero.h"

#include "meta/PopupReplacingFormationHero.h"

namespace game {

void ILvReplacingFormationHero::onClick() { PopupReplacingFormationHero::onHeroItemSelected(*this); }

}  // namespace game
