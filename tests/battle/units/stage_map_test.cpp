// The stage map and its tree field: slot arming, the generator's placements and the trees' falls.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/support/MapFixture.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/ItemMapRelic.h"
#include "battle/units/TreeGenerator.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "core/ObjectPoolerInactive.h"
#include "core/UnitEvents.h"
#include "data/BuffKey.h"
#include "data/StageProgressData.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/testing/ForceRandom.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Registers a builder that adds nothing, then loads it by the same path; the order matters, since
// the load looks for the registration. Meant for objects that are only counted or located, such as
// flags, chests and tree roots.
engine::Asset<engine::Template> emptyTemplate(const std::string& path) {
  engine::Resources::registerTemplate(path, [](engine::SceneObject&) {});
  return engine::Resources::load<engine::Template>(path);
}

class StageMapTest : public MapFixture {
 protected:
  /// The tree-root pool of the battle scene.
  ObjectPoolerInactive& addRootPool() {
    // Builds the pool and hands it to the IngameResourceHolder, where a falling tree finds it. The
    // holder must exist by then, so call this after the map has been started.
    auto& pool = engine::SceneObject::create("TreeRoots")->addComponent<ObjectPoolerInactive>();
    pool.templateAsset = emptyTemplate("test/treeRoot");
    IngameResourceHolder::instance()->spriteTreeRoot = engine::Ref<ObjectPoolerInactive>(pool);
    return pool;
  }
  static void setBuff(BuffTable& table, BuffEntity entity, StatType stat, BuffValue value) {
    // Writes one entry under the key made from entity and stat. In the values used here the first
    // number is a flat amount and the second a rate; a repeated call replaces the entry, which the
    // fall cases rely on.
    table.update(BuffTextFormatter::buildTargetKey(entity, stat), value);
  }
};

// ---- Slots armed by the map -------------------------------------------------------------------

TEST_F(StageMapTest, SlotsArmFromTheSavedLocksOnceAndKeepThemAfterARestart) {
  BattleController& controller = startBattle();
  StageMap& map = *controller.stageMap;
  // Slots 0-5: index 4 and 5 are default-locked; BotArcher is not owned, a gold mine always shows.
  const BuildingType types[] = {BuildingType::Fort, BuildingType::GoldMine, BuildingType::Bonfire,
                                BuildingType::BotArcher, BuildingType::Fort, BuildingType::GoldMine};
  // The position in the list is the slot's index, and the default locks go by that index, so the
  // order of the types matters.
  for (int i = 0; i < 6; ++i) map.listBuilding.emplace_back(makeSlot(types[i], {static_cast<float>(i) * 4, 0, 0}));
  // The qualified name calls StageMap's own loadStage, without dispatch to an override.
  map.StageMap::loadStage(*controller.stageAsset);
  // The cast is unchecked. It holds because makeSlot filled every entry of this list.
  const auto slot = [&](int i) -> MapBuilding& { return static_cast<MapBuilding&>(*map.listBuilding[i]); };
  EXPECT_FALSE(slot(0).isLock());
  EXPECT_EQ(slot(0).requireLogCount, slotCost);
  EXPECT_FALSE(slot(3).object().activeSelf()) << "a type the player does not own stays hidden";
  EXPECT_TRUE(slot(5).object().activeSelf()) << "a gold mine always shows";
  // Fatal, because the price read next only means something for a locked slot.
  ASSERT_TRUE(slot(4).isLock());
  // Taken as a copy, so that arming the slot again cannot change the value it is compared with.
  const float price4 = slot(4).requireLogCount;
  EXPECT_GE(price4, 100.f);
  EXPECT_NE(price4, slot(5).requireLogCount) << "each locked slot draws a price of its own";

  // A restart: the saved locks and prices are read again, never drawn afresh.
  engine::Prefs::reopen();
  // Runs on the same slot objects as before; the restart consists of reopening the saved values
  // and arming the slots once more.
  map.initBuilding();
  EXPECT_TRUE(slot(4).isLock());
  EXPECT_EQ(slot(4).requireLogCount, price4);
}

// ---- Generator ----------------------------------------------------------------------------------

TEST_F(StageMapTest, FlagsStandAtTheirAnglesAndRelicsClearTheirTrees) {
  StageMap& map = startMap();
  TreeGenerator& generator = map.object().addComponent<TreeGenerator>();
  // Every distance below scales with this radius: the flags stand at 7.95 and the relic at 7.5.
  generator.radius = 10;
  generator.itemContainer = engine::Ref<engine::Transform>(map.object().transform());
  generator.flagTemplate = emptyTemplate("test/flag");
  generator.numFlag = 4;
  // The angle of the first flag. Four flags are 360 / 4 = 90 degrees apart, so they stand at 45,
  // 135, 225 and 315, one in each quadrant.
  generator.flagArrangementAngle = 45;
  generator.placeFlags();
  // Flags stand at 0.795 of the radius. On a diagonal both coordinates are 7.95 / 1.414, about
  // 5.62.
  const float d = 10 * 0.795f / std::sqrt(2.f);
  const Vector3 expected[] = {{d, d, 0}, {-d, d, 0}, {-d, -d, 0}, {d, -d, 0}};
  // Fatal, because child(k) is read next. It also fixes children 0 to 3 as flags, which makes the
  // relic child 4 further down.
  ASSERT_EQ(map.object().transform().childCount(), 4);
  for (int k = 0; k < 4; ++k) {
    const Vector3 at = map.object().transform().child(k).position();
    EXPECT_NEAR(at.x, expected[k].x, 1e-4f) << k;
    EXPECT_NEAR(at.y, expected[k].y, 1e-4f) << k;
  }

  // When the battle reports itself ready: relic 1 at 90 degrees, 0.75 x radius, whose tree half a
  // unit below goes from the scene and the list; relic 2 is collected and skipped; two chests,
  // which clear no trees.
  engine::Resources::registerTemplate("test/relic", [](engine::SceneObject& root) { root.addComponent<ItemMapRelic>(); });
  // Unlike the flag and chest templates, this one must carry a component, the ItemMapRelic.
  generator.relicTemplate = engine::Resources::load<engine::Template>("test/relic");
  generator.chestTemplate = emptyTemplate("test/chest");
  generator.numChest = 2;
  generator.stageId = 1;
  // The arguments are the stage, equal to the stageId above, and the relic. This has to be saved
  // before the event, because the relics are placed while the event is handled.
  StageProgressData::setHiddenRelicCollected(1, 2);
  // 0.3 below the spot where the relic will stand. The far tree is about 5.4 away from it and must
  // survive. The Ref turns false once its object is destroyed, which is what the check below
  // reads.
  const engine::Ref<MapTree> near(makeTree({0, 7.2f, 0}));
  MapTree& far = makeTree({3, 3, 0});
  map.listMapTree = {near, engine::Ref<MapTree>(far)};
  // The first roll is the angle, 0.25 of a full turn or 90 degrees. The second sets the distance
  // and comes out at 0.75 x 10 = 7.5.
  engine::testing::forceRandom({0.25f, 0.5f});
  // No frame is stepped after this, so the placing and the clearing must both be finished when the
  // call returns.
  EventBus::triggerEvent(OnGameInitializedEvent{});
  EXPECT_FALSE(near) << "the cleared tree is gone from the scene at once";
  ASSERT_EQ(map.listMapTree.size(), 1u);
  EXPECT_EQ(map.listMapTree[0].get(), &far);
  EXPECT_EQ(map.object().transform().childCount(), 4 + 1 + 2) << "4 flags, 1 relic, 2 chests";
  // Index 4 holds only while relics are created after the flags and before the chests.
  const Vector3 relic = map.object().transform().child(4).position();
  EXPECT_NEAR(relic.x, 0, 1e-4f);
  EXPECT_NEAR(relic.y, 7.5f, 1e-4f);
}

TEST_F(StageMapTest, TheTreeGridLeavesOnlyTheStrictInsideOfTheBaseFree) {
  StageMap& map = startMap();
  TreeGenerator& generator = map.object().addComponent<TreeGenerator>();
  // The generator enters the trees it makes in the map's list as MapTree, so the template has to
  // provide that component.
  engine::Resources::registerTemplate("test/gridTree", [](engine::SceneObject& root) { root.addComponent<MapTree>(); });
  generator.treeTemplate = engine::Resources::load<engine::Template>("test/gridTree");
  generator.treeContainer = engine::Ref<engine::Transform>(map.object().transform());
  // A small disc around a base that reaches from -1.5 to 1.5 on both axes, leaving a narrow ring
  // for trees.
  generator.radius = 2.5f;
  engine::SceneObject& topLeft = *engine::SceneObject::create("TopLeft");
  // Up is positive y, so the top left corner has the smaller x and the larger y.
  topLeft.transform().setPosition({-1.5f, 1.5f, 0});
  engine::SceneObject& bottomRight = *engine::SceneObject::create("BottomRight");
  bottomRight.transform().setPosition({1.5f, -1.5f, 0});
  generator.centerRectTopLeft = engine::Ref<engine::Transform>(topLeft.transform());
  generator.centerRectBottomRight = engine::Ref<engine::Transform>(bottomRight.transform());
  generator.generateTrees();
  int onBorder = 0;
  for (const engine::Ref<MapTree>& tree : map.listMapTree) {
    const Vector3 p = tree->object().transform().position();
    // A point is inside only when both coordinates are strictly within the base: (1.5, 0) may hold
    // a tree, (1, 0) may not.
    EXPECT_FALSE(std::abs(p.x) < 1.5f && std::abs(p.y) < 1.5f) << "no tree strictly inside the base";
    // The outer limit is strict as well. A tree at (1.5, 2), exactly 2.5 from the centre, would
    // fail here.
    EXPECT_LT(std::hypot(p.x, p.y), 2.5f);
    // Strictly inside points have already failed above, so what is counted here lies on the
    // border.
    if (std::abs(p.x) <= 1.5f && std::abs(p.y) <= 1.5f) ++onBorder;
  }
  // Also keeps the test from passing on an empty list, for which the loop checks nothing.
  EXPECT_GT(onBorder, 0) << "grid points on the border still get trees";
}

// ---- Trees --------------------------------------------------------------------------------------

struct FallCase {
  const char* why;
  float dropRate;         // outer (Hero, DropRate) percent
  float diamondRate;      // level-up (Diamond, TriggerRate) percent
  float logRoll, diamondRoll;
  // What this one case pays. The test adds it to running totals, because the same player goes
  // through all the cases.
  int logs, diamonds;
};

TEST_F(StageMapTest, AFallPaysOnceAfterItsFlights) {
  // Rates are fractions, 0.3 being 30 percent, and a hit needs a roll strictly below the rate: 0.1
  // hits and 0.3 does not.
  const FallCase cases[] = {
      {"no bonus: exactly one log", 0, 0, 0.5f, 0.5f, 1, 0},
      {"a drop-rate roll under the percent: 1 + 5 logs", 0.3f, 0, 0.1f, 0.5f, 6, 0},
      {"a roll at the percent is no hit", 0.3f, 0, 0.3f, 0.5f, 1, 0},
      {"a diamond roll under the card's rate pays its whole gain", 0, 0.5f, 0.5f, 0.2f, 1, 2},
  };
  StageMap& map = startMap();
  ObjectPoolerInactive& roots = addRootPool();
  Heard<OnTreeDestroy> fallen;
  PlayerMain& ledger = *player;
  // Only whole diamonds are paid, so a gain of 2.7 brings 2 in the last case. It stays the same
  // for all cases; just the rate changes.
  setBuff(ledger.levelUpBuff, BuffEntity::Diamond, StatType::ResourceGain, {2.7f, 0});
  int paidLogs = 0, paidDiamonds = 0, falls = 0;
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Starts each case with an empty outer table. The level-up table lives on, so its rate is
    // written every time, including the zeros.
    ledger.outterBuff.emplace();
    setBuff(*ledger.outterBuff, BuffEntity::Hero, StatType::DropRate, {0, c.dropRate});
    setBuff(ledger.levelUpBuff, BuffEntity::Diamond, StatType::TriggerRate, {0, c.diamondRate});
    MapTree& tree = makeTree({5, 5, 0}, &map.object().transform());
    map.listMapTree.emplace_back(tree);
    // A tree arms only after a short delay, and until then there is no life to hit.
    stepSeconds(0.2f);
    ASSERT_TRUE(tree.isArmed());
    // Forced only once the tree is armed, right before the fall that uses the rolls: first the one
    // for logs, then the one for diamonds.
    engine::testing::forceRandom({c.logRoll, c.diamondRoll});
    // Two killing hits in one frame: the second fall does nothing.
    tree.life()->setHp(BigNumber());
    // A default BigNumber is zero, so this is the second killing hit. The event count below must
    // still rise by one only.
    tree.life()->setHp(BigNumber());
    ++falls;
    EXPECT_EQ(fallen.count, falls);
    EXPECT_FALSE(tree.boxCollider2D->enabled());
    EXPECT_FALSE(tree.spriteTree->enabled());
    EXPECT_TRUE(tree.object().activeSelf()) << "a felled tree stays as an empty object";
    EXPECT_TRUE(map.listMapTree.empty());
    EXPECT_EQ(ledger.currencyLogRounded, paidLogs) << "nothing is paid before the flights land";
    // Long enough for the flights to land; the payment comes with them.
    stepSeconds(0.6f);
    paidLogs += c.logs;
    paidDiamonds += c.diamonds;
    EXPECT_EQ(ledger.currencyLogRounded, paidLogs);
    EXPECT_EQ(ledger.currencyDiamond, paidDiamonds);
    // Tree roots are pooled rather than destroyed, so by now each must be back in its inactive
    // state, ready for the next fall.
    for (const engine::Ref<engine::SceneObject>& root : roots.pooledObjects) EXPECT_FALSE(root->activeSelf());
  }
}

TEST_F(StageMapTest, AHitBeforeTheStartUpChangesNothingAndTheTreeArmsAsWritten) {
  StageMap& map = startMap();
  MapTree& tree = makeTree({5, 5, 0}, &map.object().transform());
  stepSeconds(0.05f);
  EXPECT_EQ(tree.damageableModule(), nullptr) << "an unarmed tree offers no module: the blade ring skips it";
  // Together with the first wait this makes 0.2 s, the same time the fall test allows for arming.
  stepSeconds(0.15f);
  // Fatal, because the following lines go through this pointer.
  ASSERT_NE(tree.life(), nullptr);
  EXPECT_TRUE(tree.life()->isHpFull());
  // The tree takes its life from the map when it arms, not from a value of its own.
  EXPECT_EQ(tree.life()->maxHp(), map.treeHp());
  tree.life()->setHp(BigNumber());
  EXPECT_TRUE(tree.isDestroyed());
}

TEST_F(StageMapTest, FlashAndShakeRestoreTheirTree) {
  startMap();
  MapTree& tree = makeTree({5, 5, 0});
  // The effect is given no argument object here, and it has to play all the same.
  tree.playHitEffect(nullptr);
  tree.shake();
  // Three frames in, both effects are still running, so the changed scale and alpha can be seen.
  stepFrames(3);
  EXPECT_GT(tree.rotor->localScale().x, 1.f);
  EXPECT_LT(tree.spriteTree->color().a, 1.f);
  stepSeconds(0.4f);
  // Compared exactly, not within a tolerance: the effects must end by setting the rest values,
  // since a last step that merely comes close would fail.
  EXPECT_EQ(tree.rotor->localScale().x, 1.f);
  EXPECT_EQ(tree.spriteTree->color().a, 1.f);
  EXPECT_EQ(tree.rotor->localRotation(), engine::Quaternion::identity());
}

}  // namespace
}  // namespace game::testing
