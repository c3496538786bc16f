/*
 * Gives each shop package a fixed 32-bit number and lists the same names a second time for the
 * engine's enum-name support. ProductPackageAsset carries one of the values as its identity, and
 * PackageIcon pairs one with a picture. None is the default in both and stands for no package.
 */
#pragma once
// A shop package's identity: package lookups go by it.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

// The values are written out and run from 0 to 45 without a gap; a new type takes the next number
// at the end, 46, so that the existing ones keep theirs.
enum class PackageType : std::int32_t {
  None = 0,
  GoldAd = 1,
  Gold1 = 2,
  Gold2 = 3,
  Gold3 = 4,
  Gold4 = 5,
  Gold5 = 6,
  DiamondAd = 7,
  Diamond1 = 8,
  Diamond2 = 9,
  Diamond3 = 10,
  Diamond4 = 11,
  Diamond5 = 12,
  Stamina = 13,
  EquipmentAdvancementStoneAdFree = 14,
  EquipmentEnhancementStone20 = 15,
  EquipmentEnhancementStone50 = 16,
  HeroFragment1 = 17,
  HeroFragment2 = 18,
  NormalChest = 19,
  SpecialChest = 20,
  GoldenKey1 = 21,
  GoldenKey2 = 22,
  GoldDungeonTicketAd = 23,
  SoulDungeonTicketAd = 24,
  TimeDungeonTicketAd = 25,
  HeroMiner = 26,
  HeroTinker = 27,
  StarterPack = 28,
  ExclusiveGrowthBundle = 29,
  HeartBundle = 30,
  SuperDeal = 31,
  LegendaryRelic1 = 32,
  AdFree = 33,
  AdFreeBundle = 34,
  BoosterPack1 = 35,
  BoosterPack2 = 36,
  BoosterPack3 = 37,
  GoldDungeonTicketDiamond = 38,
  SoulDungeonTicketDiamond = 39,
  TimeDungeonTicketDiamond = 40,
  GameSpeed = 41,
  MythicSale = 42,
  Artifact = 43,
  DailyLoginPass = 44,
  CraftRelic = 45,
};

}  // namespace game

// Repeats the enumerators in the order of the enum; a type added above has to be added here too,
// or its name is not registered.
ENGINE_ENUM_NAMES(game::PackageType, None, GoldAd, Gold1, Gold2, Gold3, Gold4, Gold5, DiamondAd, Diamond1, Diamond2,
                  Diamond3, Diamond4, Diamond5, Stamina, EquipmentAdvancementStoneAdFree, EquipmentEnhancementStone20,
                  EquipmentEnhancementStone50, HeroFragment1, HeroFragment2, NormalChest, SpecialChest, GoldenKey1,
                  GoldenKey2, GoldDungeonTicketAd, SoulDungeonTicketAd, TimeDungeonTicketAd, HeroMiner, HeroTinker,
                  StarterPack, ExclusiveGrowthBundle, HeartBundle, SuperDeal, LegendaryRelic1, AdFree, AdFreeBundle,
                  BoosterPack1, BoosterPack2, BoosterPack3, GoldDungeonTicketDiamond, SoulDungeonTicketDiamond,
                  TimeDungeonTicketDiamond, GameSpeed, MythicSale, Artifact, DailyLoginPass, CraftRelic);
