#include "battle/BuffValueBigNumber.h"

#include "engine/text/Format.h"

namespace game {

namespace {
/// {0} the flat value, {1} the percentage.
constexpr std::string_view textFormat = "(value {0}, percent {1})";
}  // namespace

std::string BuffValueBigNumber::toString() const { return engine::format(textFormat, value, percent); }

}  // namespace game
