#pragma once
// Fixed texts of the UI framework.
#include <string_view>

namespace game::Texts {

/// Logged, followed by the object's name, when a SafeArea has no UI rectangle of its own.
inline constexpr std::string_view SafeAreaWithoutRect = "SafeArea needs a UI rectangle: ";
/// The SafeArea debug line: object, x, y, width, height (after the conform switches), screen size.
inline constexpr std::string_view SafeAreaLogFormat = "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}";

}  // namespace game::Texts
