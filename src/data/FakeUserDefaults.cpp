/*
 * Supplies made-up player names from a fixed list, and the default avatar from the persistence
 * asset.
 */
#include "data/FakeUserDefaults.h"

#include <array>
#include <cctype>

#include "data/config/PersistenceAsset.h"
#include "engine/core/Random.h"

namespace game::FakeUserDefaults {

namespace {
// Placeholder names (ASCII, so lower-casing is by character).
constexpr std::array<std::string_view, 38> nameList = {
    "ShadowFox",   "IronWill",    "NightOwl",    "Blaze",       "StormRider", "Pixel",      "Viper",
    "LunaStar",    "Ghost",       "RedHawk",     "Frostbite",   "Nova",       "Titan",      "Echo",
    "Maverick",    "Raven",       "Zephyr",      "Onyx",        "Sparrow",    "Kestrel",    "Atlas",
    "Cobalt",      "Ember",       "Jinx",        "Quasar",      "Rogue",      "Sable",      "Talon",
    "Vortex",      "Wraith",      "Yeti",        "Zenith",      "Bolt",       "Cinder",     "Drake",
    "Flint",       "Grizzly",     "Hex"};
}  // namespace

std::span<const std::string_view> names() { return nameList; }

std::string getRandomUserName() {
  const bool lower = engine::Random::value() < 0.5f;
  // Passing the size as the upper end relies on range leaving that end out, so the index runs from
  // 0 to 37.
  std::string name(nameList[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(nameList.size())))]);
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  if (lower)
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

SpriteRef getDefaultAvatarSprite() {
  const PersistenceAsset* registry = PersistenceAsset::instance();
  // Without a registry the result is an empty reference, so callers must cope with having no
  // avatar.
  return registry ? registry->defaultAvatar : SpriteRef();
}

}  // namespace game::FakeUserDefaults
