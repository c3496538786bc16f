/*
 * Holds stateless rules for wave bonuses, where one special id is kept out of the history and also
 * changes how its effect value is scaled.
 */
#include "battle/hud/WaveBonusHelper.h"

#include "battle/hud/Texts.h"
#include "core/CommonUtils.h"
#include "data/NumberFormatter.h"
#include "data/config/WaveBonusAsset.h"

namespace game::WaveBonusHelper {

bool shouldAddToHistory(const WaveBonusAsset& waveBonusAsset) { return waveBonusAsset.id() != UNLISTED_ID; }

float getWaveBonusRateByGrade(QualityGrade grade) {
  switch (grade) {
    case QualityGrade::Magic: return 0.9f;
    case QualityGrade::Rare: return 0.7f;
    case QualityGrade::Epic: return 0.5f;
    case QualityGrade::Legendary: return 0.3f;
    default: return 1;
  }
}

std::string getStringWaveBonusEffect(const WaveBonusAsset& waveBonusAsset) {
  // A value1 of 0.15 is a fraction and becomes 15 before the "%" suffix; the unlisted id's value1
  // already has its final scale.
  const float value = waveBonusAsset.id() == UNLISTED_ID ? waveBonusAsset.value1 : waveBonusAsset.value1 * 100;
  return CommonUtils::FormatString(waveBonusAsset.description,
                                NumberFormatter::formatNumber(value, Texts::waveBonusEffectPrefix, Texts::waveBonusEffectSuffix));
}

}  // namespace game::WaveBonusHelper
