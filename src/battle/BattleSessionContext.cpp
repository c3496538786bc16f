// BattleSession: the stage entry, the battle clock getters, the game speed, the frame callbacks,
// the screen helpers, the lookups and the conditional buffs. The balance curves are in
// BattleSession.cpp.
#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/BuffTable.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/Hero.h"
#include "battle/Texts.h"
#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/InitScript.h"
#include "core/SceneTransition.h"
#include "data/QuestData.h"
#include "data/RelicProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/BuffCondition.h"
#include "data/config/EnemyAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "data/config/StringBuffIncrement.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/platform/Screen.h"
#include "engine/text/EnumNames.h"
#include "engine/world/Camera.h"

namespace game {

namespace {

// Stands in for a missing getter, so calling the stored std::function does not throw for being
// empty.
float zeroClock() { return 0; }

// The session's whole mutable state, kept in one slot so that it outlives scenes and is reset as a
// unit. screenToWorldFactor stays 0 until calculateScreenToWorldFactor first succeeds.
struct SessionState {
  StageInfo stageInfo;
  BattleSession::ClockGetter timeGetter = zeroClock;
  BattleSession::ClockGetter deltaTimeGetter = zeroClock;
  float timeScale = 1;
  float lastTimeScale = 1;
  float screenToWorldFactor = 0;
  /// A switch started by enterGame has not reached its scene load yet.
  bool entering = false;
};

engine::StaticSlot<SessionState> state("BattleSession");

// A plain substring search for the enum member's name, so a longer name also matches any shorter
// one it contains.
bool contains(std::string_view key, auto member) { return key.find(engine::enumName(member)) != std::string_view::npos; }

int livingSoldiers() { return static_cast<int>(BuildingSolider::livingBotCount()); }

int livingBots() {
  return static_cast<int>(BuildingSolider::livingBotCount() + BuildingCarpenter::livingBotCount() +
                          BuildingArcher::livingBotCount() + BuildingZideradev::livingBotCount());
}

// The share is not rounded: 25 lost against a value of 10 applies 2.5 times. The division needs a
// non-zero value in the condition.
float lostHpShare(float lostHp, const BuffCondition& condition) { return lostHp / condition.valueFormation.value; }

}  // namespace

// ---- Stage entry ----------------------------------------------------------------------------------

void BattleSession::enterGame(const StageInfo& stageInfo) {
  SessionState& s = state.get();
  // While a switch is running, the stage already stored must stay, since the coming battle scene
  // reads it. Returning here also keeps a repeated tap from counting a second quest step.
  if (s.entering) {
    engine::log::info("BattleSession: already entering stage " + std::to_string(s.stageInfo.stageId) +
                      "; stage " + std::to_string(stageInfo.stageId) + " ignored");
    return;
  }
  setStageInfo(stageInfo);
  // The switch runs on InitScript; without one it never starts (SceneTransition logs it), so
  // nothing waits for it.
  s.entering = InitScript::instance() != nullptr;
  // The entering flag is set before this call, so the callback's reset remains the last write even
  // if it runs during the call. The callback captures nothing and fetches the state again, as it
  // may run long after enterGame has returned.
  SceneTransition::performSceneTransition(SceneTransition::SCENE_BATTLE, engine::LoadMode::Single, true, 0.3f, 0.2f,
                                          0.3f, [] { state.get().entering = false; });
  QuestData::onEnterGame(stageInfo.stageId);
}

bool BattleSession::checkToEnterGameStage(int stageIndex) {
  enterGame(StageProgressData::getStageInfo(stageIndex));
  return true;
}

void BattleSession::setStageInfo(const StageInfo& stageInfo) { state.get().stageInfo = stageInfo; }

StageInfo BattleSession::stageInfo() { return state.get().stageInfo; }

// ---- Battle clock ---------------------------------------------------------------------------------

void BattleSession::setTimeGetter(ClockGetter timeGetter, ClockGetter deltaTimeGetter) {
  SessionState& s = state.get();
  // An empty getter is replaced by zeroClock, so passing two empty ones puts the clock back to a
  // constant 0.
  s.timeGetter = timeGetter ? std::move(timeGetter) : zeroClock;
  s.deltaTimeGetter = deltaTimeGetter ? std::move(deltaTimeGetter) : zeroClock;
}

// The reference leads into the session state: code that holds it follows later setTimeGetter
// calls, while a copied getter stays with the old clock.
const BattleSession::ClockGetter& BattleSession::timeGetter() { return state.get().timeGetter; }

const BattleSession::ClockGetter& BattleSession::deltaTimeGetter() { return state.get().deltaTimeGetter; }

// At clock time 12.5 a duration of 3 ends at 15.5. With no clock set the time is 0 and the result
// is the duration itself. The end is on the battle clock, so compare it with timeGetter() and no
// other time source.
float BattleSession::getEffectEndTime(float duration) {
  if (duration < 0) return endlessEffectTime;
  return timeGetter()() + duration;
}

// ---- Game speed -----------------------------------------------------------------------------------

float BattleSession::timeScale() { return state.get().timeScale; }

float BattleSession::lastTimeScale() { return state.get().lastTimeScale; }

void BattleSession::setTimeScale(float value) {
  SessionState& s = state.get();
  // The old factor is saved before it is overwritten, and both are in place before the event, so
  // handlers can read the change from the session. Setting the same value twice loses the earlier
  // one: 1, 2, 2 leaves lastTimeScale at 2.
  s.lastTimeScale = s.timeScale;
  s.timeScale = value;
  engine::trace::emit(Texts::traceBattleSpeed, {{"factor", value}});
  EventBus::triggerEvent(OnTimeScaleChangedEvent{});
}

// ---- Per-frame callbacks --------------------------------------------------------------------------

FrameCallbackHandle BattleSession::registerFrameCallback(FrameCallback callback) {
  BattleController* controller = BattleController::instance();
  // A callback offered without a controller is not kept for a later battle; the owner has to
  // register again once one exists.
  return controller ? controller->onGameFrame.add(callback) : FrameCallbackHandle{};
}

void BattleSession::unregisterFrameCallback(FrameCallback callback) {
  if (BattleController* controller = BattleController::instance()) controller->onGameFrame.remove(callback);
}

void BattleSession::unregisterFrameCallback(FrameCallbackHandle handle) {
  if (BattleController* controller = BattleController::instance()) controller->onGameFrame.remove(handle);
}

// ---- Screen ---------------------------------------------------------------------------------------

void BattleSession::calculateScreenToWorldFactor() {
  const engine::Camera* camera = engine::Camera::main();
  const int height = engine::Screen::height();
  // Leaving early keeps the last good factor and avoids dividing by a zero height.
  if (!camera || height <= 0) {
    engine::log::warning("BattleSession: no main camera or screen height; the screen-to-world factor stays " +
                         std::to_string(state.get().screenToWorldFactor));
    return;
  }
  // An orthographic size of 9 on a screen 1920 pixels high gives 18 / 1920 = 0.009375. The value
  // is stored, not followed, so a change of camera size or screen height needs another call.
  state.get().screenToWorldFactor = 2 * camera->orthographicSize() / static_cast<float>(height);
}

float BattleSession::screenToWorldFactor() { return state.get().screenToWorldFactor; }

// Truncation goes towards zero: height 1.2 gives -2 and order 498, height -1.2 gives 502.
// Everything strictly between -0.5 and 0.5 shares order 500, a band twice as wide as the others.
int BattleSession::getSortingOrderFromPosY(float posY) { return static_cast<int>(std::trunc(posY * -2.f)) + 500; }

// ---- Lookups and buffs ----------------------------------------------------------------------------

std::shared_ptr<const EnemyAsset> BattleSession::getEnemyAsset(int id) {
  return findFirst(PersistenceAsset::instance()->listEnemy, [id](const EnemyAsset& e) { return e.id() == id; });
}

BuffCondition BattleSession::getBuffConditionRelic(int id) {
  const AssetRef<RelicAsset> relic =
      findFirst(PersistenceAsset::instance()->listRelic, [id](const RelicAsset& r) { return r.id() == id; });
  // The empty check has to come before front(), which is undefined on an empty list.
  if (!relic || relic->listBuffFormation.empty()) {
    engine::log::warning("BattleSession: relic " + std::to_string(id) + " has no buff formation; no condition");
    return {};
  }
  return relic->listBuffFormation.front().condition;
}

BuffTable BattleSession::buildOutterBuff() {
  BuffTable table;
  const BuffTable relics = RelicProgressData::buildOutterBuff();
  // Stacks onto a fresh table, so the result starts from nothing but the relics' buffs.
  table.stack(relics);
  return table;
}

BuffConditionResult BattleSession::checkCondition(std::string_view targetKey, const BuffCondition& condition,
                                                  const std::function<bool()>& externalCondition) {
  // Without a predicate the condition counts as met. The multiplier starts at 0 and stays there
  // when the key matches no branch, so met can be true with a multiplier of 0 and callers need to
  // look at both.
  BuffConditionResult result{externalCondition ? externalCondition() : true, 0};
  switch (condition.conditionType) {
    case BuffConditionType::LostHp:
      if (contains(targetKey, BuildingType::All) || contains(targetKey, BuffEntity::Hero)) {
        const Hero* hero = Hero::instance();
        // With no hero the lost share is 0, and so is the multiplier. A hero who has lost 30
        // against a value of 10 gives 3.
        result.multiplier = lostHpShare(hero ? hero->getLostHpPercent() : 0, condition);
      }
      break;
    case BuffConditionType::HomeLostHp:
      // Narrower than the case above: a key that names the hero but not All gets no multiplier
      // from the home's lost health.
      if (contains(targetKey, BuildingType::All)) {
        const BuildingHome* home = BuildingHome::instance();
        result.multiplier = lostHpShare(home ? home->getLostHpPercent() : 0, condition);
      }
      break;
    case BuffConditionType::IsAlive:
      // The soldier test has to come first: the name BotSoldier contains Bot, so the second test
      // would match a soldier key too and count the bots of all four buildings.
      if (contains(targetKey, BuildingType::BotSoldier))
        result.multiplier = static_cast<float>(livingSoldiers());
      else if (contains(targetKey, BuildingType::Bot))
        result.multiplier = static_cast<float>(livingBots());
      break;
    default:
      // For other condition types this overrides the predicate's answer, though the predicate has
      // already been called.
      result.met = false;
      break;
  }
  return result;
}

bool BattleSession::checkTargetDied(const Combatant*) { return false; }

}  // namespace game
