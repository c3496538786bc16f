/*
 * Declares the records that battle code and its display exchange over the EventBus. Those with a
 * static trigger() fill the shared record of their type and send it; the rest are bare types that
 * a sender raises by other means. Empty records only say that something happened.
 */
#pragma once
// Events of the bus: battle flow and the battle display.
// Value records; a default-constructed one has every field zero, false or empty.
#include <cstdint>
#include <string>
#include <utility>

#include "core/EventBus.h"
#include "core/EventEnums.h"
#include "core/GameTypes.h"
#include "core/SharedEvent.h"
#include "engine/core/Math.h"

namespace game {

struct OnGameInitializedEvent {};

struct OnGameplayPauseEvent {
  bool isPause{false};
};

struct OnNewRoundStart {};

struct OnWaveEndEvent {
  static void trigger() {
    EventBus::triggerEvent<OnWaveEndEvent>(sharedEvent<OnWaveEndEvent>());
  }
};

struct OnEndCountDown {
  int waveIndex{0};
  static void trigger(int waveIndex) {
    // The shared record is a reference, not a fresh object: a new field needs its own assignment
    // here, or it goes out with whatever the record held before.
    OnEndCountDown& shared = sharedEvent<OnEndCountDown>();
    shared.waveIndex = waveIndex;
    EventBus::triggerEvent<OnEndCountDown>(shared);
  }
};

struct OnBossSpawnedEvent {};

struct OnGameEnd {
  GameResult gameResult{};
};

// Carries no count, so a listener has to read the current one elsewhere.
struct OnEnemyCountUpdatedEvent {
  static void trigger() {
    EventBus::triggerEvent<OnEnemyCountUpdatedEvent>(sharedEvent<OnEnemyCountUpdatedEvent>());
  }
};

struct IngameGoldUpdatedEvent {};

struct IngameLogUpdatedEvent {};

struct IngameExpUpdatedEvent {};

struct IngameDiamondUpdatedEvent {};

struct PlayerResourceUpdatedEvent {
  static void trigger() {
    EventBus::triggerEvent<PlayerResourceUpdatedEvent>(sharedEvent<PlayerResourceUpdatedEvent>());
  }
};

struct OnIngameFateCardUpdatedEvent {};

struct OnMetaDamageRatioEvent {};

struct OnBonusAssetAddedEvent {
  // A plain pointer that the event does not own; it is null until a trigger sets it.
  WaveBonusAsset* asset{nullptr};
  static void trigger(WaveBonusAsset* asset) {
    OnBonusAssetAddedEvent& shared = sharedEvent<OnBonusAssetAddedEvent>();
    shared.asset = asset;
    EventBus::triggerEvent<OnBonusAssetAddedEvent>(shared);
  }
};

struct FlagBuffEvent {
  // Listeners may read the asset through this pointer but not change it.
  const FlagAsset* asset{nullptr};
};

struct HurtAlarmEvent {};

struct ShowingFloatTextEvent {
  FloatTextType type{};
  engine::Vector3 position{};
  std::string value{};
  static void trigger(FloatTextType type, engine::Vector3 position, std::string value) {
    ShowingFloatTextEvent& shared = sharedEvent<ShowingFloatTextEvent>();
    shared.type = type;
    shared.position = position;
    // The text was taken by value, so it can be moved into the record without a second copy.
    shared.value = std::move(value);
    EventBus::triggerEvent<ShowingFloatTextEvent>(shared);
  }
};

struct OnMainPlayerKilledEnemy {};

}  // namespace game
