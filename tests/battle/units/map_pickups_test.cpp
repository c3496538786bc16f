// The map pick-ups: the tree block, flags, chests, the weapon pick-up and the hidden relics with
// the battle screen's relic row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/LifeBigNumber.h"
#include "battle/Register.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/support/MapFixture.h"
#include "battle/support/TraceCapture.h"
#include "battle/units/CaveQuizGamePlay.h"
#include "battle/units/ItemDrop.h"
#include "battle/units/ItemMapPickups.h"
#include "battle/units/ItemMapRelic.h"
#include "battle/units/UiHiddenRelic.h"
#include "battle/units/ItemWeapon.h"
#include "battle/units/Layers.h"
#include "battle/units/Register.h"
#include "battle/units/Texts.h"
#include "core/BattleEvents.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/HeroProgressData.h"
#include "data/RelicProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/RelicAsset.h"
#include "engine/io/Prefs.h"
#include "lobby/ILvStageRelic.h"
#include "ui/ItemFlyTransition.h"
#include "data/config/FlagAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/TreasureAsset.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupAssetReceiver.h"
#include "ui/PopupItemReceiver.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"

namespace game::testing {
namespace {

/// The treasure popup as the tests see it: it keeps the package it was given.
struct TreasurePopup : Popup, PopupAssetReceiver<PackageItem> {
  // Empty until the popup is handed its package, so the chest test asserts it before reading the
  // amount.
  AssetRef<PackageItem> package;
  void setAsset(AssetRef<PackageItem> asset) override { package = std::move(asset); }
};

/// The weapon pick-up popup as the tests see it: it keeps the item it claims.
struct WeaponPopup : Popup, PopupItemReceiver<ItemWeapon> {
  // Kept as a reference that turns false when the item is destroyed, so holding it here does not
  // keep the pick-up on the map.
  engine::Ref<ItemWeapon> item;
  void setItem(engine::Ref<ItemWeapon> weapon) override { item = std::move(weapon); }
};

class MapPickupsTest : public MapFixture {
 protected:
  // The base fixture and the battle's own registrations come first. The two test popups then go in
  // under the ids the battle code asks for, so the pick-ups open them as they would the real ones.
  void SetUp() override {
    MapFixture::SetUp();
    registerBattle();
    // Without an animator each popup closes one frame after Close.
    const auto noAnimator = [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); };
    PopupTemplate::registerPopup<TreasurePopup>(Texts::treasureId, noAnimator);
    PopupTemplate::registerPopup<WeaponPopup>(Texts::collectWeaponInGameId, noAnimator);
  }
  /// A pick-up as the map templates make it: a trigger on the pick-up layer.
  template <class T>
  T& makePickup(engine::Vector3 position) {
    // The component is added last, so position, layer and trigger are already in place when the
    // pick-up comes into being. The box is 1 x 1, reaching half a unit to each side of the
    // position.
    engine::SceneObject& root = *engine::SceneObject::create("Pickup");
    root.transform().setPosition(position);
    root.setLayer(UnitLayers::Pickup);
    auto& collider = root.addComponent<engine::BoxCollider2D>();
    collider.setSize({1, 1});
    collider.setTrigger(true);
    return root.addComponent<T>();
  }
  /// The popup made under that id, if any.
  template <class P>
  static P* opened(std::string_view id) {
    // Gives null when nothing was made under the id, when the object has gone, or when it does not
    // carry the wanted popup type. Callers assert the result before using it.
    const auto& cache = CanvasGlobal::instance()->GOCache();
    const auto found = cache.find(id);
    engine::SceneObject* object = found == cache.end() ? nullptr : found->second.get();
    return object ? object->getComponent<P>() : nullptr;
  }
  // Sets the tree's life to zero directly, without an attack or a damage roll.
  static void fell(MapTree& tree) { tree.life()->setHp(BigNumber()); }
  // Puts a flag with a ten-second duration into the persistent list and returns the same shared
  // asset, so a test can compare the address in the event with it. The text given is the one the
  // toast shows.
  static AssetRef<FlagAsset> addFlag(const std::string& text) {
    auto flag = std::make_shared<FlagAsset>();
    flag->buffFlag.buffValueFormation.content = text;
    flag->hasDuration = true;
    flag->duration = 10;
    PersistenceAsset::instance()->listFlagAsset.push_back(flag);
    return flag;
  }
};

TEST_F(MapPickupsTest, AFlagUnderTwoTreesIsTakenOnlyOnceBothFallAndGivesItsBuff) {
  startMap();
  const AssetRef<FlagAsset> flag = addFlag("Faster feet");
  Heard<FlagBuffEvent> buffs;
  const engine::Vector3 at{20, 20, 0};
  ItemMapFlag& item = makePickup<ItemMapFlag>(at);
  // The plain reference above must not be used once the pick-up is removed. This one turns false
  // at that moment and is what the test asks.
  const engine::Ref<ItemMapFlag> ref(item);
  // Both trees stand 0.3 units from the centre, well inside the box of the pick-up, so each counts
  // as a block.
  MapTree& left = makeTree({at.x - 0.3f, at.y, 0});
  MapTree& right = makeTree({at.x + 0.3f, at.y, 0});
  engine::SceneObject& hero = makeHeroBody({at.x + 5, at.y, 0});
  // Time for the tree contacts to arrive; the count of 2 shows that they did before the hero comes
  // near.
  stepSeconds(0.2f);
  EXPECT_EQ(item.treeBlockCount(), 2);
  TraceCapture trace;
  // Walking on and off while trees still stand: nothing is taken.
  for (MapTree* falling : {&left, &right}) {
    hero.transform().setPosition(at);
    stepFrames(2);
    EXPECT_TRUE(ref) << "a covered pick-up stays";
    EXPECT_EQ(buffs.count, 0);
    hero.transform().setPosition({at.x + 5, at.y, 0});
    fell(*falling);
    // The contact exit is reported by a physics step, so the count is right only after some
    // frames.
    stepFrames(2);
  }
  EXPECT_FALSE(item.isBlockedByTree()) << "each felled tree's collider going off counts as an exit";
  // A new entry is needed here, now that no tree blocks the pick-up.
  hero.transform().setPosition(at);
  stepFrames(2);
  EXPECT_FALSE(ref) << "the taken pick-up is removed";
  ASSERT_EQ(buffs.count, 1);
  // Compared by address: the event carries the listed asset itself and not a copy of it.
  EXPECT_EQ(buffs.last.asset, flag.get());
  const std::string text = trace.close();
  EXPECT_NE(text.find(R"("kind":"toast","text":"Faster feet","lifetime":1.5)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("kind":"pickup","item":"flag","x":20,"y":20)"), std::string::npos) << text;
}

TEST_F(MapPickupsTest, AnEmptyFlagTreasureOrQuizListOnlyRemovesThePickUp) {
  BattleController& controller = startBattle();
  // All three lists are emptied before the pick-ups exist, so none of them can have chosen an
  // entry earlier.
  PersistenceAsset::instance()->listFlagAsset.clear();
  PersistenceAsset::instance()->listTreasureAsset.clear();
  PersistenceAsset::instance()->listQuizAsset.clear();
  Heard<FlagBuffEvent> buffs;
  // Three units apart, so that a hero body placed on one pick-up does not touch its neighbours.
  const engine::Ref<ItemMap> flag(makePickup<ItemMapFlag>({0, 0, 0}));
  const engine::Ref<ItemMap> chest(makePickup<ItemMapTreasure>({3, 0, 0}));
  const engine::Ref<ItemMap> cave(makePickup<ItemMapCaveQuiz>({6, 0, 0}));
  for (const engine::Ref<ItemMap>& item : {flag, chest, cave}) {
    // The position is read before the step, because the pick-up is gone after it and the reference
    // is then empty.
    makeHeroBody(item->transform().position());
    stepFrames(2);
    EXPECT_FALSE(item);
  }
  EXPECT_EQ(buffs.count, 0);
  EXPECT_FALSE(controller.isPaused()) << "no treasure, no popup step, no quiz";
  // Not only is the battle unpaused: no popup step is left waiting that could pause it later.
  EXPECT_EQ(MetaPopupQueueIngame::instance()->count(), 0);
  EXPECT_EQ(CaveQuizGamePlay::existing(), nullptr);
}

TEST_F(MapPickupsTest, TheTemplatesMakeTriggersOnThePickUpLayer) {
  registerBattleUnits();
  HeroProgressData::heroUpgradeLevels().setLevel(HeroProgressData::upgradeMelee, 0);
  struct Row {
    std::string_view path;
    // Asks whether the made object carries the component for its path. The relic's row also
    // compares its icon, and checks for a missing component first so that it is not read through
    // null.
    std::function<bool(engine::SceneObject&)> holdsItsKind;
  };
  const Row rows[] = {
      {ResourcePaths::itemMapFlag, [](engine::SceneObject& o) { return o.getComponent<ItemMapFlag>() != nullptr; }},
      {ResourcePaths::itemMapTreasure, [](engine::SceneObject& o) { return o.getComponent<ItemMapTreasure>() != nullptr; }},
      {ResourcePaths::itemMapCaveQuiz, [](engine::SceneObject& o) { return o.getComponent<ItemMapCaveQuiz>() != nullptr; }},
      // The relic shows its own icon on the item's renderer.
      {ResourcePaths::itemMapRelic,
       [](engine::SceneObject& o) {
         ItemMapRelic* relic = o.getComponent<ItemMapRelic>();
         return relic && relic->icon.get() == o.getComponent<engine::SpriteRenderer>();
       }},
  };
  for (const Row& r : rows) {
    const engine::Ref<engine::SceneObject> item =
        engine::instantiate(engine::Resources::load<engine::Template>(r.path), nullptr);
    // Asserted, because the checks that follow read through the object; the same goes for its
    // collider.
    ASSERT_TRUE(item) << r.path;
    EXPECT_EQ(item->layer(), UnitLayers::Pickup) << r.path;
    const auto* collider = item->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr) << r.path;
    EXPECT_TRUE(collider->isTrigger()) << r.path;
    EXPECT_TRUE(r.holdsItsKind(*item)) << r.path;
  }
}

TEST_F(MapPickupsTest, ADroppedItemPopsInAndActsHalfASecondLater) {
  ItemDrop& drop = engine::SceneObject::create("Drop")->addComponent<ItemDrop>();
  int actions = 0;
  drop.dropItem([&] { ++actions; });
  // The scale is zero as soon as the call returns, so the item is never drawn at full size before
  // it pops in.
  EXPECT_EQ(drop.transform().localScale(), (engine::Vector3{0, 0, 0}));
  stepFrames(15);  // 0.25 s: the out-quart ease is past 90 %
  // Halfway through the half second an out-quart ease stands at 1 - 0.5^4 = 0.9375, between the
  // two limits.
  EXPECT_GT(drop.transform().localScale().x, 0.9f);
  EXPECT_LT(drop.transform().localScale().x, 1);
  // The action waits for the end of the pop-in. After 30 frames in all, 0.5 s, the scale is
  // exactly 1 and the action has run once.
  EXPECT_EQ(actions, 0);
  stepFrames(15);
  EXPECT_EQ(drop.transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(actions, 1);
  // A further second shows that the action is not repeated.
  stepSeconds(1);
  EXPECT_EQ(actions, 1);
  drop.dropItem({});  // no action: the pop-in alone
  stepSeconds(1);
  EXPECT_EQ(drop.transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(MapPickupsTest, AChestIsGoneAtOnceAndItsPopupHoldsTheBattleWhileOpen) {
  BattleController& controller = startBattle();
  auto treasure = std::make_shared<TreasureAsset>();
  treasure->packageItem = PackageItem(RewardType::Diamond, 7);
  // The list holds this treasure alone, so whichever entry the chest picks, it is the one worth 7.
  PersistenceAsset::instance()->listTreasureAsset = {treasure};
  const engine::Ref<ItemMapTreasure> chest(makePickup<ItemMapTreasure>({2, 2, 0}));
  makeHeroBody({2, 2, 0});
  stepFrames(2);
  // The chest does not wait for the popup to close; it is already gone while the battle is still
  // held.
  EXPECT_FALSE(chest);
  EXPECT_TRUE(controller.isPaused());
  TreasurePopup* popup = opened<TreasurePopup>(Texts::treasureId);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->package);
  EXPECT_EQ(popup->package->amount, 7);
  popup->Close();
  // The close takes one frame here, and the others let the queue release its pause.
  stepFrames(3);
  EXPECT_FALSE(controller.isPaused());
}

TEST_F(MapPickupsTest, EveryEntryOntoTheWeaponQueuesAPopupAndItShowsTheCurrentBlade) {
  BattleController& controller = startBattle();
  // Each template names its root after its tier, so the test can tell which model was made. The
  // tier is captured by value because the templates are used after the loop has ended.
  for (int tier = 1; tier <= 3; ++tier)
    engine::Resources::registerTemplate(ResourceLoader::joinPath({Texts::heroBladePath, std::to_string(tier)}),
                                        [tier](engine::SceneObject& root) { root.setName("Blade" + std::to_string(tier)); });
  // Set before the pick-up is made, because the blade model is already attached when it is looked
  // at below. Level 10 in steps of five selects tier 2.
  HeroProgressData::heroUpgradeLevels().setLevel(HeroProgressData::upgradeMelee, 10);  // two steps of five
  ItemWeapon& weapon = makePickup<ItemWeapon>({4, 4, 0});
  ASSERT_EQ(weapon.transform().childCount(), 1);
  EXPECT_EQ(weapon.transform().child(0).object().name(), "Blade2");
  engine::SceneObject& hero = makeHeroBody({4, 4, 0});
  stepFrames(2);
  EXPECT_TRUE(controller.isPaused()) << "the first entry pauses at once";
  // Leaving and coming back makes a second entry. The pick-up stays on the map until it is
  // claimed, so it can be entered again while its first popup is open.
  hero.transform().setPosition({10, 10, 0});
  stepFrames(2);
  hero.transform().setPosition({4, 4, 0});
  stepFrames(2);
  // Both entries count, the one whose popup is showing and the one waiting behind it.
  EXPECT_EQ(MetaPopupQueueIngame::instance()->count(), 2);
  WeaponPopup* popup = opened<WeaponPopup>(Texts::collectWeaponInGameId);
  ASSERT_TRUE(popup);
  // The popup gets the pick-up itself, so a claim acts on the item that was walked onto.
  EXPECT_EQ(popup->item.get(), &weapon);
}

// ---- Hidden relics -------------------------------------------------------------------------------

class HiddenRelicsTest : public MapPickupsTest {
 protected:
  void SetUp() override {
    MapPickupsTest::SetUp();
    // Three relics exist so that the row can be tested with a slot more than the stage has relics
    // for.
    for (int id : {1, 2, 3}) {
      auto relic = std::make_shared<RelicAsset>();
      relic->setId(id);
      PersistenceAsset::instance()->listRelic.push_back(relic);
    }
    // The flight object is loaded by path, so its template has to be registered; a bare object
    // with the transition component is enough.
    engine::Resources::registerTemplate(std::string(ResourcePaths::itemRelicTransition),
                                        [](engine::SceneObject& root) { root.addComponent<ItemRelicTransition>(); });
  }
  /// The relic row with that many slots, each with its collected mark.
  UiHiddenRelic& makeRow(int slots) {
    // The tests build the row before they start the map, and afterwards expect it to show the
    // stage's relics.
    UiHiddenRelic& row = engine::SceneObject::create("HiddenRelics")->addComponent<UiHiddenRelic>();
    for (int i = 0; i < slots; ++i) {
      engine::SceneObject& slot = *engine::SceneObject::create("Slot", &row.transform());
      ILvStageRelic& item = slot.addComponent<ILvStageRelic>();
      // The mark is a child of the slot, so a slot at rest has one child. The tests below count
      // children to see whether a flight was made.
      item.markCollected = engine::SceneObject::create("Collected", &slot.transform());
      row.listHiddenRelic.emplace_back(item);
    }
    return row;
  }
  // The slot index is zero-based and not checked. Relic 2 of stage 1 sits in slot 1.
  static bool marked(const UiHiddenRelic& row, int slot) { return row.listHiddenRelic[slot]->markCollected->activeSelf(); }
  // The relic's asset is looked up by id among those added in SetUp, so only ids 1 to 3 will do.
  ItemMapRelic& placeRelic(int id, engine::Vector3 at) {
    ItemMapRelic& relic = makePickup<ItemMapRelic>(at);
    relic.setData(RelicProgressData::getRelicAsset(id));
    return relic;
  }
};

TEST_F(HiddenRelicsTest, TheRowShowsTheStagesRelicsAndHidesTheRest) {
  // Stage 1 hides relics 1 and 2; relic 2 was collected in an earlier battle.
  StageProgressData::setHiddenRelicCollected(1, 2);
  UiHiddenRelic& row = makeRow(3);
  startMap();
  // Asserted, because the loop that follows matches slots to relics by position: slot 0 holds
  // relic 1, slot 1 holds relic 2.
  ASSERT_EQ(row.stageRelicIds, (std::vector<int>{1, 2}));
  for (int i : {0, 1}) {
    EXPECT_TRUE(row.listHiddenRelic[i]->object().activeSelf()) << "slot " << i;
    EXPECT_EQ(row.listHiddenRelic[i]->relicId(), i + 1);
  }
  EXPECT_FALSE(marked(row, 0));
  EXPECT_TRUE(marked(row, 1)) << "a relic collected before shows collected from the start";
  EXPECT_FALSE(row.listHiddenRelic[2]->object().activeSelf()) << "a slot beyond the stage's relics is hidden";
}

TEST_F(HiddenRelicsTest, ATakenRelicIsSavedAtOnceAndMarkedWhenItsFlightLands) {
  UiHiddenRelic& row = makeRow(2);
  startMap();
  // Checked before the pick-up, so that the mark seen at the end can only come from this flight.
  EXPECT_FALSE(marked(row, 1));
  const engine::Ref<ItemMapRelic> relic(placeRelic(2, {6, 6, 0}));
  EXPECT_EQ(ItemMapRelic::instance().get(), relic.get());
  TraceCapture trace;
  makeHeroBody({6, 6, 0});
  stepFrames(2);
  EXPECT_FALSE(relic);
  // After the reopen, the collected state below comes from what was written to storage, not from
  // values still held in memory.
  engine::Prefs::reopen();  // what a kill during the flight would leave
  EXPECT_TRUE(StageProgressData::isHiddenRelicCollected(1, 2));
  EXPECT_EQ(RelicProgressData::reserveCard().getReservedCards(2), 1) << "one fragment of the relic";
  EXPECT_EQ(row.listHiddenRelic[1]->transform().childCount(), 2) << "the mark and the flight";
  EXPECT_FALSE(marked(row, 1)) << "marked only on arrival";
  // The picked set follows the arrival, like the mark; only the saved progress runs ahead of the
  // flight.
  EXPECT_TRUE(row.GetPickedRelics().empty());
  // Uses the flight time of the relic kind with a tenth of a second to spare, so the test keeps
  // pace if that time is changed.
  stepSeconds(MetaDroppingRes::instance()->flightTime(DropKind::Relic) + 0.1f);
  EXPECT_TRUE(marked(row, 1));
  EXPECT_EQ(row.GetPickedRelics(), std::set<int>{2});
  const std::string text = trace.close();
  EXPECT_NE(text.find(R"("kind":"relic.found","relic":2,"saved":true)"), std::string::npos) << text;
}

TEST_F(HiddenRelicsTest, ARelicWithoutASlotIsSavedAndCountedAsPicked) {
  UiHiddenRelic& row = makeRow(1);  // shows relic 1 only
  startMap();
  // Relic 2 belongs to the stage, but the single slot is taken by relic 1, so there is nowhere for
  // a flight to land.
  placeRelic(2, {6, 6, 0});
  makeHeroBody({6, 6, 0});
  stepFrames(2);
  EXPECT_TRUE(StageProgressData::isHiddenRelicCollected(1, 2));
  // There is no arrival to wait for, so the relic counts as picked within the same frames that
  // save it.
  EXPECT_EQ(row.GetPickedRelics(), std::set<int>{2});
  // The one child is the slot's own collected mark.
  EXPECT_EQ(row.listHiddenRelic[0]->transform().childCount(), 1) << "no flight is made";
}

}  // namespace
}  // namespace game::testing
