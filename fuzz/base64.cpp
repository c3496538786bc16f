// Base64: decoding any text is safe, and what decodes encodes back to the same bytes.
#include <string>

#include "engine/text/Base64.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzing::text(data, size);
  if (auto bytes = engine::fromBase64(text)) {
    auto again = engine::fromBase64(engine::toBase64(*bytes));
    FUZZ_CHECK(again && *again == *bytes);
  }
  auto round = engine::fromBase64(engine::toBase64(std::span(data, size)));
  FUZZ_CHECK(round && round->size() == size && std::equal(round->begin(), round->end(), data));
  return 0;
}
