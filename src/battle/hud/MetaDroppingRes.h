#pragma once
// MetaDroppingRes: the battle screen's drop and collect flights. Each operation shows a gain flying
// from where it was made to where it goes and calls onComplete (may be empty) when it arrives;
// callers credit the gain there. Until the flights and their items exist, every flight is a plain
// wait of flightTime seconds of engine time, ending with the holder's object.
#include <functional>

#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class ItemRelicTransition;

class MetaDroppingRes : public SingletonBehaviour<MetaDroppingRes> {
 public:
  using Callback = std::function<void()>;
  static constexpr float flightTime = 0.5f;

  void dropGold(engine::Vector3 pos, Callback onComplete);
  void dropLog(engine::Vector3 pos, Callback onComplete);
  void dropExp(engine::Vector3 pos, Callback onComplete);
  void dropDiamond(engine::Vector3 pos, Callback onComplete);
  /// The relic's flight item, held weakly: a flight whose item is gone still arrives.
  void collectHiddenRelic(engine::Ref<ItemRelicTransition> item, engine::Vector3 pos, Callback onComplete);

 private:
  void fly(Callback onComplete);
};

}  // namespace game
