#include "data/PrefReads.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace game::PrefReads {

namespace {
// getInt answers its default for a key of another kind: two different defaults both coming back
// tell that apart from a saved int.
bool holdsAnotherKind(std::string_view key) {
  return engine::Prefs::hasKey(key) && engine::Prefs::getInt(key, 0) == 0 && engine::Prefs::getInt(key, 1) == 1;
}
void reportAnotherKind(std::string_view key, int defaultValue) {
  engine::log::warning("saved value under '" + std::string(key) + "' is not a whole number; it reads as " +
                       std::to_string(defaultValue));
}
}  // namespace

int getInt(std::string_view key, int defaultValue) {
  if (holdsAnotherKind(key)) {
    reportAnotherKind(key, defaultValue);
    return defaultValue;
  }
  return engine::Prefs::getInt(key, defaultValue);
}

bool getBool(std::string_view key, bool defaultValue) { return getInt(key, defaultValue ? 1 : 0) == 1; }

void setInt(std::string_view key, int value) {
  engine::Prefs::setInt(key, value);
  engine::Prefs::save();
}

void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

}  // namespace game::PrefReads
