#pragma once
// LuckySpinTable: the wheel's eight fixed prizes in wheel order, scaled by the round: round 1 as
// they stand, round 2 doubled, any later round tripled. A caller finds an entry's wheel slot by its
// place in the list.
#include <cstdint>
#include <vector>

#include "data/config/SpinRewardType.h"

namespace game {

struct LuckySpinItem {
  std::int32_t amount = 0;
  SpinRewardType rewardTypeInGame = SpinRewardType::Diamond;
  bool operator==(const LuckySpinItem&) const = default;
};

class LuckySpinTable {
 public:
  static constexpr int slotCount = 8;

  /// The unscaled prizes, in wheel order.
  static const std::vector<LuckySpinItem>& baseTable();
  /// A new list: each prize's amount times the round's factor; the table itself never changes.
  static std::vector<LuckySpinItem> getListLuckySpinByAmount(int round);
  /// The look of the wheel's decoration: 0 for round 1, 1 for round 2, 2 after.
  static int getReachingState(int round);
};

}  // namespace game
