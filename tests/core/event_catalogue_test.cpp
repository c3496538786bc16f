/*
 * Checks the game's event records first as a set, at compile time, and then in use on the bus.
 * Type lists feed fold expressions whose results are fixed by static_assert, so a changed count or
 * an event that cannot be copied stops the build. The run-time tests look at default values, at
 * the arguments that the static trigger functions pass on, and at delivery by exact type. Heard
 * collects copies of what arrives, in the order raised.
 */
#include <string>
#include <type_traits>
#include <vector>

#include "core/EventListenerExtensions.h"
#include "core/Events.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;

// Satisfied when T has a member called trigger whose address can be taken; its parameters are not
// examined.
template <class T>
concept HasTrigger = requires { &T::trigger; };

// Holds no data. An empty value such as AllEvents{} lets the function templates below deduce the
// whole pack from their argument.
template <class... T>
struct TypeList {};
using AllEvents =
    TypeList<AdActionEvent, UpdateMusicVolumeEvent, UpdateSoundFxVolumeEvent, ScreenOrientationChangedEvent,
             OnTimeScaleChangedEvent, StaminaUpdatedEvent, RaidTicketUpdatedEvent, OnPlayerHeartUpdatedEvent,
             OnUserDataUpdated, CheckNotificationEvent, EarlyLoadEndEvent, IngameTutorialEvent, OnGameInitializedEvent,
             OnGameplayPauseEvent, OnNewRoundStart, OnWaveEndEvent, OnEndCountDown, OnBossSpawnedEvent, OnGameEnd,
             OnEnemyCountUpdatedEvent, IngameGoldUpdatedEvent, IngameLogUpdatedEvent, IngameExpUpdatedEvent,
             IngameDiamondUpdatedEvent, PlayerResourceUpdatedEvent, OnIngameFateCardUpdatedEvent,
             OnMetaDamageRatioEvent, OnBonusAssetAddedEvent, FlagBuffEvent, HurtAlarmEvent, ShowingFloatTextEvent,
             OnMainPlayerKilledEnemy, SpawnEnemy, OnEnemyDieEvent, OnEnemyMoveToTarget, OnEnemyAttack, SpawnBotAttack,
             OnBotDie, OnTreeDestroy, OnHeroDieEvent, OnPlayerDie, OnPlayerSpawnedEvent, OnPlayerRollDice,
             RollDiceComplete, LobbyPageChangedEvent, PageViewChangedEvent, CurrentHeroChangedEvent, OnHeroDataChanged,
             OnSelectedHeroSkin, OnHeroReplacedEvent, OnFormationIdChangedEvent, OnSelectCharacterEvent,
             OnUnlockNewHero, OnSelectTalentToUpgrade, OnRelicDataChanged, OnSelectingItemChanged, OnStageSelected,
             SelectingStageChangedEvent, OnEquippedBuilding, OnUpdateHammer, OnEquipmentAddedEvent, OnSpellUpdatedEvent,
             OnQuestClaimed, OnQuestStepCounted, OnRewardPackClaim, OnProductPackageRewarded, OnPurchaseHeroEvent,
             OnPurchaseBonusCard>;
using TriggeredEvents =
    TypeList<AdActionEvent, CheckNotificationEvent, OnWaveEndEvent, OnEndCountDown, OnEnemyCountUpdatedEvent,
             PlayerResourceUpdatedEvent, OnBonusAssetAddedEvent, ShowingFloatTextEvent, SpawnEnemy, OnEnemyDieEvent,
             OnEnemyMoveToTarget, OnEnemyAttack, SpawnBotAttack, OnBotDie, OnTreeDestroy, OnHeroDieEvent, OnPlayerDie,
             OnPlayerSpawnedEvent, OnPlayerRollDice, RollDiceComplete, OnHeroDataChanged, OnSelectedHeroSkin,
             OnRelicDataChanged, OnSelectingItemChanged, OnEquippedBuilding, OnUpdateHammer, OnPurchaseHeroEvent,
             OnPurchaseBonusCard>;

template <class... T>
constexpr int count(TypeList<T...>) {
  return sizeof...(T);
}
// The leading 0 gives the sum a start value: a fold over + without one does not compile for an
// empty list.
template <class... T>
constexpr int countWithTrigger(TypeList<T...>) {
  return (0 + ... + (HasTrigger<T> ? 1 : 0));
}
// Default construction serves the Event{} form, and copying serves onEvent, which takes its event
// by value. An empty list gives true.
template <class... T>
constexpr bool allValueRecords(TypeList<T...>) {
  return (... && (std::is_default_constructible_v<T> && std::is_copy_constructible_v<T> &&
                  std::is_copy_assignable_v<T>));
}
// A new event has to be entered in AllEvents by hand and this number raised with it.
static_assert(count(AllEvents{}) == 68);
static_assert(countWithTrigger(AllEvents{}) == 28);
// TriggeredEvents has 28 distinct entries, all of them also in AllEvents. With the line above,
// this proves that these have a trigger and the other 40 do not. An event that gains a trigger
// must join this list, and both numbers must rise.
static_assert(countWithTrigger(TriggeredEvents{}) == 28);
static_assert(allValueRecords(AllEvents{}));

// Stores events by value, so they can be inspected after the raise is over.
template <class T>
struct Heard : IEventListener<T> {
  void onEvent(T e) override { events.push_back(e); }
  std::vector<T> events;
};

using Catalogue = engine::testing::Fixture;

TEST_F(Catalogue, DefaultEventsAreEmpty) {
  // Declared without braces, so nothing is zeroed on the way: the values checked below must come
  // from the record's own initialisers.
  ShowingFloatTextEvent f;
  EXPECT_EQ(f.type, FloatTextType::NormalDamage);
  EXPECT_EQ(f.position.x, 0.f);
  EXPECT_TRUE(f.value.empty());
  EXPECT_FALSE(OnEnemyDieEvent{}.enemy);
  EXPECT_EQ(OnPlayerDie{}.player, nullptr);
  EXPECT_FALSE(OnGameplayPauseEvent{}.isPause);
  EXPECT_EQ(AdActionEvent{}.adAction, AdActionEvent::AdAction::Show);
  EXPECT_EQ(OnGameEnd{}.gameResult, GameResult::None);
}

TEST_F(Catalogue, TriggerRaisesExactlyTheArgumentsGiven) {
  Heard<ShowingFloatTextEvent> text;
  Heard<AdActionEvent> ad;
  startEventListener<ShowingFloatTextEvent>(text);
  startEventListener<AdActionEvent>(ad);
  ShowingFloatTextEvent::trigger(FloatTextType::CritDamage, {1, 2, 3}, "120");
  // A second raise with different arguments, checked at index 1, shows that nothing of the first
  // one sticks. The size check before it must be an ASSERT, since indexing a shorter vector would
  // be undefined.
  ShowingFloatTextEvent::trigger(FloatTextType::Heal, {4, 5, 6}, "7");
  AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
  AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
  ASSERT_EQ(text.events.size(), 2u);
  EXPECT_EQ(text.events[1].type, FloatTextType::Heal);
  EXPECT_EQ(text.events[1].position.z, 6.f);
  EXPECT_EQ(text.events[1].value, "7");
  ASSERT_EQ(ad.events.size(), 2u);
  EXPECT_EQ(ad.events[1].adAction, AdActionEvent::AdAction::Show);
  EXPECT_EQ(ad.events[1].adFormat, AdFormat::Rewarded);
  stopEventListener<ShowingFloatTextEvent>(text);
  stopEventListener<AdActionEvent>(ad);
}

// Two hero items that each refresh only for their own hero, beside a list that always refreshes.
TEST_F(Catalogue, HeroDataChangesReachTheirOwnItemsAndEveryUnfilteredListener) {
  // Two elements of one array have different addresses, which is all the comparison in Item needs.
  int tokens[2] = {};
  HeroAsset* heroA = reinterpret_cast<HeroAsset*>(&tokens[0]);  // identities only, never read
  HeroAsset* heroB = reinterpret_cast<HeroAsset*>(&tokens[1]);
  struct Item : IEventListener<OnHeroDataChanged> {
    // Null until assigned, so an item without a hero would count an event whose heroAsset is null.
    HeroAsset* mine = nullptr;
    int refreshes = 0;
    // The comparison adds 1 for its own hero and 0 for another. The bus still calls the item; the
    // filtering happens here.
    void onEvent(OnHeroDataChanged e) override { refreshes += e.heroAsset == mine; }
  };
  struct AnyHero : IEventListener<OnHeroDataChanged> {
    int refreshes = 0;
    void onEvent(OnHeroDataChanged) override { ++refreshes; }
  };
  Item a, b;
  a.mine = heroA;
  b.mine = heroB;
  AnyHero any;
  startEventListener<OnHeroDataChanged>(a);
  // Subscribed between the two items, so the event has to pass a to reach it and go on to b.
  startEventListener<OnHeroDataChanged>(any);
  startEventListener<OnHeroDataChanged>(b);
  // Raised for heroA alone: a and any rise to 1, while b is called but stays at 0.
  OnHeroDataChanged::trigger(heroA);
  EXPECT_EQ(a.refreshes, 1);
  EXPECT_EQ(b.refreshes, 0);
  EXPECT_EQ(any.refreshes, 1);
  stopEventListener<OnHeroDataChanged>(a);
  stopEventListener<OnHeroDataChanged>(any);
  stopEventListener<OnHeroDataChanged>(b);
}

TEST_F(Catalogue, TypesWithAlikeFieldsNeverReachEachOther) {
  Heard<LobbyPageChangedEvent> lobby;
  startEventListener<LobbyPageChangedEvent>(lobby);
  // Both records can be built from a single index, but delivery goes by type, not by layout. If
  // this one leaked through, the list would hold two events instead of one.
  EventBus::triggerEvent(PageViewChangedEvent{3});
  EventBus::triggerEvent(LobbyPageChangedEvent{3});
  ASSERT_EQ(lobby.events.size(), 1u);
  EXPECT_EQ(lobby.events[0].toIndex, 3);
  stopEventListener<LobbyPageChangedEvent>(lobby);
}

}  // namespace
