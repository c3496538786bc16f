#pragma once
// The shop offers' world: the meta world with the SDK's entry object (rewarded ads shown and
// answered by the simulator), and helpers to count OnProductPackageRewarded, find the reward
// lists, read and fund the wallet, and move the calendar on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "data/BigNumberResource.h"
#include "data/Currencies.h"
#include "data/DateTimeTracker.h"
#include "data/TimedRewardScheduler.h"
#include "engine/io/TextAsset.h"
#include "engine/testing/ManualWallClock.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/PopupListPackageReward.h"
#include "platform/sdk/KelvaneSDK.h"

namespace shoptest {

using namespace game;

/// Counts OnProductPackageRewarded while it lives; `onHeard` runs on each.
struct RewardedCount : IEventListener<OnProductPackageRewarded> {
  int count = 0;
  std::function<void()> onHeard;
  RewardedCount() { EventBus::addListener<OnProductPackageRewarded>(*this); }
  ~RewardedCount() override { EventBus::removeListener<OnProductPackageRewarded>(*this); }
  void onEvent(OnProductPackageRewarded) override {
    ++count;
    if (onHeard) onHeard();
  }
};

inline long long gold() { return static_cast<long long>(BigCoinResource::value().toValueFloat()); }
inline std::vector<PopupListPackageReward*> lists() { return engine::findObjectsOfType<PopupListPackageReward>(); }
inline int available(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id).availableCount; }

/// The SDK's entry object, so rewarded ads are shown and answered by the simulator.
inline void adWorld() {
  auto sdk = engine::SceneObject::create("KelvaneSDK");
  sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("shop-config", R"({"desktop":{}})");
}

inline std::string wallet() {
  return "gold=" + std::to_string(gold()) + " diamonds=" + std::to_string(DiamondResource::value()) +
         " coins=" + std::to_string(CoinResource::value()) + " keys=" + std::to_string(GoldenKeyResource::value());
}

inline void fund() {
  DiamondResource::setValue(1000, true);
  CoinResource::setValue(1000, true);
  GoldenKeyResource::setValue(10, true);
}

class ShopFixture : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    adWorld();
    stepFrames(30);  // the ads set up
  }
  /// The next calendar day, with "today" moved on.
  void nextDay() {
    wallClock().advanceSeconds(24 * 3600.0);
    DateTimeTracker::resetOnlineTime();
    step();
  }
  void closeLists() {
    for (PopupListPackageReward* list : lists()) list->Close();
    stepSeconds(1);
  }
  static std::string text(engine::Ref<engine::Text> t) { return t ? std::string(t->text()) : "<none>"; }
};

}  // namespace shoptest
