#pragma once

namespace game {

/// Two-phase set-up of a player-data module: init at start-up, lateInit one frame later.
class IStartupModule {
 public:
  virtual ~IStartupModule() = default;
  virtual void init() = 0;
  virtual void lateInit() = 0;
};

}  // namespace game
