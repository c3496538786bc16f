#pragma once
// Texts of buffs. (The buff key builders and description lines join this as the buff tables
// arrive.)
#include <string>

#include "battle/BuffValue.h"
#include "core/SignOption.h"

namespace game::BuffTextFormatter {

/// The flat value when it is not 0; otherwise the percentage x 100 with the percent text.
std::string getFormattedContent(const BuffValue& buff, SignOption signOption);

}  // namespace game::BuffTextFormatter
