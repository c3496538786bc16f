#pragma once
// The currencies: ten saved ints and the big-number gold. Each is a few lines over its base, so
// they stand together here; the three dungeon tickets, which also refill over time, are in
// DungeonTickets.h.
//
// A currency with an on-screen counter redraws it in refreshDisplay: InstanceStack<C>::refreshAll()
// of its counter class C (UiResourceDiamond for diamonds and so on). The others have no counter.
#include <string_view>

#include "data/BigNumberResource.h"
#include "data/IntResource.h"

namespace game {

class DiamondResource : public IntResource<DiamondResource> {
 public:
  void refreshDisplay() override;
  int getDefaultValue() override { return 100; }
  std::string_view getDisplayName() const override;
};

class CoinResource : public IntResource<CoinResource> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

class GoldenKeyResource : public IntResource<GoldenKeyResource> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

class MagicRuneResource : public IntResource<MagicRuneResource> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

class TimeRuneResource : public IntResource<TimeRuneResource> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

class RedBeanResource : public IntResource<RedBeanResource> {
 public:
  void refreshDisplay() override;
  int getDefaultValue() override { return 100; }
  std::string_view getDisplayName() const override;
};

class HammerResource : public IntResource<HammerResource> {
 public:
  void refreshDisplay() override;
  int getDefaultValue() override { return 10; }
  std::string_view getDisplayName() const override;
};

class CrystalResource : public IntResource<CrystalResource> {
 public:
  static constexpr bool initOnCreation = true;
  std::string_view getDisplayName() const override;
};

class MilestoneQuestPointResource : public IntResource<MilestoneQuestPointResource> {
 public:
  void refreshDisplay() override;
  static constexpr bool initOnCreation = true;
  std::string_view getDisplayName() const override;
};

class NextLevelResource : public IntResource<NextLevelResource> {
 public:
  void refreshDisplay() override;
  static constexpr bool initOnCreation = true;
  std::string_view getDisplayName() const override;
};

/// The lobby's undo counter.
class UndoResource : public IntResource<UndoResource> {
 public:
  void refreshDisplay() override;
  static constexpr bool initOnCreation = true;
  std::string_view getDisplayName() const override;
};

/// The player's gold, a BigNumber; it shares its display name with the coins.
class BigCoinResource : public BigNumberResource<BigCoinResource> {
 public:
  void refreshDisplay() override;
  std::string_view getDisplayName() const override;
};

}  // namespace game
