#pragma once
// The kinds of account login. The native side receives a kind by its name.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class LoginType : std::int32_t { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3, APPLE_SIGN = 4 };

class LoginTypeHelper {
 public:
  /// The platform's own kind of login.
  static LoginType GetLoginTypeWithSyste() { return LoginType::GOOGLE_PLAY; }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LoginType, DEVICE, FACEBOOK, GOOGLE_PLAY, GAME_CENTER, APPLE_SIGN);
