/*
 * Gives WaveBonusAsset a second, distinct type without adding a field or method.
 */
#pragma once
#include "data/config/WaveBonusAsset.h"

namespace game {

class FateAsset : public WaveBonusAsset {};

}  // namespace game
