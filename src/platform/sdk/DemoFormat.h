#pragma once
// Text helpers of the SDK test panel: secrets shortened before they are written anywhere, and
// the consent flags read from the consent parameters text.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::demo {

/// A secret as it may be shown: its first four characters (none when it is 12 or shorter), then
/// its length, "ab12…(40)". The whole text never appears.
std::string maskSecret(std::string_view text);

/// The six consent flags in the order of DemoTexts::umpKeys.
using ConsentFlags = std::array<bool, 6>;
/// The flags of a consent parameters text: none when the text is not a JSON object; a flag that
/// is missing or is not a boolean reads false.
std::optional<ConsentFlags> readConsentParameters(std::string_view text);

}  // namespace game::demo
