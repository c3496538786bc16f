#pragma once
// The battle core's objects of a battle scene, added in one place: the controller, the main
// player and the in-battle popup queue. A battle scene adds them after its holder and map data;
// the developer switches of the controller may be set before the first frame.
namespace game {

class BattleController;
class MetaPopupQueueIngame;
class PlayerMain;

struct BattleCoreObjects {
  BattleController& controller;
  PlayerMain& player;
  MetaPopupQueueIngame& queue;
};

BattleCoreObjects addBattleCoreObjects();

}  // namespace game
