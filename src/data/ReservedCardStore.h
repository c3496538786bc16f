#pragma once
// Spare cards per item id, saved beside the item's level. The first card of an item not owned yet
// unlocks it instead of being kept. T is the owner (an IReserveCardHolder<T>); it only ties the
// store to its owner.
#include <utility>

#include "data/IOwnedHelper.h"
#include "data/IPrefKeyHolder.h"
#include "data/IReserveCardHolder.h"
#include "data/PrefKey.h"
#include "data/PrefKeyFormats.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "engine/io/Prefs.h"

namespace game {

template <class T>
class ReservedCardStore : public IPrefKeyHolder {
 public:
  /// The key is the bare category text "ReservedCard" until init completes it.
  ReservedCardStore() : prefKey_(PrefKey::make(PrefCategory::ReservedCard)) {}

  /// Keeps the ownership store of the same items (it must outlive this store) and appends the
  /// suffix keys; with none the separator is still added.
  void init(IOwnedHelper* ownedHelper, const PrefKeyList& childPrefKeys = {}) {
    ownedHelper_ = ownedHelper;
    prefKey_->append(childPrefKeys);
  }

  int getReservedCards(int id) const { return PrefReads::getInt(PrefKeyFormats::levelKey(prefKey_->text(), id), 0); }

  /// An item not owned yet is owned with the first card, and only the rest is kept. For an owned
  /// item the amount is added as it is, whatever its sign.
  void updateReservedCard(int id, int amount) {
    if (ownedHelper_ && !ownedHelper_->isOwned(id)) {
      ownedHelper_->setOwned(id);
      if (amount <= 1) return;
      --amount;
    }
    engine::Prefs::setInt(PrefKeyFormats::levelKey(prefKey_->text(), id), saturatingSum(getReservedCards(id), amount));
    engine::Prefs::save();
  }

  const PrefKeyPtr& mPrefKey() const override { return prefKey_; }
  void setMPrefKey(PrefKeyPtr key) override { prefKey_ = std::move(key); }

 private:
  PrefKeyPtr prefKey_;
  IOwnedHelper* ownedHelper_ = nullptr;
};

}  // namespace game
