#pragma once
// What pays a price.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class CurrencyType : std::int32_t {
  Free = 0,
  Diamond = 1,
  Gold = 2,
  Iap = 3,
  Ad = 4,
  Event = 5,
  Stamina = 6,
  GoldenKey = 7,
  MagicRune = 8,
  RedBean = 9,
  GoldDungeonTicket = 10,
  SoulDungeonTicket = 11,
  TimeDungeonTicket = 12,
  Undo = 13,
  AddBottle = 14,
  NextLevel = 15,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::CurrencyType, Free, Diamond, Gold, Iap, Ad, Event, Stamina, GoldenKey, MagicRune, RedBean,
                  GoldDungeonTicket, SoulDungeonTicket, TimeDungeonTicket, Undo, AddBottle, NextLevel);
