#pragma once
// The one picked id of a choice (the picked hero, stage or formation), cached and saved under the
// store's key text on every change. T is the owner (an ICurrentPickHolder<T>); it only ties the
// store to its owner.
#include <utility>

#include "core/TzCallback.h"
#include "data/ICurrentPickHolder.h"
#include "data/IPrefKeyHolder.h"
#include "data/PrefKey.h"
#include "data/PrefReads.h"
#include "engine/io/Prefs.h"

namespace game {

template <class T>
class PickedIdStore : public IPrefKeyHolder {
 public:
  /// The key is the bare category text "CurrentPick" until init completes it.
  PickedIdStore() : prefKey_(PrefKey::make(PrefCategory::CurrentPick)) {}

  /// Appends the suffix keys, then reads the saved id (defaultId when none is saved) and keeps the
  /// callback, which does not run here.
  void init(int defaultId, TzCallback<> updatedCallback, const PrefKeyList& childPrefKeys = {}) {
    prefKey_->append(childPrefKeys);
    id_ = PrefReads::getInt(prefKey_->text(), defaultId);
    updatedCallback_ = std::move(updatedCallback);
  }

  /// Nothing for the picked id; otherwise picks, saves, then runs the callback.
  void setId(int newId) {
    if (newId == id_) return;
    id_ = newId;
    engine::Prefs::setInt(prefKey_->text(), newId);
    engine::Prefs::save();
    if (updatedCallback_) updatedCallback_();
  }
  bool isPickedUp(int id) const { return id == id_; }
  int id() const { return id_; }

  const PrefKeyPtr& mPrefKey() const override { return prefKey_; }
  void setMPrefKey(PrefKeyPtr key) override { prefKey_ = std::move(key); }

 private:
  int id_ = 0;
  TzCallback<> updatedCallback_;
  PrefKeyPtr prefKey_;
};

}  // namespace game
