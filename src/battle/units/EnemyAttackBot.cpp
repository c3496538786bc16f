/*
 * Steers an enemy toward one chosen bot, or toward the hero when no bot lives. Each frame it
 * replaces a dead or missing target, sets the attacking target and state from it, then runs the
 * base step. Trigger contacts and the bot's death event keep a touching flag, which lets it strike
 * and holds it in place.
 */
#include "battle/units/EnemyAttackBot.h"

#include "battle/BattleController.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/Player.h"
#include "battle/units/BotAttackEnemy.h"
#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "core/EventListenerExtensions.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {
// A null bot and a bot without a life both count as dead, so an unset reference can be passed
// straight in.
bool isAlive(const BotAttackEnemy* bot) {
  const LifeBigNumber* hp = bot ? bot->life() : nullptr;
  return hp && hp->isAlive();
}
}  // namespace

void EnemyAttackBot::setTargetBot(BotAttackEnemy* bot) {
  targetBot = bot ? engine::Ref<BotAttackEnemy>(*bot) : engine::Ref<BotAttackEnemy>();
}

BotAttackEnemy* EnemyAttackBot::findNearestBot() const {
  const BattleController* controller = BattleController::instance();
  if (!controller || !controller->hasBotAttackEnemy()) return nullptr;
  const engine::Vector3 from = object().transform().position();
  BotAttackEnemy* nearest = nullptr;
  float nearestDistance = 0;
  for (const engine::Ref<BotAttackEnemy>& ref : controller->listBotAttackEnemy) {
    BotAttackEnemy* bot = ref.get();
    if (!isAlive(bot)) continue;
    const engine::Vector3 d = bot->object().transform().position() - from;
    const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    // The strict comparison keeps the earlier bot on a tie: squared distances 9, 4, 4 pick the
    // second. Without the null test, the starting distance of 0 would let no bot win.
    if (!nearest || distance < nearestDistance) {
      nearest = bot;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void EnemyAttackBot::tickFrame() {
  if (!isAlive(targetBot.get())) setTargetBot(findNearestBot());
  updateChase();
  Enemy::tickFrame();
}

void EnemyAttackBot::updateChase() {
  // The base chase goes first, so the target and state set below are the ones that stand, whatever
  // it chose.
  Enemy::updateChase();
  if (BotAttackEnemy* bot = targetBot.get()) {
    setAttackingTarget(bot);
    setEnemyState(EnemyTargetType::TargetBot);
  } else {
    Player* ledger = player();
    setAttackingTarget(ledger ? ledger->hero() : nullptr);
    setEnemyState(EnemyTargetType::TargetHero);
  }
}

bool EnemyAttackBot::validateBeforeAttacking(int weaponIndex) {
  // Touching alone is not enough: the state must also be TargetBot, so a flag left from a hunt
  // gives no strike while it chases the hero.
  return Enemy::validateBeforeAttacking(weaponIndex) ||
         (isTouchingTargetBot && enemyState == EnemyTargetType::TargetBot);
}

bool EnemyAttackBot::checkCanBeMoved() { return !isTouchingWall && !isTouchingTargetBot; }

bool EnemyAttackBot::isTargetBot(engine::Collider2D& other) const {
  if (!other.object().compareTag(Texts::botTag)) return false;
  const BotAttackEnemy* bot = other.object().getComponentInParent<BotAttackEnemy>();
  // The null test matters because with no target both pointers would be null and compare equal.
  return bot && bot == targetBot.get();
}

void EnemyAttackBot::onTriggerEnter2D(engine::Collider2D& other) {
  Enemy::onTriggerEnter2D(other);
  if (isTargetBot(other)) isTouchingTargetBot = true;
}

void EnemyAttackBot::onTriggerExit2D(engine::Collider2D& other) {
  Enemy::onTriggerExit2D(other);
  if (isTargetBot(other)) isTouchingTargetBot = false;
}

void EnemyAttackBot::onEvent(OnBotDie e) {
  if (!e.bot || e.bot.get() != targetBot.get()) return;
  targetBot = {};
  // Reset by hand, because with the target gone isTargetBot matches nothing and a later trigger
  // exit could not clear the flag.
  isTouchingTargetBot = false;
}

void EnemyAttackBot::onEnable() {
  Enemy::onEnable();
  startEventListener<OnBotDie>(*this);
}

void EnemyAttackBot::onDisable() {
  Enemy::onDisable();
  stopEventListener<OnBotDie>(*this);
}

}  // namespace game
