#pragma once
// The battle screen's alerts: MetaFightHurt flashes the red hit marker when the home or the hero
// is hurt (a hit during a flash queues an extension that plays when the flash ends), MetaHomeAlert
// shows an arrow at the screen edge while the home is out of view, and MetaIngameToast raises the
// short boss message. The flash runs on engine time, so it also plays while the battle is paused.
#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class MetaFightHurt : public SingletonBehaviour<MetaFightHurt>, public IEventListener<HurtAlarmEvent> {
 public:
  static constexpr float halfPeriod = 0.4f;
  static constexpr int flashHalfPeriods = 6;

  engine::Ref<engine::Image> hitMarker;

  void alarm();
  void onEvent(HurtAlarmEvent) override { alarm(); }
  bool running() const { return running_; }
  int pendingHalfPeriods() const { return pending_; }
  /// The half-periods a hit queues when it comes at `now` into a flash due to end at endTime.
  static int extensionFor(double now, double endTime);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void startFlash(int halfPeriods);
  bool running_ = false;
  int pending_ = 0;
  double endTime_ = 0;
};

class MetaHomeAlert : public engine::Behaviour {
 public:
  static constexpr float edgeInset = 50;
  /// Anchored at the screen centre.
  engine::Ref<engine::RectTransform> iconAlertHome;

 protected:
  void update() override;
};

class MetaIngameToast : public engine::Behaviour, public IEventListener<OnNewRoundStart>,
                        public IEventListener<OnBossSpawnedEvent> {
 public:
  void onEvent(OnNewRoundStart) override {}
  void onEvent(OnBossSpawnedEvent) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
