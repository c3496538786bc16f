#include "meta/shop/PanelDailyShop.h"

#include "core/ListExtensions.h"
#include "data/TimedRewardScheduler.h"
#include "engine/text/EnumNames.h"
#include "meta/shop/ItemPackageDailyShop.h"

namespace game {

void PanelDailyShop::init() {
  if (initDone_) return;
  initDone_ = true;
  const TimedRewardSnapshot snapshot = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyShop);
  const auto professions = engine::enumValues<HeroProfession>();
  listProfession.assign(professions.begin(), professions.end());
  const bool due = snapshot.availableCount > 0;
  for (std::size_t i = 0; i < listItemPackageDailyShop.size(); ++i)
    if (ItemPackageDailyShop* slot = listItemPackageDailyShop[i].get()) slot->setData(*this, static_cast<int>(i), due);
  // The day's step is used once every slot holds its new record, so a kill in between renews
  // again at the next start instead of losing the day's renewal.
  if (due) TimedRewardScheduler::countToNextReward(TimedRewardId::DailyShop, 1);
}

const std::vector<int>& PanelDailyShop::getListAffectedKeyExclusive(PackageType packageType) {
  listAffectedKey.clear();
  for (const engine::Ref<ItemPackageDailyShop>& slot : listItemPackageDailyShop)
    if (slot && slot->packageType == packageType) listAffectedKey.push_back(slot->entityAffectedKey());
  return listAffectedKey;
}

HeroProfession PanelDailyShop::getRandomProfessionWithFilter(const std::function<bool(HeroProfession)>& predicate) const {
  if (!predicate) return ListExtensions::sampleOne(listProfession);
  return ListExtensions::getRandomItemWithFilter(listProfession, predicate);
}

}  // namespace game
