#pragma once
// Values that matter only while the app runs, above all the result of the last battle.
#include "core/EventEnums.h"
#include "engine/core/Object.h"

namespace game {

class SessionRecorder : public engine::Behaviour {
 public:
  /// The first SessionRecorder created (later ones leave it alone); none once it is destroyed.
  static SessionRecorder* instance();

  GameResult lastGameResult() const { return lastGameResult_; }
  int completedGameCount() const { return completedGameCount_; }
  int goHomeScreenCount() const { return goHomeScreenCount_; }
  int lastPlayLevel() const { return lastPlayLevel_; }
  PlayMode lastSelectedPlayMode() const { return lastSelectedPlayMode_; }
  float startTimeEnterMode() const { return startTimeEnterMode_; }
  int preserveGold() const { return preserveGold_; }
  int preserveSilentKey() const { return preserveSilentKey_; }
  float savedTimeScale() const { return savedTimeScale_; }

  void setLastGameResult(GameResult r) { lastGameResult_ = r; }
  void onCompletedGame() { ++completedGameCount_; }
  void onGoHomeScreen() { ++goHomeScreenCount_; }
  void setLastPlayLevel(int level) { lastPlayLevel_ = level; }
  void setPreserveGold(int value) { preserveGold_ = value; }
  void setPreserveSilentKey(int value) { preserveSilentKey_ = value; }
  /// Remembers the engine's time scale (the one last set, even if it applies from the next frame)
  /// and sets a new one.
  void saveTimeScaleNSetNewOne(float newTimeScale);
  void restoreSavedTimeScale();

 protected:
  void awake() override;

 private:
  GameResult lastGameResult_ = GameResult::None;
  int completedGameCount_ = 0;
  int goHomeScreenCount_ = 0;
  int lastPlayLevel_ = 0;
  PlayMode lastSelectedPlayMode_ = PlayMode::None;
  float startTimeEnterMode_ = 0;
  int preserveGold_ = 0;
  int preserveSilentKey_ = 0;
  float savedTimeScale_ = 0;
};

}  // namespace game
