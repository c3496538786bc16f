#pragma once
// Events of the bus: app, settings, sound and ads.
// Value records; a default-constructed one has every field zero, false or empty.
#include <cstdint>

#include "core/EventBus.h"
#include "core/EventEnums.h"
#include "core/GameTypes.h"
#include "core/SharedEvent.h"

namespace game {

struct AdActionEvent {
  enum class AdAction : std::int32_t { Show = 0, Hide = 1 };
  AdAction adAction{};
  AdFormat adFormat{};
  static void trigger(AdAction adAction, AdFormat adFormat) {
    AdActionEvent& shared = sharedEvent<AdActionEvent>();
    shared.adAction = adAction;
    shared.adFormat = adFormat;
    EventBus::triggerEvent<AdActionEvent>(shared);
  }
};

struct UpdateMusicVolumeEvent {};

struct UpdateSoundFxVolumeEvent {};

struct ScreenOrientationChangedEvent {
  int screenOrientation{0};
};

struct OnTimeScaleChangedEvent {};

struct StaminaUpdatedEvent {};

struct RaidTicketUpdatedEvent {};

struct OnPlayerHeartUpdatedEvent {};

struct OnUserDataUpdated {};

struct CheckNotificationEvent {
  static void trigger() {
    EventBus::triggerEvent<CheckNotificationEvent>(sharedEvent<CheckNotificationEvent>());
  }
};

struct EarlyLoadEndEvent {};

struct IngameTutorialEvent {
  TutorialAction action{};
};

}  // namespace game
