/*
 * Ties a package type to its picture; by default both name nothing.
 */
#pragma once
#include "data/config/PackageType.h"
#include "data/config/ResourceRef.h"

namespace game {

struct PackageIcon {
  PackageType type = PackageType::None;
  SpriteRef icon;
};

}  // namespace game
