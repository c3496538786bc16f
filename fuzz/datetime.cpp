// DateTime parse: a text that parses is exactly the text its value prints.
#include "engine/core/DateTime.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzing::text(data, size);
  if (auto t = engine::DateTime::parse(text)) FUZZ_CHECK(t->toText() == text);
  return 0;
}
