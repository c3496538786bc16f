#pragma once
// The on-screen counters, one class per currency. Each is a few lines over its base, so they stand
// together here. The currency stores call InstanceStack<C>::refreshAll() of their counter class
// after a change that asks for a redraw.
#include <cstdint>
#include <string>

#include "data/DungeonTickets.h"
#include "ui/UiCountdownTimedReward.h"
#include "ui/UiResource.h"

namespace game {

class UiResourceCoin : public UiResourceVisual<UiResourceCoin> {
 public:
  int getValue() override;
};

/// A tap opens the lobby's start page.
class UiResourceDiamond : public UiResourceVisual<UiResourceDiamond> {
 public:
  int getValue() override;
  void onClick() override;
};

/// The crystals. A tap opens the lobby's start page (a logged no-op where no lobby pager lives).
class UiResourceCrystal : public UiResourceVisual<UiResourceCrystal> {
 public:
  int getValue() override;
  void onClick() override;
};

/// The gold, a BigNumber. A tap opens the lobby's start page.
class UiResourceBigCoin : public UiResourceVisualBigNumber<UiResourceBigCoin> {
 public:
  BigNumber getValue() override;
  void onClick() override;
};

/// "held/needed" in the markup of an amount that is or is not enough for one use; not shortened.
class UiResourceHammer : public UiResourceVisual<UiResourceHammer> {
 public:
  /// The hammers one use needs.
  static constexpr int hammersPerUse = 10;
  int getValue() override;
  void refresh() override;
  static std::string hammerText(int value);
};

/// The daily quest stars claimed today.
class UiResourceMilestoneQuest : public UiResourceVisual<UiResourceMilestoneQuest> {
 public:
  int getValue() override;
};

/// A tap offers more stamina.
class UiResourceStamina : public UiResource<UiResourceStamina> {
 public:
  int getValue() override;
  void onClick() override;
};

/// A dungeon-ticket counter with the countdown to the next ticket beside the number: it binds the
/// countdown to the ticket store before its first frame, and every redraw restarts the countdown
/// (or hides it when the tickets are full).
template <class C, class Store>
class UiResourceDungeonTicket : public UiResource<C> {
 public:
  engine::Ref<UiCountdownTimedReward> uiCountDownTimed;

  int getValue() override { return Store::value(); }
  void refresh() override {
    UiResource<C>::refresh();
    if (UiCountdownTimedReward* countdown = uiCountDownTimed.get()) countdown->updateCountdownStatus();
  }

 protected:
  void start() override {
    UiCountdownTimedReward* countdown = uiCountDownTimed.get();
    if (!countdown) return;
    countdown->timedResourceHelper = &Store::instance();
    countdown->updateCountdownStatus();
  }
};

class UiResourceGoldDungeonTicket : public UiResourceDungeonTicket<UiResourceGoldDungeonTicket, GoldDungeonTicketResource> {};
class UiResourceDiamondDungeonTicket
    : public UiResourceDungeonTicket<UiResourceDiamondDungeonTicket, DiamondDungeonTicketResource> {};
class UiResourceTimeDungeonTicket : public UiResourceDungeonTicket<UiResourceTimeDungeonTicket, TimeDungeonTicketResource> {};

}  // namespace game
