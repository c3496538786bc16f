#pragma once
// The lobby's concrete popup entrances: each decides from saved progress whether its button shows
// and whether its dot is on. MetaLuckySpin and MetaTreasureHammer sit on their notification node's
// own object; the others register with the node on their button.
#include "core/IEventListener.h"
#include "core/QuestEvents.h"
#include "engine/core/Routine.h"
#include "lobby/PopupTravel.h"
#include "meta/MetaPopupEntrance.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/PopupLuckySpin.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupOnlineReward.h"
#include "meta/PopupQuest.h"
#include "meta/PopupRewardPack.h"

namespace game {

class MetaDailyReward : public MetaPopupEntranceNotificable<PopupDailyReward> {
 public:
  bool hasNotification() const override;

 protected:
  bool isEntranceAvailable() override;
};

class MetaOnlineReward : public MetaPopupEntranceNotificable<PopupOnlineReward> {
 public:
  bool hasNotification() const override;

 protected:
  bool isEntranceAvailable() override;
};

class MetaPatrolReward : public MetaPopupEntranceNotificable<PopupOfflineReward> {
 public:
  bool hasNotification() const override;

 protected:
  bool isEntranceAvailable() override;
};

/// Counts claimable quest rewards: ready quests of every cycle plus today's reachable, unclaimed
/// star milestones.
class MetaQuest : public MetaPopupEntranceNotificable<PopupQuest>, public IEventListener<OnQuestStepCounted> {
 public:
  /// Optional shine beside the button, on while something is claimable.
  engine::Ref<engine::SceneObject> fxShine;
  int claimableCount = 0;

  bool hasNotification() const override { return claimableCount > 0; }
  /// Recounts only; visibility is decided at start.
  void refreshNotification() override;
  void countClaimable();
  void onEvent(OnQuestStepCounted) override { countClaimable(); }

 protected:
  void init() override;
  bool isEntranceAvailable() override;
  void onPopupClosed() override { countClaimable(); }
  void onEnable() override;
  void onDisable() override;
};

/// The daily reward pack: its dot is always on; besides the tree refresh, a 1 s routine shows the
/// button while today's online time is under six hours and the pack is unclaimed. The routine runs
/// while its holder is active, so the holder stays on an object that is never hidden.
class MetaRewardPack : public MetaPopupEntranceNotificable<PopupRewardPack> {
 public:
  static constexpr float onlineLimitSeconds = 21600.f;

  bool hasNotification() const override { return true; }

 protected:
  void init() override;
  bool isEntranceAvailable() override;

 private:
  engine::Routine coroutineEnableEntrance();
};

/// An entrance that is itself the holder of the notification node it sits on: a refresh only
/// traces its state, and its dot is what hasNotification says.
template <class T>
class MetaPopupEntranceOwnDot : public MetaPopupEntrance<T>, public INotificationHolder {
 public:
  void refreshNotification() override { this->traceState(); }
  bool isNotificationEnabled() const override { return true; }

 protected:
  bool dotForTrace() const override { return hasNotification(); }
};

class MetaLuckySpin : public MetaPopupEntranceOwnDot<PopupLuckySpin> {
 public:
  bool hasNotification() const override;
};

/// Dotted only while the free claim of the day is open (count 2; the ad step alone is count 1).
class MetaTreasureHammer : public MetaPopupEntranceOwnDot<PopupDailyTreasureHammer> {
 public:
  bool hasNotification() const override;
};

}  // namespace game
