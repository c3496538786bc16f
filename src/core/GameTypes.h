#pragma once
// Forward declarations of records that events carry from other parts of the game. Events hold
// them without owning them: scene objects through engine::Ref, assets and plain records through a
// pointer.
namespace game {

// Battle units and map (scene components).
class Enemy;
class Hero;
class MapTree;
class BotAttackEnemy;

// Battle ledger and records.
class Player;
class HeroStatus;

// Configuration assets.
class HeroAsset;
class RelicAsset;
class WaveBonusAsset;
class FlagAsset;

}  // namespace game
