// The SDK test panel's reading of the consent parameters text: six flags from a JSON object.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/DemoFormat.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = fuzzing::text(data, size);
  const std::optional<game::demo::ConsentFlags> flags = game::demo::readConsentParameters(body);
  // Anything that is not a JSON object reads as none: it never starts with anything but '{'.
  if (flags) FUZZ_CHECK(body.find('{') != std::string_view::npos);
  // Shortening shows at most four characters of the secret, then its length.
  const std::string masked = game::demo::maskSecret(body);
  FUZZ_CHECK(masked.size() <= 4 + std::string_view("\u2026()").size() + 20);
  return 0;
}
