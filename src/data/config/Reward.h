/*
 * Groups one reward item with one buff, given by its target and values.
 */
#pragma once
// A declared record.
#include "battle/BuffTarget.h"
#include "core/BuffValueFormation.h"
#include "data/config/PackageItem.h"

namespace game {

struct Reward {
  PackageItem packageItem;
  BuffTarget buffTarget;
  BuffValueFormation buffValueFormation;
};

}  // namespace game
