// The launcher's input-script parser: any text either parses or names a line.
#include <string>

#include "engine/backend/InputScript.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto script = engine::InputScript::parse(fuzzing::text(data, size), error);
  FUZZ_CHECK(script.has_value() == error.empty());
  if (!script) FUZZ_CHECK(error.rfind("line ", 0) == 0);
  return 0;
}
