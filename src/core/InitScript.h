#pragma once
// The start-up singleton. Placed in the first scene and kept across scene loads: it applies the
// engine settings, initialises the player-data stores in a fixed order, runs their late set-up one
// frame later, and one frame after that marks start-up complete and runs the waiting callbacks.
// Work that must outlive the object that asked for it is hosted here.
#include <functional>
#include <string>
#include <vector>

#include "core/IStartupModule.h"
#include "core/SingletonBehaviour.h"
#include "core/Testing.h"
#include "engine/core/Routine.h"

namespace game {

/// Every call of the start-up sequence, in order. The defaults are the game's table; tests may put
/// their own in its place before InitScript is created.
struct StartupTable {
  /// The four data stores set up before the modules (settings, stamina, reward periods, dates).
  std::vector<std::function<void()>> dataStores;
  /// The fifteen start-up modules, each fetched through its singleton instance.
  std::vector<std::function<IStartupModule*()>> modules;
  /// Late steps run before the modules' lateInit (main user, ad start, timed rewards, spell texts).
  std::vector<std::function<void()>> lateSteps;
  /// The outside services, started one frame apart, each guarded (cloud storage, then analytics).
  std::vector<std::pair<std::string, std::function<void()>>> thirdParties;

  static StartupTable game();
};

class InitScript : public SingletonBehaviour<InitScript> {
 public:
  InitScript();

  /// Runs callback now when start-up is complete, else queues it (a missing one is queued and
  /// skipped).
  void waitForInitializationComplete(std::function<void()> callback);
  bool isInitializationComplete() const { return isInitializationComplete_; }
  const std::vector<IStartupModule*>& startupModules() const { return startupModules_; }

  /// The developer switches (scene data).
  Testing testing;

  /// Replaces the start-up table used by the next InitScript created (tests).
  static void overrideStartupTable(StartupTable table);

 protected:
  void initOnce() override;

 private:
  void engineSettingsInitialize();
  void dataInitialize();
  engine::Routine specificInitializeDelayed();
  engine::Routine thirdPartiesInitialize();

  StartupTable table_;
  bool isInitializationComplete_ = false;
  std::vector<std::function<void()>> pendingCallbacks_;
  std::vector<IStartupModule*> startupModules_;
};

}  // namespace game
