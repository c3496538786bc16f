#include "core/InitScript.h"

#include <exception>
#include <optional>

#include "data/BuildingProgressData.h"
#include "data/Currencies.h"
#include "data/DateTimeTracker.h"
#include "data/DungeonProgressData.h"
#include "data/GameSettings.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/OnlineTimeTracker.h"
#include "data/QuestData.h"
#include "data/RelicProgressData.h"
#include "data/RewardPackPeriod.h"
#include "data/SpellTextHelper.h"
#include "data/StageProgressData.h"
#include "data/StaminaStore.h"
#include "data/TimedRewardScheduler.h"
#include "data/UserProfile.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/StaticRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsLogger.h"
#include "platform/FirebaseHelper.h"
#include "platform/Texts.h"
#include "ui/Device.h"

namespace game {

namespace {
engine::StaticSlot<std::optional<StartupTable>> tableOverride("InitScript.startupTable");
}

StartupTable StartupTable::game() {
  StartupTable t;
  // Each store of the player data adds its call here, at its fixed place:
  //   dataStores: GameSettings, StaminaStore, RewardPackPeriod, DateTimeTracker;
  //   modules: DiamondResource, CoinResource, GoldenKeyResource, MagicRuneResource,
  //     TimeRuneResource, HeroProgressData, RelicProgressData, RedBeanResource,
  //     DungeonProgressData, QuestData, HeroEquipmentData, StageProgressData,
  //     BuildingProgressData, HammerResource, BigCoinResource;
  //   lateSteps: UserProfile::initMainUser, AdManager::startupInit, TimedRewardScheduler::lateInit,
  //     SpellTextHelper::lateInit;
  //   thirdParties: cloud storage, then analytics.
  t.dataStores.push_back(&GameSettings::init);
  t.dataStores.push_back(&StaminaStore::init);
  t.dataStores.push_back(&RewardPackPeriod::init);
  t.dataStores.push_back([] {
    DateTimeTracker::init();
    OnlineTimeTracker::instance();  // moves "today" on at midnight on every screen
  });
  t.modules.push_back([] { return &DiamondResource::instance(); });       // place 1
  t.modules.push_back([] { return &CoinResource::instance(); });          // place 2
  t.modules.push_back([] { return &GoldenKeyResource::instance(); });     // place 3
  t.modules.push_back([] { return &MagicRuneResource::instance(); });     // place 4
  t.modules.push_back([] { return &TimeRuneResource::instance(); });      // place 5
  t.modules.push_back([] { return &HeroProgressData::instance(); });      // place 6
  t.modules.push_back([] { return &RelicProgressData::instance(); });     // place 7
  t.modules.push_back([] { return &RedBeanResource::instance(); });       // place 8
  t.modules.push_back([] { return &DungeonProgressData::instance(); });   // place 9
  t.modules.push_back([] { return &QuestData::instance(); });             // place 10
  t.modules.push_back([] { return &HeroEquipmentData::instance(); });     // place 11
  t.modules.push_back([] { return &StageProgressData::instance(); });     // place 12
  t.modules.push_back([] { return &BuildingProgressData::instance(); });  // place 13
  t.modules.push_back([] { return &HammerResource::instance(); });        // place 14
  t.modules.push_back([] { return &BigCoinResource::instance(); });       // place 15
  t.lateSteps.push_back(&UserProfile::initMainUser);
  t.lateSteps.push_back([] {
    if (AdManager* ads = AdManager::instance()) ads->startupInit();
  });
  t.lateSteps.push_back(&TimedRewardScheduler::lateInit);
  t.lateSteps.push_back(SpellTextHelper::lateInit);  // 4th, after the timed-reward scheduler
  t.thirdParties.emplace_back("cloudStorageInitialize", &FirebaseHelper::init);
  t.thirdParties.emplace_back(std::string(Texts::analyticsStartName), &AnalyticsLogger::initialize);
  return t;
}

void InitScript::overrideStartupTable(StartupTable table) { tableOverride.get() = std::move(table); }

InitScript::InitScript() {
  isPersistence = true;
  table_ = tableOverride.get() ? *tableOverride.get() : StartupTable::game();
  for (auto& module : table_.modules) startupModules_.push_back(module());
}

void InitScript::initOnce() {
  SingletonBehaviour::initOnce();
  testing.init();
  engineSettingsInitialize();
  dataInitialize();
  startRoutine(thirdPartiesInitialize());
}

void InitScript::engineSettingsInitialize() {
  engine::Application::setTargetFrameRate(120);
  engine::Input::setMultiTouchEnabled(false);
  engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
  engine::tween::init(engine::tween::Settings{});
  engine::tween::init(engine::tween::Settings{1000, 200});
  Device::setScreenOrientation(Device::designOrientation());
  // The engine's log is always on; nothing to switch.
}

void InitScript::dataInitialize() {
  // A failing store or module ends start-up here, as it would on the device: nothing below runs.
  for (auto& store : table_.dataStores) store();
  for (IStartupModule* m : startupModules_)
    if (m) m->init();
  startRoutine(specificInitializeDelayed());
}

engine::Routine InitScript::specificInitializeDelayed() {
  co_await engine::nextFrame();
  for (auto& step : table_.lateSteps) step();
  for (IStartupModule* m : startupModules_)
    if (m) m->lateInit();
  co_await engine::nextFrame();
  isInitializationComplete_ = true;
  // A callback may queue another: it runs at once (start-up is complete), nested in this loop.
  // One that throws is logged; the ones after it still run.
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(pendingCallbacks_);
  for (auto& cb : callbacks)
    if (cb) engine::detail::guardCall("start-up callback", this, [&] { cb(); });
}

engine::Routine InitScript::thirdPartiesInitialize() {
  for (auto& [name, start] : table_.thirdParties) {
    co_await engine::nextFrame();
    try {
      start();
    } catch (const std::exception& e) {
      engine::log::exception("start of " + name + " failed: " + e.what());
    } catch (...) {
      engine::log::exception("start of " + name + " failed");
    }
  }
}

void InitScript::waitForInitializationComplete(std::function<void()> callback) {
  if (isInitializationComplete_) {
    if (callback) callback();
    return;
  }
  pendingCallbacks_.push_back(std::move(callback));
}

}  // namespace game
