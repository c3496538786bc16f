/*
 * Exposes both string members as JSON fields; the static array keeps the returned span valid.
 */
#include "ui/OnlineParamPair.h"

namespace game {

std::span<const json::Field> OnlineParamPair::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(OnlineParamPair, key), GAME_JSON_FIELD(OnlineParamPair, value)};
  return fields;
}

}  // namespace game
