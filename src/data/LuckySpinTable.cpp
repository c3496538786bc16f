/*
 * Derives both the scaled prizes and the decoration state from one round factor, so the two change
 * together.
 */
#include "data/LuckySpinTable.h"

namespace game {

namespace {
// A round of 0 or below also gets 3, like the rounds after 2.
int roundFactor(int round) { return round == 1 ? 1 : (round == 2 ? 2 : 3); }
}  // namespace

const std::vector<LuckySpinItem>& LuckySpinTable::baseTable() {
  using enum SpinRewardType;
  static const std::vector<LuckySpinItem> table = {{25, Diamond}, {800, Gold}, {50, Diamond}, {1500, Gold},
                                                   {25, Diamond}, {800, Gold}, {50, Diamond}, {1500, Gold}};
  return table;
}

std::vector<LuckySpinItem> LuckySpinTable::getListLuckySpinByAmount(int round) {
  std::vector<LuckySpinItem> list = baseTable();
  // A 1500 Gold entry becomes 3000 in round 2 and 4500 in round 3.
  for (LuckySpinItem& item : list) item.amount *= roundFactor(round);
  return list;
}

int LuckySpinTable::getReachingState(int round) { return roundFactor(round) - 1; }

}  // namespace game
