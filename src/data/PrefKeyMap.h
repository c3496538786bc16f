#pragma once
// The published map of saved preference keys: every key and key form the game writes, with its
// value kind, default and owning class. `game --list-pref-keys` prints it as docs/pref-keys.md.
// A pattern holds the real characters of the key; the placeholders (data/Texts.h) stand for a
// decimal id, an enumeration member's name or a caller's text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/EnumNames.h"

namespace game {

/// How a key's value is saved. Bool is an int 0 or 1; IntArray is one text (PrefsArrayStore).
enum class PrefValueKind : std::uint8_t { Int, Float, Text, Bool, IntArray };

struct PrefKeyForm {
  std::string pattern;
  PrefValueKind kind;
  std::string_view defaultValue;
  std::string_view owner;
};

namespace PrefKeyMap {

/// Every form, grouped by owning class, in the order the Markdown table lists them.
const std::vector<PrefKeyForm>& forms();
/// The Markdown document: an introduction and one table row per form.
std::string markdown();
/// Whether key is an instance of pattern.
bool matches(std::string_view pattern, std::string_view key);
/// The first form the key is an instance of, or none.
const PrefKeyForm* find(std::string_view key);
/// A pattern without placeholders: one fixed key.
bool isFixed(std::string_view pattern);

}  // namespace PrefKeyMap

}  // namespace game

ENGINE_ENUM_NAMES(game::PrefValueKind, Int, Float, Text, Bool, IntArray);
