#pragma once
// The one-line form of reward items in the trace: "Type:amount" or "Type#id:amount", comma-joined.
#include <string>
#include <vector>

#include "data/config/PackageItem.h"

namespace game {

std::string describePackageItems(const std::vector<PackageItem>& items);

}  // namespace game
