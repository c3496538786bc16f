/*
 * Builds one trace string from a list of reward items, leaving out an item id of zero; an empty
 * list gives an empty string.
 */
#include "meta/PackageItemText.h"

#include "engine/text/EnumNames.h"

namespace game {

std::string describePackageItems(const std::vector<PackageItem>& items) {
  std::string out;
  for (const PackageItem& item : items) {
    if (!out.empty()) out += ',';
    out += engine::enumName(item.rewardType);
    if (item.itemId != 0) out += '#' + std::to_string(item.itemId);
    out += ':' + std::to_string(item.amount);
  }
  return out;
}

}  // namespace game
