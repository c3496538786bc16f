#pragma once
// The small timer beside a resource that refills over time: it counts down, once a second, to the
// next refill step of the resource's scheduler row, and hides itself while the resource is full
// when autoHide is set. The count runs down locally; each updateCountdownStatus (a store change,
// enabling, the app coming back) reads the schedule afresh.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class ITimedResource;
class ItemText;

class UiCountdownTimedReward : public engine::Behaviour {
 public:
  engine::Ref<ItemText> groupUi;
  bool autoHide = false;
  /// The bound resource (a process-wide store), or none.
  ITimedResource* timedResourceHelper = nullptr;

  /// Binds, then updateCountdownStatus.
  void init(ITimedResource& timedResource);
  /// Unbound: nothing. Otherwise ends a countdown in progress; below the limit shows the timer and
  /// starts counting; at the limit hides the timer when autoHide (else leaves it as it is).
  void updateCountdownStatus();

 protected:
  void onEnable() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;

 private:
  engine::Routine countdown();
};

}  // namespace game
