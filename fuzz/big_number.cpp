// BigNumber::readPref over any saved mantissa and unit: the value reads, normalised, and compares
// and adds at once against amounts from the other end of the range.
#include <cstring>
#include <string>

#include "core/BigNumber.h"
#include "engine/io/Prefs.h"
#include "support/FuzzEngine.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  if (size < 8) return 0;
  float num;
  std::int32_t unit;
  std::memcpy(&num, data, 4);
  std::memcpy(&unit, data + 4, 4);
  engine::Prefs::setFloat("b" + std::string(game::BigNumber::mantissaKeySuffix()), num);
  engine::Prefs::setInt("b" + std::string(game::BigNumber::unitKeySuffix()), unit);
  game::BigNumber b = game::BigNumber::readPref("b", game::BigNumber::zero);
  FUZZ_CHECK(b.unitIndex >= -game::BigNumber::maxUnitIndex && b.unitIndex <= game::BigNumber::maxUnitIndex);
  for (const game::BigNumber& other :
       {game::BigNumber(1, -31, false), game::BigNumber(3, 0), game::BigNumber(9999, 31, false)}) {
    (void)b.compareTo(other);
    (void)(b + other);
    (void)(b - other);
    (void)(b * other);
    (void)(b / other);
  }
  (void)b.pow(static_cast<int>(data[0]));
  (void)b.toString();
  return 0;
}
