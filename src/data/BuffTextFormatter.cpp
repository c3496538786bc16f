#include "data/BuffTextFormatter.h"

#include "core/CommonTexts.h"
#include "data/NumberFormatter.h"

namespace game::BuffTextFormatter {

std::string getFormattedContent(const BuffValue& buff, SignOption signOption) {
  if (buff.value != 0) return NumberFormatter::formatNumber(buff.value, signOption, NumberFormatterTexts::filler);
  return NumberFormatter::formatNumber(buff.percent * 100.f, signOption, NumberFormatterTexts::filler,
                                       CommonTexts::percentSuffix);
}

}  // namespace game::BuffTextFormatter
