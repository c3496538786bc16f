#pragma once
// PanelDailyShop: the daily shop's panel. When it first starts it renews its slots if the day's
// DailyShop step is due (new picks, full counts), otherwise the slots come back from their saved
// records. It draws the picks so that two slots of one package type never share one.
#include <functional>
#include <vector>

#include "data/config/HeroProfession.h"
#include "data/config/PackageType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ItemPackageDailyShop;

class PanelDailyShop : public engine::Behaviour {
 public:
  /// The slots in order; a slot's index is its place here.
  std::vector<engine::Ref<ItemPackageDailyShop>> listItemPackageDailyShop;
  /// Every profession, None included, in declaration order; filled by init.
  std::vector<HeroProfession> listProfession;

  /// Once, when the panel first starts.
  void init();
  /// The picks of every slot of that package type, in slot order. The list is the panel's own,
  /// reused by the next call: read it at once.
  const std::vector<int>& getListAffectedKeyExclusive(PackageType packageType);
  /// A uniformly random profession of those passing predicate (all when empty); None when none
  /// passes.
  HeroProfession getRandomProfessionWithFilter(const std::function<bool(HeroProfession)>& predicate) const;

 protected:
  void start() override { init(); }

 private:
  std::vector<int> listAffectedKey;
  bool initDone_ = false;
};

}  // namespace game
