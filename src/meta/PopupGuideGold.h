#pragma once
// The gold guide: a plain popup under its fixed id, opened when gold is short for an equipment
// level. What it shows belongs to the small economy popups.
#include "ui/Popup.h"

namespace game {

class PopupGuideGold : public Popup {};

}  // namespace game
