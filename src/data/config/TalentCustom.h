#pragma once
// A declared record.
#include <string>

#include "core/ValueFormation.h"
#include "data/config/ResourceRef.h"

namespace game {

struct TalentCustom {
  SpriteRef icon;
  std::string description;
  ValueFormation value;
};

}  // namespace game
