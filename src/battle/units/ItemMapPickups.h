#pragma once
// The map pick-ups that give something at once: a flag (a random timed buff, shown in a toast), a
// treasure chest (the treasure popup with a random package, queued over the paused battle) and the
// cave entrance (a random quiz on the global canvas, over the paused battle).
#include "battle/units/ItemMap.h"
#include "battle/units/Texts.h"

namespace game {

class ItemMapFlag : public ItemMap {
 public:
  void Action() override;
  std::string_view kind() const override { return Texts::pickupFlag; }
};

class ItemMapTreasure : public ItemMap {
 public:
  void Action() override;
  std::string_view kind() const override { return Texts::pickupTreasure; }
};

class ItemMapCaveQuiz : public ItemMap {
 public:
  void Action() override;
  std::string_view kind() const override { return Texts::pickupCaveQuiz; }
};

}  // namespace game
