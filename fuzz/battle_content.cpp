// Any text, read as a battle template descriptor file or a stage map file (the first byte picks
// which): a fault is answered with one line, never a crash; a file that fits registers templates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/units/StageMapContent.h"
#include "battle/units/TemplateDescriptors.h"
#include "support/FuzzEngine.h"
#include "support/FuzzTarget.h"

int fuzzOne(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::fuzzEngine();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    const auto fault = game::TemplateDescriptors::registerFile("Templates/Fuzz.json", text);
    FUZZ_CHECK(!fault || fault->rfind("Templates/Fuzz.json", 0) == 0);
  } else {
    const auto fault = game::StageMapContent::registerMap(1, text);
    FUZZ_CHECK(!fault || fault->rfind(game::StageMapContent::fileOf(1), 0) == 0);
  }
  return 0;
}
