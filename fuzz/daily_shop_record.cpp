// Fuzz target: any saved value of a daily-shop slot's record (the input's first four bytes, little
// endian). A value either decodes to a pick of 0 or more, a remaining count of 0 to 9 and a flag,
// which encode back to the same value up to the flag digit, or is refused (a negative value).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "meta/shop/ItemPackageDailyShop.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  std::memcpy(bytes, data, size < 4 ? size : 4);
  const std::uint32_t raw = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  std::int32_t value = 0;
  std::memcpy(&value, &raw, sizeof value);

  using Slot = game::ItemPackageDailyShop;
  const std::optional<Slot::Record> record = Slot::decodeRecord(value);
  FUZZ_CHECK(record.has_value() == (value >= 0));
  if (!record) return 0;
  FUZZ_CHECK(record->pick >= 0 && record->remaining >= 0 && record->remaining <= 9);
  FUZZ_CHECK(Slot::encodeRecord(record->pick, record->remaining, record->flag) == value - value % 10 + (record->flag ? 1 : 0));
  FUZZ_CHECK(Slot::decodeRecord(Slot::encodeRecord(record->pick, record->remaining, true)) ==
             (Slot::Record{record->pick, record->remaining, true}));
  return 0;
}
