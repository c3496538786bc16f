/*
 * Wraps the engine's saved values so that a value of the wrong kind is reported and read as the
 * default, and so that a write is saved at once. The reads compare with the default, check that
 * the key exists, then ask again with another default; bools go through the int functions.
 */
#include "data/PrefReads.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace game::PrefReads {

int getInt(std::string_view key, int defaultValue) {
  const int value = engine::Prefs::getInt(key, defaultValue);
  // A value other than the default proves a saved int, and a missing key gives the default without
  // a warning.
  if (value != defaultValue || !engine::Prefs::hasKey(key)) return value;
  // The engine answers the default for a key of another kind: a second default coming back tells
  // that apart from a saved int equal to the first.
  const int probe = defaultValue == 0 ? 1 : 0;
  // With default 5 the probe is 0: a saved 5 still reads 5, a text reads 0.
  if (engine::Prefs::getInt(key, probe) != probe) return value;
  engine::log::warning("saved value under '" + std::string(key) + "' is not a whole number; it reads as " +
                       std::to_string(defaultValue));
  return defaultValue;
}

bool getBool(std::string_view key, bool defaultValue) { return getInt(key, defaultValue ? 1 : 0) == 1; }

void setInt(std::string_view key, int value) {
  engine::Prefs::setInt(key, value);
  engine::Prefs::save();
}

void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

float getFloat(std::string_view key, float defaultValue) {
  const float value = engine::Prefs::getFloat(key, defaultValue);
  // NaN differs from every number, so without the isnan test it would be returned here as a saved
  // value.
  if (!std::isnan(value) && (value != defaultValue || !engine::Prefs::hasKey(key))) return value;
  const float probe = defaultValue == 0 ? 1.f : 0.f;
  if (!std::isnan(value) && engine::Prefs::getFloat(key, probe) != probe) return value;
  engine::log::warning("saved value under '" + std::string(key) + "' is not a number; it reads as " +
                       std::to_string(defaultValue));
  return defaultValue;
}

void setFloat(std::string_view key, float value) {
  engine::Prefs::setFloat(key, value);
  engine::Prefs::save();
}

}  // namespace game::PrefReads
