/*
 * Delays the completion callback of each drop by flightTime. The drop and relic methods ignore
 * their positions and all end in fly, so they share the same timing.
 */
#include "battle/hud/MetaDroppingRes.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "ui/ItemFlyTransition.h"

namespace game {

void MetaDroppingRes::fly(Callback onComplete) {
  // The callback is moved into the lambda because it must outlive this call.
  engine::tween::delayedCall(flightTime, [done = std::move(onComplete)] {
    // An empty callback is allowed and skipped.
    if (done) done();
  }).setLink(object());
}

void MetaDroppingRes::dropGold(engine::Vector3, Callback onComplete) { fly(std::move(onComplete)); }
void MetaDroppingRes::dropLog(engine::Vector3, Callback onComplete) { fly(std::move(onComplete)); }
void MetaDroppingRes::dropExp(engine::Vector3, Callback onComplete) { fly(std::move(onComplete)); }
void MetaDroppingRes::dropDiamond(engine::Vector3, Callback onComplete) { fly(std::move(onComplete)); }

void MetaDroppingRes::collectHiddenRelic(engine::Ref<ItemRelicTransition>, engine::Vector3, Callback onComplete) {
  fly(std::move(onComplete));
}

}  // namespace game
