#pragma once
// Fixed texts of the meta features.
#include <string_view>

namespace game::Texts {

/// Followed by a tutorial step's member name: the key of its saved done flag.
inline constexpr std::string_view tutorialDoneKeyPrefix = "Tutorial.Done.";

}  // namespace game::Texts
