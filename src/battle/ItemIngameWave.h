#pragma once
// ItemIngameWave: one round's marker on the wave bar: its number (or the boss look on a boss
// round), and a lit mark shown once the round has started.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ItemNode;
struct RoundInfo;

class ItemIngameWave : public engine::Behaviour {
 public:
  /// Shown once the marker's round has started.
  engine::Ref<engine::SceneObject> markerSpawned;
  /// The round number, on a normal round.
  engine::Ref<engine::Text> textWave;
  /// Positive: the normal look; negative: the boss look.
  engine::Ref<ItemNode> nodeNormalBoss;
  /// The marker's round index.
  int waveIndex = 0;

  void setData(int waveIndex, const RoundInfo& roundInfo);

  /// The marker's template: a normal look holding the number, a boss look and the lit mark.
  static void buildTemplate(engine::SceneObject& root);
};

}  // namespace game
