/*
 * Turns each buff into text under one sign option and fills content with the results.
 */
#include "core/BuffValueFormation.h"

#include "core/CommonUtils.h"
#include "core/ListExtensions.h"
#include "data/BuffTextFormatter.h"

namespace game {

std::string BuffValueFormation::getFormattedContent(SignOption signOption) const {
  // The texts follow listValue, so its order has to match the placeholders in content.
  return CommonUtils::FormatString(content, ListExtensions::extractToArray(listValue, [&](const BuffValue& b) {
                                     return BuffTextFormatter::getFormattedContent(b, signOption);
                                   }));
}

}  // namespace game
