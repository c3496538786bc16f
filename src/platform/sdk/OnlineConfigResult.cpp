/*
 * Lists the two JSON fields of the online configuration, with data holding a list of parameter
 * pairs.
 */
#include "platform/sdk/OnlineConfigResult.h"

namespace game {

std::span<const json::Field> OnlineConfigResult::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(OnlineConfigResult, isSuccess),
                                       GAME_JSON_FIELD(OnlineConfigResult, data)};
  return fields;
}

}  // namespace game
