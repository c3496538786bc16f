#pragma once
// EnemyFixture: a running battle with a hero's kit around it and enemy templates built in code
// the way the enemy templates are made: a root with the three modules, centre point, scaler and
// model (a recording player over a skeleton whose attack clip has its hit mark), a body trigger on
// the enemy tag and layer, the enrage effect, and a weapon whose target is the hero. Fake bots
// stand in for the allied bots: a tagged body with hit points that publishes OnBotDie when it
// dies, as the bots do.
#include <memory>
#include <string>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/support/HeroFakes.h"
#include "battle/units/BotAttackEnemy.h"
#include "battle/units/Enemy.h"
#include "battle/units/Layers.h"
#include "battle/units/ZombieHand.h"
#include "core/ResourceLoader.h"
#include "core/UnitEvents.h"
#include "data/StageInfo.h"
#include "data/config/CombatantAsset.h"
#include "data/config/EnemyAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/TriggerBody2D.h"

namespace game::testing {

/// What an enemy model's .skel.json holds: the attack clip strikes at its hit mark, 0.1 s in.
inline constexpr const char* enemyModelSkeleton = R"({
  "slots": [{"name": "body", "attachment": "body", "attachments": {"body": {"width": 1, "height": 2}}}],
  "animations": {"idle": {"duration": 1}, "walk": {"duration": 1},
                 "attack": {"duration": 0.5, "events": [{"name": "attack_hit", "time": 0.1}]},
                 "die": {"duration": 0.5}}})";

/// An allied bot: fixed hit points, no model; its death (the bots' own) leaves the controller's
/// list and is published.
struct FakeBot : BotAttackEnemy {
  BuffValueBigNumber getFixedMaxHp() override { return {BigNumber(100.0f), 0}; }
  std::string modelAssetKey() const override { return {}; }
};

/// The asset (move speed 2, one weapon of attackSpeed) and the templates of enemy id, whose root
/// component addEnemy adds.
void registerTestEnemy(int id, float attackSpeed, Enemy& (*addEnemy)(engine::SceneObject&));

inline constexpr float enemyRadius = 0.5f;

class EnemyFixture : public HeroFixture {
 protected:
  /// An enemy of class T and that id from the controller's pool at position; its template is
  /// registered on first use.
  template <class T = Enemy>
  T& spawn(int id, engine::Vector3 position, float attackSpeed = 0) {
    if (!BattleSession::getEnemyAsset(id)) registerTestEnemy(id, attackSpeed, [](engine::SceneObject& root) -> Enemy& {
        return root.addComponent<T>();
      });
    engine::Ref<Enemy> enemy = controller->spawnEnemy(id, position);
    EXPECT_TRUE(enemy);
    return *dynamic_cast<T*>(enemy.get());
  }
  /// A bot at position, set up and listed by the controller.
  FakeBot& spawnBot(engine::Vector3 position);
  /// A hand raised by a new zombie-hand spawner (the hero must stand), moved to position.
  ZombieHand& raiseHand(engine::Vector3 position);

  static engine::Vector2 direction(const Enemy& enemy) { return enemy.movementModule()->movDirectionNormalized(); }
  static void kill(Combatant& unit) {
    unit.damageableModule()->takeDamage(nullptr, DamageData::make(unit.life()->maxHp()), nullptr);
  }
  /// The model's skeleton, whose events the enemy hears.
  static engine::SkeletonAnimation& skeletonOf(const Enemy& enemy);
  void setStage(int stageId) {
    StageInfo info = BattleSession::stageInfo();
    info.stageId = stageId;
    BattleSession::setStageInfo(info);
  }
};

}  // namespace game::testing
