// The number readers: any text reads as a number or as nothing, and an integer that reads back
// from its own text is the same integer.
#include <string>

#include "engine/text/Parse.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzing::text(data, size);
  if (auto v = engine::parseInt(text)) FUZZ_CHECK(engine::parseInt(std::to_string(*v)) == v);
  if (auto v = engine::parseInt64(text)) FUZZ_CHECK(engine::parseInt64(std::to_string(*v)) == v);
  (void)engine::parseFloat(text);
  (void)engine::parseDouble(text);
  return 0;
}
