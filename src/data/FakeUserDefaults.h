#pragma once
// The names and the avatar of made-up players, shown beside the player's own profile.
#include <span>
#include <string>
#include <string_view>

#include "data/config/ResourceRef.h"

namespace game::FakeUserDefaults {

/// The 38 names.
std::span<const std::string_view> names();
/// A uniformly chosen name; half the time (a draw below 0.5) in lower case.
std::string getRandomUserName();
/// The registry's default avatar.
SpriteRef getDefaultAvatarSprite();

}  // namespace game::FakeUserDefaults
