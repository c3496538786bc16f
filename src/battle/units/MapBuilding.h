#pragma once
// MapBuilding: a building slot on the battle map, paid for with the battle's logs. A locked slot
// needs a one-time unlock through the building purchase popup; an unlocked one is built while the
// hero stands in it and pours logs in (the hero's own step), and completes when the poured logs
// reach the cost exactly. A fallen building is cleared and its slot re-arms 0.3 s of battle time
// later. The fort, bonfire, gold mine, wall ring and barracks replace the completion step.
//
// The object carries a TriggerBody2D; the slot's collider is a child tagged as a building slot,
// which also takes the tap (a MouseDownUpListener) that offers the unlock.
#include "battle/units/BaseBuilding.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class WorldText;
}  // namespace engine

namespace game {

class BuildingProgressBar;
class MouseDownUpListener;
class Popup;

class MapBuilding : public BaseBuilding {
 public:
  static constexpr float unlockPopupDelay = 0.5f;
  static constexpr float resetDelay = 0.3f;

  // ---- Template ---------------------------------------------------------------------------------
  engine::Ref<engine::WorldText> textLogValue;
  engine::Ref<engine::WorldText> textBuildingName;
  /// Shown exactly while the slot is locked; may be absent.
  engine::Ref<engine::SceneObject> markerLocked;
  /// The construction site, shown while the building does not stand.
  engine::Ref<engine::SceneObject> groupConsuming;
  engine::Ref<BuildingProgressBar> buildingProgressBar;
  /// Invites a tap; may be absent.
  engine::Ref<engine::SceneObject> markerTapToUnlock;
  /// The slot collider's tap source; the tap is wired when the building first enables.
  engine::Ref<MouseDownUpListener> tapListener;

  // ---- Construction -----------------------------------------------------------------------------
  /// Logs poured in so far.
  float logProgress = 0;
  /// While locked, the unlock cost; once unlocked, the construction cost.
  float requireLogCount = 0;

  /// The base's set-up, then the cost from the saved unlock price or the asset; tap marker hidden,
  /// texts redrawn.
  void setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) override;
  /// Locked: the cost as a plain number. Unlocked: the name, "poured/cost", the bar, then the
  /// completion step.
  void updateUI(bool isLock) override;
  /// Pours log in (the hero's transfer), then redraws.
  void build(float log);
  /// The confirm of the purchase popup: pays the unlock cost (even past the logs held), takes the
  /// construction cost, redraws and saves the slot as unlocked at once.
  virtual void unlockedBuilding();
  /// Completion: at exactly poured / cost = 1, Built.
  virtual void actionOnComsuming();
  /// Full hit points again and the texts redrawn.
  virtual void resetBuildingUi();
  void setBuildingState(BuildingState state);
  /// The building's model cleared, the site shown, and the re-arm 0.3 s of battle time later.
  void destroy() override;
  /// The base's step, then the home-damage discount.
  void onEverySecond() override;
  /// Opens the purchase popup for this slot.
  engine::Ref<Popup> showUnlockPopup();

  float buildingProgress() const { return requireLogCount != 0 ? logProgress / requireLogCount : 0.f; }
  bool isExists() const { return isExists_; }
  /// The hero clears it when it takes the slot.
  void setIsExists(bool exists) { isExists_ = exists; }
  bool hasBlockedByTree() const { return treeBlockCount_ > 0; }
  int treeBlockCount() const { return treeBlockCount_; }
  /// An unlock prompt is waiting for its 0.5 s.
  bool isUnlockPromptPending() const { return unlockPopupRoutine_.running(); }

 protected:
  void onEnable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  /// Whether the slot's logs are complete (poured / cost exactly 1).
  bool isComplete() const { return buildingProgress() == 1; }

 private:
  engine::Routine delayShowPopup();
  void onTap();
  void stopUnlockPrompt();
  void wireTap();
  void applyHomeDamageDiscount();
  bool logsCoverCost() const;
  void traceState() const;

  engine::RoutineHandle unlockPopupRoutine_;
  int treeBlockCount_ = 0;
  bool isExists_ = false;
  bool tapWired_ = false;
  bool pressed_ = false;
};

}  // namespace game
