/*
 * Describes a map flag as a buff, a picture and a duration with its own on/off mark.
 */
#pragma once
#include <cstdint>

#include "data/config/FlagBuff.h"
#include "data/config/ResourceRef.h"

namespace game {

class FlagAsset {
 public:
  FlagBuff buffFlag;
  SpriteRef icon;
  bool hasDuration = false;
  std::int32_t duration = 0;
};

}  // namespace game
