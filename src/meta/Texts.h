#pragma once
// Fixed texts of the meta features.
#include <string_view>

namespace game::Texts {

/// Followed by a tutorial step's member name: the key of its saved done flag.
inline constexpr std::string_view tutorialDoneKeyPrefix = "Tutorial.Done.";
/// The folder of the tutorials' templates, each named after its step's member name.
inline constexpr std::string_view tutorialFolder = "Tutorials";
inline constexpr std::string_view rewardListClose = "OK";

}  // namespace game::Texts
