#include "platform/sdk/DemoFormat.h"

#include "core/JsonFields.h"
#include "platform/sdk/DemoTexts.h"

namespace game::demo {

std::string maskSecret(std::string_view text) {
  constexpr std::size_t shownUpTo = 12;
  std::size_t shown = text.size() > shownUpTo ? 4 : 0;
  // Never half a UTF-8 character: back off to the start of the one the cut would split.
  while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
  std::string out(text.substr(0, shown));
  out += "\u2026(" + std::to_string(text.size()) + ")";
  return out;
}

std::optional<ConsentFlags> readConsentParameters(std::string_view text) {
  std::string why;
  const std::optional<JsonObject> parsed = json::decode<JsonObject>(text, why);
  if (!parsed) return std::nullopt;
  ConsentFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    for (const JsonMember& m : *parsed) {
      if (m.key != DemoTexts::umpKeys[i]) continue;
      const bool* flag = m.value.flag();
      flags[i] = flag && *flag;  // the last of repeated keys counts
    }
  }
  return flags;
}

}  // namespace game::demo
