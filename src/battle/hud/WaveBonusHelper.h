#pragma once
// WaveBonusHelper: the wave bonus rules the history panel reads: which bonuses it lists, the rate
// of each grade and the effect text.
#include <string>

#include "data/config/QualityGrade.h"

namespace game {

class WaveBonusAsset;

namespace WaveBonusHelper {

/// The bonus of this id is never listed.
inline constexpr int UNLISTED_ID = 4;

bool shouldAddToHistory(const WaveBonusAsset& waveBonusAsset);
/// Magic 0.9, Rare 0.7, Epic 0.5, Legendary 0.3; every other grade 1.
float getWaveBonusRateByGrade(QualityGrade grade);
/// The description filled with value1 x 100 (value1 itself for the unlisted id).
std::string getStringWaveBonusEffect(const WaveBonusAsset& waveBonusAsset);

}  // namespace WaveBonusHelper

}  // namespace game
