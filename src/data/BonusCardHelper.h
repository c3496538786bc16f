#pragma once
// Texts, values and prices of the bonus cards, and the point where a card's effect shows on the
// popup canvas.
#include <cstdint>
#include <string>

#include "data/config/BonusCardType.h"
#include "engine/core/Math.h"

namespace game {

class BonusCardAsset;

namespace BonusCardHelper {

/// The card's description filled with its values.
std::string getDescription(const BonusCardAsset& card);
/// The first value of the first bonus-card asset of that type; 0 (logged) when no asset has it.
float getFirstValueBuff(BonusCardType type);
/// The card's fixed price; 0 for None and any other value.
std::int32_t getPrice(BonusCardType type);
/// A world point seen by the main camera, as a world point of the popup canvas's camera. Without
/// a main camera the point comes back unchanged; without a canvas camera (an overlay canvas) the
/// screen point is the canvas point.
engine::Vector3 swapPos(engine::Vector3 worldPoint);

}  // namespace BonusCardHelper
}  // namespace game
