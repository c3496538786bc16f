/*
 * Each struct's type is the event kind on the bus. The ones with a static trigger fetch an
 * instance by reference through sharedEvent, write any payload into it and pass it to
 * EventBus::triggerEvent. The others have no trigger of their own and serve as bare signals or
 * small data records.
 */
#pragma once
// Events of the bus: lobby: heroes, relics, stages and buildings.
// Value records; a default-constructed one has every field zero, false or empty.
#include <cstdint>

#include "core/EventBus.h"
#include "core/EventEnums.h"
#include "core/GameTypes.h"
#include "core/SharedEvent.h"

namespace game {

struct LobbyPageChangedEvent {
  int toIndex{0};
};

struct PageViewChangedEvent {
  int pageIndex{0};
};

struct CurrentHeroChangedEvent {};

struct OnHeroDataChanged {
  HeroAsset* heroAsset{nullptr};
  static void trigger(HeroAsset* heroAsset) {
    OnHeroDataChanged& shared = sharedEvent<OnHeroDataChanged>();
    // Written on every call before the send, so a null argument also replaces whatever the
    // instance held from an earlier trigger.
    shared.heroAsset = heroAsset;
    EventBus::triggerEvent<OnHeroDataChanged>(shared);
  }
};

struct OnSelectedHeroSkin {
  HeroAsset* heroAsset{nullptr};
  static void trigger(HeroAsset* heroAsset) {
    OnSelectedHeroSkin& shared = sharedEvent<OnSelectedHeroSkin>();
    shared.heroAsset = heroAsset;
    EventBus::triggerEvent<OnSelectedHeroSkin>(shared);
  }
};

struct OnHeroReplacedEvent {
  int indexInFormation{0};
};

struct OnFormationIdChangedEvent {};

struct OnSelectCharacterEvent {};

struct OnUnlockNewHero {};

struct OnSelectTalentToUpgrade {};

struct OnRelicDataChanged {
  // Const, so handlers can read the relic through this event but not change it; the hero events
  // hand out a mutable pointer.
  const RelicAsset* relicAsset{nullptr};
  static void trigger(const RelicAsset* relicAsset) {
    OnRelicDataChanged& shared = sharedEvent<OnRelicDataChanged>();
    shared.relicAsset = relicAsset;
    EventBus::triggerEvent<OnRelicDataChanged>(shared);
  }
};

struct OnSelectingItemChanged {
  static void trigger() {
    // There is no payload to fill in, so the instance goes to the bus as it is.
    EventBus::triggerEvent<OnSelectingItemChanged>(sharedEvent<OnSelectingItemChanged>());
  }
};

struct OnStageSelected {};

struct SelectingStageChangedEvent {};

struct OnEquippedBuilding {
  static void trigger() {
    EventBus::triggerEvent<OnEquippedBuilding>(sharedEvent<OnEquippedBuilding>());
  }
};

struct OnUpdateHammer {
  static void trigger() {
    EventBus::triggerEvent<OnUpdateHammer>(sharedEvent<OnUpdateHammer>());
  }
};

struct OnEquipmentAddedEvent {};

struct OnSpellUpdatedEvent {
  SpellUpdateType updatedType{};
  SpellItemKind spellId{};
};

}  // namespace game
