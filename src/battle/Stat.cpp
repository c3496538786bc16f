#include "battle/Stat.h"

#include <cstdint>

#include "core/MinMaxInt.h"
#include "engine/text/Format.h"

namespace game {

namespace {
/// {0} the base, {1} the flat buff, {2} the percentage.
constexpr std::string_view textFormat = "(base {0}, buff {1}, percent {2})";
}  // namespace

template <class T>
std::string Stat<T>::toString() const {
  return engine::format(textFormat, baseValue_, buffValue_, buffPercent_);
}

void StatInt::recalculate() {
  // The sum is taken in 64 bits so two large ints cannot overflow before the conversion.
  const auto sum = static_cast<float>(static_cast<std::int64_t>(baseValue_) + buffValue_);
  value_ = MinMaxInt::truncate((1 + buffPercent_) * sum);
}

void StatFloat::recalculate() { value_ = (baseValue_ + buffValue_) * (buffPercent_ + 1); }

void StatBigNumber::recalculate() { value_ = (baseValue_ + buffValue_) * (buffPercent_ + 1); }

template class Stat<int>;
template class Stat<float>;
template class Stat<BigNumber>;

}  // namespace game
