#pragma once
// MetaTravel: the world page's travel button, an entrance of the travel popup.
#include "lobby/PopupTravel.h"
#include "meta/MetaPopupEntrance.h"

namespace game {

class MetaTravel : public MetaPopupEntrance<PopupTravel> {};

}  // namespace game
