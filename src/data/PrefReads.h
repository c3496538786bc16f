#pragma once
// Reads of saved ints and flags that tell a key holding another kind of value
// (text, a float) from a missing one: such a key reads as the default with one warning naming it,
// and nothing is written back.
#include <string_view>

namespace game::PrefReads {

int getInt(std::string_view key, int defaultValue);
/// Saved as an int; true only from 1.
bool getBool(std::string_view key, bool defaultValue);
/// Writes and saves at once.
void setInt(std::string_view key, int value);
void setBool(std::string_view key, bool value);
/// The same for a saved float; NaN reads as the default too.
float getFloat(std::string_view key, float defaultValue);
void setFloat(std::string_view key, float value);

}  // namespace game::PrefReads
