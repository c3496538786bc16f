#pragma once
// BattleController: the controller of the battle scene, reachable as BattleController::instance.
// It starts the stage in a fixed order, runs the battle clock (a routine: it stands still while
// the battle is paused and runs at the session's game-speed factor) with the per-frame callbacks of
// everything that lives on it, offers waits on that clock, keeps the pause by named holders, spawns
// enemies from one pool per enemy id, places the weapon pickups near the hero, ends the battle
// once and runs the second chance after a fall.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/FrameCallbackList.h"
#include "core/EventEnums.h"
#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace game {

class BotAttackEnemy;
class Enemy;
class ObjectPooler;
class PlayerMain;
class StageAsset;
class StageMap;
class UiBossSpawnTime;
struct RoundInfo;

/// Who holds the battle paused. The battle is paused while any holder is set; each holder is a
/// flag that only its own resume clears, and End, set when the battle is over, is never cleared.
enum class PauseHolder : std::uint8_t { Queue = 0, Settings = 1, Quiz = 2, Revive = 3, Tutorial = 4, End = 5 };

class BattleController : public engine::Behaviour, public IEventListener<SpawnBotAttack> {
 public:
  /// A routine waits on it while the battle is paused (no allocation per wait).
  class PauseWait final : public engine::CustomWait {
   public:
    explicit PauseWait(const BattleController& controller) : controller_(controller) {}
    bool keepWaiting() override;

   private:
    const BattleController& controller_;
  };

  /// co_await controller.wait(s): notes time + s when the routine begins to wait and lets it go on
  /// in the first frame in which the battle clock is past that.
  class ClockWait final : public engine::CustomWait {
   public:
    ClockWait(engine::Ref<BattleController> controller, float seconds) : controller_(std::move(controller)), seconds_(seconds) {}
    bool keepWaiting() override;
    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h);
    void await_resume() const noexcept {}

   private:
    engine::Ref<BattleController> controller_;
    float seconds_;
    float target_ = 0;
  };

  /// The controller of the running battle; null outside a battle.
  static BattleController* instance();

  // ---- Battle clock -----------------------------------------------------------------------------
  /// The per-frame callbacks, run by the clock after each step, in registration order.
  FrameCallbackList onGameFrame;
  /// Battle-clock seconds; 0 until the clock runs.
  float time = 0;
  /// This frame's battle-clock step: the engine's frame delta x the game-speed factor.
  float deltaTime = 0;
  ClockWait wait(float seconds);
  /// Runs action once the battle clock is seconds further; ends with the controller.
  void wait(float seconds, std::function<void()> action);

  // ---- Pause ------------------------------------------------------------------------------------
  bool isPaused() const { return pauseHolders_ != 0; }
  bool isPausedBy(PauseHolder holder) const { return (pauseHolders_ & bit(holder)) != 0; }
  /// Sets holder's flag and publishes OnGameplayPauseEvent with the resulting state, always.
  void pause(PauseHolder holder);
  /// Clears holder's flag (End stays, with a warning) and publishes the resulting state, always.
  void resume(PauseHolder holder);
  PauseWait waitWhilePausing{*this};
  PauseWait waitWhileBusy{*this};

  // ---- Stage ------------------------------------------------------------------------------------
  /// The stage being played (its 1-based stage id); the saved best wave is keyed by it.
  int stageId = 0;
  std::shared_ptr<const StageAsset> stageAsset;
  engine::Ref<StageMap> stageMap;
  /// The round most recently spawned, an entry of stageAsset's round list; none before the first.
  const RoundInfo* roundInfo = nullptr;
  /// Rounds spawned so far, and the index of the next one.
  int comingWaveIndex = 0;
  GameResult gameResult = GameResult::None;
  PlayerMain* player() const;
  bool isLastRound() const;

  // ---- Enemies and bots -------------------------------------------------------------------------
  std::vector<engine::Ref<Enemy>> listEnemy;
  std::vector<engine::Ref<BotAttackEnemy>> listBotAttackEnemy;
  std::unordered_map<int, engine::Ref<ObjectPooler>> enemyPoolers;
  bool hasEnemy() const { return !listEnemy.empty(); }
  bool hasBotAttackEnemy() const { return !listBotAttackEnemy.empty(); }
  /// An enemy of that id from its pool at position, set up and listed; empty (logged) for an id
  /// the enemy catalogue lacks.
  engine::Ref<Enemy> spawnEnemy(int enemyId, engine::Vector3 position);
  /// The pool of that enemy id, made on first use under the scene's enemy container.
  ObjectPooler* getEnemyPooler(int enemyId);
  void returnEnemyToPool(Enemy& enemy);
  /// Back to the pool of the enemy's own id, at scale 1.
  void pushEnemyToPool(Enemy& enemy);
  void onEvent(SpawnBotAttack e) override;

  // ---- End and resurrection ---------------------------------------------------------------------
  /// The slow motion's time scale, reached in SLOW_MOTION_DURATION engine seconds.
  static constexpr float SLOW_MOTION_SCALE = 0.2f;
  static constexpr float SLOW_MOTION_DURATION = 0.3f;
  /// Engine seconds (slowed by the slow motion) from the slow motion's start to endGame.
  static constexpr float SLOW_MOTION_END_DELAY = 0.5f;
  /// Engine seconds from the result step to the result popup.
  static constexpr float RESULT_POPUP_DELAY = 0.2f;
  /// The resurrection countdown shows 3, 2, 1, each for one engine second.
  static constexpr int RESURRECTION_COUNTDOWN = 3;
  /// The battle is ending: from the win slow motion's call, from endGame, and while End is held.
  /// Then the in-battle queue takes no new popups and a fall offers no resurrection.
  bool isEnding() const { return endingRequested_ || gameResult != GameResult::None || isPausedBy(PauseHolder::End); }
  /// The win's slow motion: the engine time scale 1 -> 0.2 in 0.3 s (linear, tied to the
  /// controller), and 0.5 s of that slowed time later the scale back to 1 and endGame(result).
  void endGameSlowMotion(GameResult result);
  /// Ends the battle once (a later call changes nothing): the result, the reward popups of the
  /// relics picked up and collected in this battle, then the result step, all on the in-battle
  /// queue; the battle paused by End for good.
  void endGame(GameResult result);
  /// The result step: the result recorded, one finished battle counted, the game speed 1 at once;
  /// 0.2 engine seconds later the queue cleaned and the result popup opened.
  void showPopupResult(GameResult result);
  /// A fall: game speed 0, paused by Revive, the resurrection popup open. Nothing while ending.
  void showPopupResurrectionHero();
  void showPopupResurrectionHome();
  /// 3, 2, 1 on the countdown, one engine second each; then the game speed 1, the Revive holder
  /// released and callback run.
  engine::Routine resurrectionCountdownHero(std::function<void()> callback);
  engine::Routine resurrectionCountdownHome(std::function<void()> callback);
  // ---- Rounds -----------------------------------------------------------------------------------
  /// Radius of the ring around the hero on which a round's enemies appear.
  static constexpr float ROUND_RING_RADIUS = 20;
  /// Engine seconds between two checks of the extra-enemies loop.
  static constexpr float EXTRA_ENEMIES_DELAY = 30;
  /// The countdown text the resurrection countdown shows (the wave bar's, set by the battle screen).
  engine::Ref<UiBossSpawnTime> countdown;
  /// The ring points of the round being spawned.
  std::vector<engine::Vector3> spawnPositions;
  /// The running extra-enemies loop; stopped by the next round's spawn.
  engine::RoutineHandle extraEnemiesRoutine;
  /// Spawns round comingWaveIndex, restarts the extra-enemies loop, publishes OnNewRoundStart and
  /// counts the round; the wave bar never asks past the last round.
  void spawnNextEnemyRound();
  /// Each group on its own ring around the hero from angle 0, counter-clockwise; a boss round's
  /// boss on one of the ring points, or at the origin when the round has no groups.
  void spawnEnemyRound(const RoundInfo& round);
  /// The round's first group again on its ring around the hero; spawnPositions stays.
  void respawnFirstGroup(const RoundInfo& round);

  // ---- Weapon pickups ---------------------------------------------------------------------------
  bool allowInitWeapon = false;
  void setAllowInitWeapon(bool flag) { allowInitWeapon = flag; }
  /// A pickup near the hero: up to 30 random points within 10 of it, at least 3 from the hero and
  /// 5 from the home, else the hero's position + (10, 3, 0).
  void placeWeaponPickup();

  // ---- Developer switches (all off in play) -----------------------------------------------------
  bool testMap = false;
  int mapForTest = 1;
  bool testHero = false;
  int heroForTest = 0;
  bool testPet = false;
  int petLevelForTest = 0;
  bool testLevelWeaponMelee = false;
  int levelWeaponMelee = 0;
  bool testLevelUpgrade = false;
  std::vector<int> listLevelUpgradeForTest;

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  static constexpr std::uint8_t bit(PauseHolder h) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(h)); }
  engine::Routine startSequence();
  void readStageId();
  void buildStage();
  engine::Routine runBattleClock();
  engine::Routine runWeaponDrops();
  /// Every delay engine seconds (running through pauses, then waiting for the resume): ends when
  /// no enemy lives; otherwise enrages them all and, unless a gold or wood enemy lives, brings
  /// the round's first group again.
  engine::Routine spawnExtraEnemiesAfterDelay(float delay, const RoundInfo* round);
  /// Spawns group's enemies on a ring around the hero; each point also goes to points if given.
  int spawnRing(int enemyId, int count, std::vector<engine::Vector3>* points);
  engine::Routine waitThenRun(float seconds, std::function<void()> action);
  /// Advances the clock once per frame, at the first ask of the frame, unless paused.
  void stepClock();
  void tracePause(PauseHolder holder, std::string_view call);
  engine::Routine slowMotionThenEnd(GameResult result);
  engine::Routine openResultPopupAfterDelay();
  engine::Routine resurrectionCountdown(std::string_view who, std::function<void()> callback);
  /// The countdown text: the whole seconds left, hidden at 0.
  void showCountdown(float remaining);
  /// The offer of a fall, unless the battle is ending; true when offered.
  bool offerResurrection(std::string_view who);

  std::uint8_t pauseHolders_ = 0;
  bool endingRequested_ = false;
  bool clockRunning_ = false;
  std::int64_t steppedFrame_ = -1;

  friend class ClockWait;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PauseHolder, Queue, Settings, Quiz, Revive, Tutorial, End);
ENGINE_ENUM_NAMES(game::GameResult, None, Win, Lose);
