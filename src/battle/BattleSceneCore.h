#pragma once
// The battle core's objects of a battle scene, added in one place: the controller, the main
// player, the wave bar (on the battle screen's canvas; its countdown is the controller's too), the
// buried-hand spawner and the in-battle popup queue. A battle scene adds them after its holder and
// map data; the developer switches of the controller may be set before the first frame.
namespace engine {
class Transform;
}

namespace game {

class BattleController;
class MetaSpawningZombieHand;
class MetaWaveProgress;
class MetaPopupQueueIngame;
class PlayerMain;

struct BattleCoreObjects {
  BattleController& controller;
  PlayerMain& player;
  MetaWaveProgress& waveBar;
  MetaSpawningZombieHand& handSpawner;
  MetaPopupQueueIngame& queue;
};

BattleCoreObjects addBattleCoreObjects(engine::Transform& battleScreen);

}  // namespace game
