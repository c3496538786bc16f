#pragma once
// The kind of a reward item; each kind goes into its own store.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class RewardType : std::int32_t {
  Diamond = 0,
  Gold = 1,
  Stamina = 2,
  GoldenKey = 3,
  MagicRune = 4,
  RedBean = 5,
  GoldDungeonTicket = 6,
  SoulDungeonTicket = 7,
  TimeDungeonTicket = 8,
  AdFree = 9,
  FreeAdTicket = 10,
  Artifact = 11,
  HeroSkin = 12,
  Ad = 13,
  EquipmentAdvancementStone = 14,
  EquipmentEnhancementStone = 15,
  HeroFragment = 16,
  NormalChest = 17,
  SpecialChest = 18,
  Hammer = 19,
  RelicFragment = 20,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::RewardType, Diamond, Gold, Stamina, GoldenKey, MagicRune, RedBean, GoldDungeonTicket,
                  SoulDungeonTicket, TimeDungeonTicket, AdFree, FreeAdTicket, Artifact, HeroSkin, Ad,
                  EquipmentAdvancementStone, EquipmentEnhancementStone, HeroFragment, NormalChest, SpecialChest,
                  Hammer, RelicFragment);
