#pragma once
// Events of the bus: quests, rewards and in-game purchases.
// Value records; a default-constructed one has every field zero, false or empty.
#include <cstdint>

#include "core/EventBus.h"
#include "core/EventEnums.h"
#include "core/GameTypes.h"
#include "core/SharedEvent.h"

namespace game {

struct OnQuestClaimed {};

struct OnQuestStepCounted {};

struct OnRewardPackClaim {};

struct OnProductPackageRewarded {};

struct OnPurchaseHeroEvent {
  HeroStatus* newHeroStatusPurchased{nullptr};
  static void trigger(HeroStatus* newHeroStatusPurchased) {
    OnPurchaseHeroEvent& shared = sharedEvent<OnPurchaseHeroEvent>();
    shared.newHeroStatusPurchased = newHeroStatusPurchased;
    EventBus::triggerEvent<OnPurchaseHeroEvent>(shared);
  }
};

struct OnPurchaseBonusCard {
  static void trigger() {
    EventBus::triggerEvent<OnPurchaseBonusCard>(sharedEvent<OnPurchaseBonusCard>());
  }
};

}  // namespace game
