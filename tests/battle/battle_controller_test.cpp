// The battle controller: the start order, the battle clock and its waits, the pause by holders,
// the frame callbacks, the enemy pools and the weapon pickups.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/BotAttackEnemy.h"
#include "core/AppEvents.h"
#include "core/BattleEvents.h"
#include "core/ObjectPooler.h"
#include "core/UnitEvents.h"
#include "data/StageProgressData.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Trace.h"
#include "engine/testing/ForceRandom.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
using game::testing::battleJournal;
using game::testing::FakeEnemy;
using game::testing::Heard;
using engine::Vector3;

// Drives a battle controller frame by frame and compares its clock, events, pools and pickups with
// expected values. Some tests take a controller that has not started and step it themselves; the
// others begin with startBattle(), after which the clock still waits 60 frames, one engine second.
// Events are counted by Heard listeners, which have to exist before the call that publishes. Many
// tests loop over a table of rows, so state that outlives a row is cleared or released inside the
// loop. Expected times are written in multiples of dt, the length of one stepped frame.
constexpr float dt = 1.f / 60;

// Counts the frame callbacks it receives. The callback is bound to this very object, so a ticker
// has to outlive its place on a controller's list.
struct Ticker {
  int ticks = 0;
  void tick() { ++ticks; }
};

class BattleControllerTest : public BattleFixture {
 protected:
  // Collects the pickups under the gameplay object afresh on every call. The placement test takes
  // back() as the newest one, so it relies on children being listed in the order they were added.
  std::vector<ItemWeapon*> pickups() const {
    std::vector<ItemWeapon*> out;
    gameplay->getComponentsInChildren<ItemWeapon>(out);
    return out;
  }
  // Queues the draws one by one in list order, which is the order the code under test uses them
  // up. A row must list exactly as many as its placement consumes, or the next row starts with
  // leftovers.
  static void force(const std::vector<float>& draws) {
    for (float d : draws) engine::testing::forceRandom({d});
  }
};

TEST_F(BattleControllerTest, StartsTheStageInItsOrder) {
  struct Row {
    const char* name;
    int sessionStageIndex;
    bool testMap;
    int expectedStageId;
  };
  // Both rows expect stage 1. The second starts from session index 4, which would be stage 5 by
  // the index + 1 rule, so a developer stage that was ignored would show.
  const Row rows[] = {
      {"the session's stage", 0, false, 1},
      {"the developer stage", 4, true, 1},  // replaces the stage and the session's stage info
  };
  for (const Row& r : rows) {
    // The journal is shared between controllers, so the second row would otherwise still hold the
    // first row's entries.
    battleJournal().clear();
    BattleSession::setStageInfo(StageProgressData::getStageInfo(r.sessionStageIndex));
    // The listeners are made before the controller so that they miss no event of its start, and
    // inside the loop so that their counts begin at 0 for the row.
    Heard<OnTimeScaleChangedEvent> speed;
    Heard<OnGameInitializedEvent> initialized;
    BattleController& c = makeController();
    EXPECT_EQ(BattleController::instance(), &c) << r.name;
    // Both fields have to be set before the first step, because that is when the start reads the
    // stage id.
    c.testMap = r.testMap;
    c.mapForTest = 1;
    step();  // start: the stage id is read
    EXPECT_EQ(c.stageId, r.expectedStageId) << r.name;
    EXPECT_TRUE(battleJournal().empty()) << r.name << ": the stage is built one frame later";
    step();
    EXPECT_EQ(battleJournal(), (std::vector<std::string>{"player.init", "loadStage"})) << r.name;
    ASSERT_TRUE(c.stageMap) << r.name;
    EXPECT_EQ(c.stageMap->object().transform().parent(), &gameplay->transform()) << r.name;
    EXPECT_EQ(c.stageAsset, StageProgressData::getStageAsset(r.expectedStageId)) << r.name;
    // Stage ids count from 1 and stage infos from 0, so stage 1 has the info at index 0.
    EXPECT_EQ(BattleSession::stageInfo(), StageProgressData::getStageInfo(r.expectedStageId - 1)) << r.name;
    // Five frames are 0.083 s; the sixth reaches 0.1 s and publishes the initialized event.
    stepFrames(5);
    EXPECT_EQ(initialized.count, 0) << r.name << ": 0.1 s of engine time first";
    step();
    EXPECT_EQ(initialized.count, 1) << r.name;
    EXPECT_EQ(speed.count, 1) << r.name << ": the game speed starts at 1";
    EXPECT_EQ(BattleSession::timeScale(), 1) << r.name;
    // Destroying the controller clears instance(), which lets the next row's controller take its
    // place.
    engine::destroyImmediate(c.object());
    EXPECT_EQ(BattleController::instance(), nullptr) << r.name;
  }
}

TEST_F(BattleControllerTest, TheStartThePauseAndTheSpeedAreTraced) {
  // The process id in the name keeps test processes that run at the same time from writing to one
  // file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_battle_trace.jsonl";
  // Opened before the battle starts, since the first speed line and the start line are written
  // during startBattle().
  ASSERT_TRUE(engine::trace::open(path));
  BattleController& c = startBattle();
  c.pause(PauseHolder::Revive);
  // Queue holds nothing here, yet the call is traced, with paused still true because Revive keeps
  // its hold.
  c.resume(PauseHolder::Queue);
  BattleSession::setTimeScale(2);
  engine::trace::close();
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  // Removed before the expectations run, so a failing one leaves no file behind. The text is
  // already in memory.
  std::remove(path.c_str());
  const std::string text = all.str();
  for (const char* line : {R"("kind":"battle.speed","factor":1)", R"("kind":"battle.start","stageId":1)",
                           R"("kind":"battle.pause","holder":"Revive","call":"pause","paused":true)",
                           R"("kind":"battle.pause","holder":"Queue","call":"resume","paused":true)",
                           R"("kind":"battle.speed","factor":2)"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(BattleControllerTest, TheClockRunsAtTheGameSpeedAndStandsStillWhilePaused) {
  struct Row {
    const char* name;
    float factor;
    bool paused;
    float perFrame;  // battle seconds per frame
    int callbacks;   // frame callbacks per frame
  };
  const Row rows[] = {
      {"normal", 1, false, dt, 1},
      {"speed boost", 2, false, 2 * dt, 1},       // twice as fast as engine time
      {"resurrection offer", 0, false, 0, 1},     // stands still, callbacks go on
      {"paused", 1, true, 0, 0},                  // nothing runs
  };
  BattleController& c = startBattle();
  Ticker ticker;
  c.onGameFrame.add(FrameCallback::of<&Ticker::tick>(ticker));
  // 59 frames stay just short of the one second wait. The 60th starts the clock, and the callbacks
  // run in that same frame.
  stepFrames(59);
  EXPECT_EQ(c.time, 0) << "the clock waits 1 s of engine time";
  EXPECT_EQ(ticker.ticks, 0);
  step();
  EXPECT_FLOAT_EQ(c.time, dt);
  EXPECT_EQ(ticker.ticks, 1);
  for (const Row& r : rows) {
    BattleSession::setTimeScale(r.factor);
    if (r.paused) c.pause(PauseHolder::Settings);
    const float before = c.time, deltaBefore = c.deltaTime;
    const int ticksBefore = ticker.ticks;
    stepFrames(10);
    EXPECT_NEAR(c.time - before, 10 * r.perFrame, 1e-5f) << r.name;
    // A pause leaves deltaTime at its last value instead of setting it to 0, so code that reads it
    // while paused sees an old step. A speed factor of 0 does write 0.
    EXPECT_FLOAT_EQ(c.deltaTime, r.paused ? deltaBefore : r.perFrame) << r.name;
    EXPECT_EQ(ticker.ticks - ticksBefore, 10 * r.callbacks) << r.name;
    // Also runs for rows that took no pause, where releasing a holder that is not set changes
    // nothing. The extra step lets an unpaused frame pass before the next row takes its starting
    // values.
    c.resume(PauseHolder::Settings);
    step();
  }
  EXPECT_FLOAT_EQ(BattleSession::timeGetter()(), c.time);
  EXPECT_FLOAT_EQ(BattleSession::deltaTimeGetter()(), c.deltaTime);
  // From here on c refers to a destroyed object, so the last check goes through the session's
  // getter alone.
  engine::destroyImmediate(c.object());
  EXPECT_EQ(BattleSession::timeGetter()(), 0) << "with no controller the getters answer 0";
}

// Writes the clock's time to doneAt once the wait ends. The controller and doneAt are held by
// reference across the suspension, so both must outlive the routine; the wait object is a named
// local and so lives in the coroutine's frame.
engine::Routine waitAndMark(BattleController& c, float seconds, float& doneAt) {
  BattleController::ClockWait w = c.wait(seconds);
  co_await w;
  doneAt = c.time;
}

TEST_F(BattleControllerTest, WaitsEndTheFirstFrameTheClockIsPastTheirTarget) {
  BattleController& c = startBattle();
  // Ten frames past the one second start wait, so the clock is already running when the waits are
  // made.
  stepFrames(70);
  const float start = c.time;
  float zeroDone = -1, longDone = -1, actionAt = -1;
  c.startRoutine(waitAndMark(c, 0, zeroDone));
  // Lengths between frames: the clock's float sum never lands exactly on a target.
  c.startRoutine(waitAndMark(c, 9.5f * dt, longDone));
  c.pause(PauseHolder::Queue);
  // Thirty frames would be enough to end both waits, the longer of which needs ten, if paused
  // frames counted.
  stepFrames(30);
  EXPECT_EQ(zeroDone, -1) << "wait(0) does not end during a pause";
  EXPECT_EQ(c.time, start);
  c.resume(PauseHolder::Queue);
  // The callback form follows the same rule as the awaited one: 4.5 frames end on the fifth. Four
  // frames have passed at the first check of actionAt and five at the second.
  c.wait(4.5f * dt, [&] { actionAt = c.time; });
  step();
  EXPECT_FLOAT_EQ(zeroDone, start + dt) << "the first frame the clock has grown";
  stepFrames(3);
  EXPECT_EQ(actionAt, -1);
  step();
  EXPECT_NEAR(actionAt, start + 5 * dt, 1e-5f);
  stepFrames(4);
  EXPECT_EQ(longDone, -1);
  step();
  EXPECT_NEAR(longDone, start + 10 * dt, 1e-5f) << "10 battle frames, the pause not counted";
}

TEST_F(BattleControllerTest, ThePauseIsHeldByNamedHolders) {
  using H = PauseHolder;
  struct Call {
    bool pause;
    H holder;
  };
  struct Row {
    const char* name;
    std::vector<Call> calls;
    std::vector<bool> published;  // isPause of each event
  };
  // The published value is the state after the call, not the call's direction. With Quiz and
  // Revive both held, releasing Quiz still publishes true, and releasing Revive then publishes
  // false.
  const Row rows[] = {
      {"a pair", {{true, H::Queue}, {false, H::Queue}}, {true, false}},
      {"a resume of another holder keeps the pause",
       {{true, H::Tutorial}, {false, H::Settings}}, {true, true}},
      {"overlapping holders release in any order",
       {{true, H::Quiz}, {true, H::Revive}, {false, H::Quiz}, {false, H::Revive}}, {true, true, true, false}},
      {"a holder is a flag, not a count", {{true, H::Queue}, {true, H::Queue}, {false, H::Queue}}, {true, true, false}},
      {"a resume with nothing paused still publishes", {{false, H::Settings}}, {false}},
      {"the end is never released", {{true, H::End}, {false, H::End}}, {true, true}},
  };
  // One controller serves all rows and is not stepped, so pausing and resuming work before the
  // battle has started.
  BattleController& c = makeController();
  for (const Row& r : rows) {
    Heard<OnGameplayPauseEvent> heard;
    std::vector<bool> published;
    for (const Call& call : r.calls) {
      call.pause ? c.pause(call.holder) : c.resume(call.holder);
      // Read straight after the call, which requires the event to be published inside pause() or
      // resume() and not a frame later.
      published.push_back(heard.last.isPause);
    }
    EXPECT_EQ(published, r.published) << r.name;
    EXPECT_EQ(heard.count, static_cast<int>(r.calls.size())) << r.name;
    EXPECT_EQ(c.isPaused(), r.published.back()) << r.name;
    // Releases whatever a row left held, such as Tutorial in the second. End cannot be released,
    // so its row has to stay last; a row after it would begin paused.
    for (H h : {H::Queue, H::Settings, H::Quiz, H::Revive, H::Tutorial}) c.resume(h);
  }
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "end pause is never released"), 1);
}

// Edits the callback list from inside its own callback: it removes one ticker and adds another
// while the list is being walked.
struct Editor {
  FrameCallbackList* list = nullptr;
  Ticker* later = nullptr;
  Ticker* added = nullptr;
  int ticks = 0;
  void tick() {
    // The edit is made on the first call alone, since a repeat would add the second ticker again.
    // The count goes up on every call.
    if (ticks++ == 0) {
      list->remove(FrameCallback::of<&Ticker::tick>(*later));
      list->add(FrameCallback::of<&Ticker::tick>(*added));
    }
  }
};

TEST_F(BattleControllerTest, CallbacksChangedDuringTheWalkTakeEffectAfterIt) {
  BattleController& c = startBattle();
  Ticker later, added;
  Editor editor{&c.onGameFrame, &later, &added};
  // The editor is registered first, so its edit happens before the walk reaches the ticker it
  // removes. In the opposite order that ticker would already have been called.
  BattleSession::registerFrameCallback<&Editor::tick>(editor);
  BattleSession::registerFrameCallback<&Ticker::tick>(later);
  // The 60th frame is the first with a running clock, so the list has been walked exactly once.
  stepFrames(60);
  EXPECT_EQ(editor.ticks, 1);
  EXPECT_EQ(later.ticks, 0) << "removed meanwhile: not called";
  EXPECT_EQ(added.ticks, 0) << "added meanwhile: from the next frame";
  step();
  EXPECT_EQ(added.ticks, 1);
  BattleSession::unregisterFrameCallback<&Ticker::tick>(added);
  // Registering returns a handle that unregisters the same callback, so this pair cancels out and
  // leaves the editor alone on the list.
  BattleSession::unregisterFrameCallback(BattleSession::registerFrameCallback<&Ticker::tick>(later));
  EXPECT_TRUE(c.onGameFrame.size() == 1);
  engine::destroyImmediate(c.object());
  Ticker orphan;
  EXPECT_FALSE(BattleSession::registerFrameCallback<&Ticker::tick>(orphan)) << "no controller: dropped";
  BattleController& next = makeController();
  EXPECT_TRUE(next.onGameFrame.empty()) << "not on the next battle's list";
}

TEST_F(BattleControllerTest, EnemiesComeFromAndGoBackToThePoolOfTheirId) {
  BattleController& c = startBattle();
  Heard<SpawnEnemy> spawned;
  engine::Ref<Enemy> a = c.spawnEnemy(enemyA, {1, 2, 0});
  engine::Ref<Enemy> b = c.spawnEnemy(enemyB, {0, 0, 0});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(spawned.count, 2);
  EXPECT_EQ(c.listEnemy.size(), 2u);
  EXPECT_EQ(a->object().transform().position(), (Vector3{1, 2, 0}));
  EXPECT_EQ(c.enemyPoolers.size(), 2u);
  ObjectPooler* poolA = c.getEnemyPooler(enemyA);
  EXPECT_EQ(poolA->object().transform().parent(), &enemies->transform()) << "under the enemy container";
  // A scale other than 1 is set so that the reset on the way back to the pool can be seen.
  a->object().transform().setLocalScale({2, 2, 2});
  a->die();
  EXPECT_EQ(c.listEnemy.size(), 1u);
  EXPECT_FALSE(a->object().activeSelf());
  EXPECT_EQ(a->object().transform().localScale(), (Vector3{1, 1, 1})) << "back at scale 1";
  EXPECT_EQ(a->object().transform().parent(), &poolA->object().transform()) << "in the pool of its own id";
  engine::Ref<Enemy> again = c.spawnEnemy(enemyA, {0, 0, 0});
  EXPECT_EQ(again, a) << "the returned enemy is reused";
  auto* fake = static_cast<FakeEnemy*>(again.get());
  // One-time set-up belongs in initOnce and per-life state in the spawn: a reused enemy has been
  // through the first once and the second twice.
  EXPECT_EQ(fake->initOnceRuns, 1) << "set up once per pooled object";
  EXPECT_EQ(fake->spawns, 2) << "and armed at every spawn";
  EXPECT_EQ(c.enemyPoolers.size(), 2u) << "no new pool for a known id";

  // An unknown id gives an empty reference and a warning. The list and the event count stay as
  // three successful spawns and one death left them, at 2 and 3.
  EXPECT_FALSE(c.spawnEnemy(99, {0, 0, 0}));
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "enemy 99 is not in the enemy catalogue"), 1);
  EXPECT_EQ(c.listEnemy.size(), 2u);
  EXPECT_EQ(spawned.count, 3);
}

TEST_F(BattleControllerTest, BotsJoinTheListWhenTheySpawnAndLeaveItWhenTheyDie) {
  // No frame is stepped in this test, so the controller has to listen for bots from its creation
  // on, not from its start.
  BattleController& c = makeController();
  BotAttackEnemy& bot = engine::SceneObject::create("Bot")->addComponent<BotAttackEnemy>();
  SpawnBotAttack::trigger(engine::Ref<BotAttackEnemy>(bot));
  EXPECT_TRUE(c.hasBotAttackEnemy());
  bot.die();
  EXPECT_FALSE(c.hasBotAttackEnemy());
}

// Random points: insideUnitCircle draws an angle share, then a radius share (its square).
TEST_F(BattleControllerTest, PickupsArePlacedNearTheHeroAwayFromTheHome) {
  struct Row {
    const char* name;
    std::vector<float> draws;
    Vector3 expected;
  };
  // A draw of 0.25 gives a radius share of 0.5 and a point 5 from the hero, so the full radius is
  // 10. A draw of 0.01 lands 1 away and is refused as too near the hero; a draw of 1 at angle 0
  // lands on the home at (10, 0).
  const Row rows[] = {
      {"first try accepted", {0, 0.25f}, {5, 0, 0}},                 // 5 right of the hero
      {"too near the hero, then fine", {0, 0.01f, 0.5f, 0.25f}, {-5, 0, 0}},
      {"too near the home, then fine", {0, 1, 0.25f, 0.25f}, {0, 5, 0}},  // home at (10, 0)
  };
  makeHero({0, 0, 0});
  makeHome({10, 0, 0});
  BattleController& c = makeController();
  for (const Row& r : rows) {
    force(r.draws);
    // Set again for every row, because placing a pickup clears it.
    c.allowInitWeapon = true;
    c.placeWeaponPickup();
    EXPECT_FALSE(c.allowInitWeapon) << r.name;
    const std::vector<ItemWeapon*> items = pickups();
    ASSERT_FALSE(items.empty()) << r.name;
    const Vector3 at = items.back()->object().transform().position();
    EXPECT_NEAR(at.x, r.expected.x, 1e-4f) << r.name;
    EXPECT_NEAR(at.y, r.expected.y, 1e-4f) << r.name;
  }
  // Thirty points at the hero: the fixed place.
  force(std::vector<float>(60, 0.f));
  // Thirty tries use two draws each, hence the sixty zeros. The last row left allowInitWeapon
  // false and a pickup still appears, so placing does not look at the flag; whoever calls it has
  // to.
  c.placeWeaponPickup();
  EXPECT_EQ(pickups().back()->object().transform().position(), (Vector3{10, 3, 0}));
}

TEST_F(BattleControllerTest, WeaponDropsComeAfterFiveSecondsAndOnlyAfterAClaim) {
  makeHero({0, 0, 0});
  startBattle();
  stepSeconds(4.9f);
  EXPECT_EQ(pickups().size(), 0u) << "none before 5 s";
  stepSeconds(0.2f);
  EXPECT_EQ(pickups().size(), 1u);
  stepSeconds(10);
  EXPECT_EQ(pickups().size(), 1u) << "no new one before a claim";
  // This call and the next together act as a claim. The first pickup stays in the scene, so the
  // sizes count the pickups made so far.
  BattleController::instance()->setAllowInitWeapon(true);
  player->increaseMaxCountWeaponReward();
  stepSeconds(10);
  EXPECT_EQ(pickups().size(), 2u) << "a new one after a claim";
  BattleController::instance()->setAllowInitWeapon(true);
  player->increaseMaxCountWeaponReward();
  stepSeconds(30);
  EXPECT_EQ(pickups().size(), 2u) << "a third never comes";
}

}  // namespace
