#pragma once
// The daily popups' world: the UI templates with the reward list, the ad manager on the desktop SDK
// (shows end as queued: complete, close, no fill), a running wall clock with today's online time
// counted by the tracker, and helpers to find the open popups and read the wallet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "data/Currencies.h"
#include "data/DateTimeTracker.h"
#include "data/OnlineTimeTracker.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Trace.h"
#include "engine/testing/InputInjector.h"
#include "engine/testing/ManualWallClock.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/Register.h"
#include "meta/MetaFixture.h"
#include "meta/PopupListPackageReward.h"
#include "meta/Register.h"
#include "platform/AdTestSupport.h"
#include "ui/CanvasGlobal.h"
#include "ui/Register.h"

namespace game::testing {

/// Counts CheckNotificationEvent while it lives.
struct NotificationCount : IEventListener<CheckNotificationEvent> {
  int heard = 0;
  NotificationCount() { EventBus::addListener<CheckNotificationEvent>(*this); }
  ~NotificationCount() override { EventBus::removeListener<CheckNotificationEvent>(*this); }
  void onEvent(CheckNotificationEvent) override { ++heard; }
};

class DailyFixture : public ad_test::AdFixture {
 protected:
  void SetUp() override {
    AdFixture::SetUp();
    registerUi();
    registerLobby();
    registerMeta();
    LobbyResourceHolder::instance();
    wallClock().set("2030-01-07 10:00:00");
    wallClock().freeze(false);
    DateTimeTracker::resetOnlineTime();
    OnlineTimeTracker::instance();
    startAds();
    step();
  }

  static CanvasGlobal& canvas() { return *CanvasGlobal::instance(); }

  template <class T>
  T* open() {
    engine::Ref<T> popup = canvas().showPopup<T>();
    EXPECT_TRUE(popup);
    return popup.get();
  }
  template <class T>
  static T* shown() {
    if (!canvas().isAlreadyShown<T>()) return nullptr;
    auto found = canvas().GOCache().find(CanvasGlobal::cacheKey<T>({}));
    return found == canvas().GOCache().end() || !found->second ? nullptr : found->second->template getComponent<T>();
  }
  /// The open reward list's rewards, or none.
  static std::vector<PackageItem>* rewardList() {
    PopupListPackageReward* list = shown<PopupListPackageReward>();
    return list ? list->listReward.get() : nullptr;
  }
  /// Closes the reward list and the frames until it is gone.
  void closeRewardList() {
    if (PopupListPackageReward* list = shown<PopupListPackageReward>()) list->Close();
    stepSeconds(0.5f);
  }
  void closeAll() {
    metatest::closeShownPopups();
    stepSeconds(0.5f);
  }
  /// The next calendar day at 10:00, with a frame for the tracker to move "today" on.
  void nextDay(int days = 1) {
    wallClock().advanceSeconds(days * 24 * 3600.0);
    step();
  }
  /// Today's online time set to seconds (counted on from here by the tracker).
  static void setOnlineTime(float seconds) {
    DateTimeTracker::resetOnlineTime();
    DateTimeTracker::updateOnlineTime(seconds);
  }
  static int available(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id).availableCount; }
  /// One rewarded ad ending as told.
  void queueAd(native::AdOutcome outcome) {
    sim->setFill(true);
    sim->queueOutcome(outcome);
  }
  /// Frames enough for a shown ad to answer and its reward list to open.
  void letAdAnswer() { stepSeconds(1.f); }

  static int hammers() { return HammerResource::value(); }
  static int diamonds() { return DiamondResource::value(); }
};

}  // namespace game::testing
