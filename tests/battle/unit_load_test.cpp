// The battle-frame benchmark's load of real units builds and holds: no error line, every unit
// alive and counted after its first battle seconds.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/BattleLoad.h"
#include "battle/support/UnitLoad.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/Enemy.h"
#include "core/Register.h"
#include "native/DesktopSdk.h"

namespace game::testing {
namespace {

class UnitLoadTest : public engine::testing::Fixture {};

TEST_F(UnitLoadTest, TheLoadOfRealUnitsHoldsItsCounts) {
  // Both registration calls come before the units are built, and the battle scene is in place
  // before the controller is added.
  native::DesktopSdk::install();
  registerCore();
  buildBattleScene();
  registerUnitLoad();
  auto& controller = engine::SceneObject::create("BattleController")->addComponent<BattleController>();
  // The load is built only once the battle clock has left zero, with at most 600 frames allowed
  // for that.
  stepUntil([&] { return controller.time > 0; }, 600);
  UnitLoadBattle battle;
  // 1.5 s in steps of 1/120 s makes 180 short battle frames.
  stepSeconds(1.5f, 1.f / 120);
  int enemies = 0;
  // A reference that has gone empty counts as 0 just like a dead enemy, so either one makes the
  // sum fall short.
  for (const auto& e : battle.enemies) enemies += e && e->life()->isAlive() ? 1 : 0;
  EXPECT_EQ(enemies, load::enemies);
  EXPECT_EQ(static_cast<int>(BuildingArcher::livingBotCount() + BuildingSolider::livingBotCount() +
                             BuildingZideradev::livingBotCount()),
            load::bots);
  // The same total is checked from the controller's side, so a living bot missing from its list
  // fails here.
  EXPECT_EQ(static_cast<int>(controller.listBotAttackEnemy.size()), load::bots);
  EXPECT_EQ(controller.player()->getListPet().size(), static_cast<std::size_t>(load::pets));
  EXPECT_GT(UnitLoadBattle::projectilesInFlight(), 0) << "the hero, the archers and the forts shoot";
}

}  // namespace
}  // namespace game::testing
