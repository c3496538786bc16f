#pragma once
// A saved level per item id; an item is owned when its level is above 0. Nothing is cached: every
// read goes to the saved preferences, every write saves at once. Ids are not checked: an id no
// item has is stored like any other.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/IOwnedHelper.h"
#include "data/IPrefKeyHolder.h"
#include "data/PrefKey.h"
#include "engine/text/EnumNames.h"

namespace game {

class OwnedLevelStore : public IOwnedHelper, public IPrefKeyHolder {
 public:
  /// The key is the bare category text "LevelHelper" until init completes it.
  OwnedLevelStore();

  /// Keeps maxLevel, appends the suffix keys to the key, then grants the default ids: each gets
  /// level 1, unless the list is empty or its first id is owned already (a later run).
  void init(const std::vector<int>& listDefaultId, int maxLevel, const PrefKeyList& childPrefKeys = {});

  /// The saved level, or defaultLevel when none is saved.
  int getLevel(int id, int defaultLevel) const;
  /// The same with an enumeration member's name in place of the id.
  template <class E>
    requires std::is_enum_v<E> && requires { engine::EnumTraits<E>::entries; }
  int getLevel(E type, int defaultLevel) const {
    return getLevelOf(engine::enumName(type), defaultLevel);
  }
  void setLevel(int id, int level);
  bool isOwned(int id) const override;
  /// Level 1, even from a higher level.
  void setOwned(int id) override;
  /// One level more, saved; maxLevel is not looked at (callers ask isReachedMaxLevel first).
  int upgrade(int id);
  bool isReachedMaxLevel(int id) const;
  int maxLevel() const { return maxLevel_; }

  const PrefKeyPtr& mPrefKey() const override { return prefKey_; }
  void setMPrefKey(PrefKeyPtr key) override { prefKey_ = std::move(key); }

 private:
  int getLevelOf(std::string_view member, int defaultLevel) const;

  PrefKeyPtr prefKey_;
  int maxLevel_ = 0;
};

}  // namespace game
