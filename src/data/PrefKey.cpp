#include "data/PrefKey.h"

#include "core/CommonUtils.h"
#include "data/Texts.h"

namespace game {

PrefKey::PrefKey(PrefCategory category) : text_(engine::enumName(category)) {}

PrefKey::PrefKey(std::string text) : text_(std::move(text)) {}

// Composed apart and then stored, so a key given as its own suffix adds its text as it was.
PrefKey& PrefKey::append(const PrefKeyList& suffixes) {
  std::string composed = CommonUtils::GetString(text_, Texts::prefKeySeparator);
  for (const PrefKeyPtr& suffix : suffixes)
    if (suffix) composed += suffix->text();
  text_ = std::move(composed);
  return *this;
}

PrefKey& PrefKey::append(const PrefKey& suffix) {
  text_ = CommonUtils::GetString(text_, Texts::prefKeySeparator, suffix.text());
  return *this;
}

std::string PrefKey::buildExternal(int suffix) const { return CommonUtils::GetString(text_, suffix); }

PrefKeyPtr PrefKey::clone() const { return make(text_); }

}  // namespace game
