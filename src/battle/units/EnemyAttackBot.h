#pragma once
// EnemyAttackBot: a zombie that hunts the allied bots. It keeps the bot it picked (the nearest
// living one when it picked) until that bot dies, even when another comes nearer; with no living
// bot it chases the hero like a plain enemy, but walks on through the hero instead of standing.
#include "battle/units/Enemy.h"
#include "core/IEventListener.h"
#include "core/UnitEvents.h"

namespace game {

class BotAttackEnemy;

class EnemyAttackBot : public Enemy, public IEventListener<OnBotDie> {
 public:
  /// The bot it hunts; absent when none (read as absent once gone).
  engine::Ref<BotAttackEnemy> targetBot;
  /// A collider of the target bot (bot tag) is inside the enemy's trigger.
  bool isTouchingTargetBot = false;

  void setTargetBot(BotAttackEnemy* bot);
  /// The living bot of the controller's list nearest to the enemy (squared distance, list order
  /// on ties); none without a controller or a living bot.
  BotAttackEnemy* findNearestBot() const;

  /// The plain test, or touching the target bot while hunting it.
  bool validateBeforeAttacking(int weaponIndex) override;
  /// Stops only at a wall or at its target bot; the hero does not stop it.
  bool checkCanBeMoved() override;
  /// The hunted bot died: it hunts none until the next refresh.
  void onEvent(OnBotDie e) override;

 protected:
  /// A new target bot when the current one is missing or dead, the chase, then the enemy's step.
  void tickFrame() override;
  /// The plain chase, then the target bot (TargetBot) or else the hero (TargetHero).
  void updateChase() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool isTargetBot(engine::Collider2D& other) const;
};

}  // namespace game
