#pragma once
// A saved preference key under construction: a category name, then the separator and the texts of
// suffix keys. A key is a shared reference object: the stores hold it and compose into it, and
// every per-id key of a store is built from its text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/PrefCategory.h"

namespace game {

class PrefKey;
using PrefKeyPtr = std::shared_ptr<PrefKey>;
/// The suffix keys an owner passes to a store's init, appended in order.
using PrefKeyList = std::vector<PrefKeyPtr>;

class PrefKey {
 public:
  /// The member's name ("LevelHelper" for PrefCategory::LevelHelper).
  explicit PrefKey(PrefCategory category);
  explicit PrefKey(std::string text);

  static PrefKeyPtr make(PrefCategory category) { return std::make_shared<PrefKey>(category); }
  static PrefKeyPtr make(std::string text) { return std::make_shared<PrefKey>(std::move(text)); }

  /// Adds the separator once (even for no suffix at all), then each suffix's text with nothing in
  /// between. Changes this key in place, so a key is appended once in its life; an absent suffix
  /// adds nothing.
  PrefKey& append(const PrefKeyList& suffixes = {});
  PrefKey& append(const PrefKey& suffix);
  /// The text followed directly by the number in decimal; this key is not changed.
  std::string buildExternal(int suffix) const;
  /// A new key with the same text.
  PrefKeyPtr clone() const;

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace game
