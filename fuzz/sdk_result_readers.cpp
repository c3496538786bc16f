// The readers of the SDK's immediate answers over one native text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "platform/sdk/SdkResultReaders.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::sdk::readAnyInt32(text);
  game::sdk::readInt64(text);
  game::sdk::readEventNumber(text);
  std::string why;
  if (auto map = game::sdk::readTextMap(text, why)) {
    // A map that reads writes back to a text that reads to the same map.
    std::optional<game::TextMap> again = game::sdk::readTextMap(game::json::encode(*map), why);
    if (!again || *again != *map) std::abort();
  }
  return 0;
}
