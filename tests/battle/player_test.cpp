// The battle ledger: the run's currencies and experience with the card popup it queues, the
// combined buff getters over filled tables, the card and flag tables, and every flag effect: the
// hero's timed effects, the forts' attack speed and the heals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackerModule.h"
#include "battle/BattleController.h"
#include "battle/DamageableModule.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/PlayerMain.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/support/UnitFakes.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingFort.h"
#include "battle/units/BuildingGoldMine.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/Hero.h"
#include "core/BattleEvents.h"
#include "data/Currencies.h"
#include "data/config/FlagAsset.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/QuizAsset.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Animator.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"

namespace {

using namespace game;
using game::testing::TestWeapon;
using game::testing::UnitFixture;
using game::testing::UnitSpec;
using game::testing::battleJournal;
using game::testing::Heard;

// Appends to the one journal that all the doubles below share. Tests compare its whole content in
// order, so each double notes exactly one word a call.
void note(const char* what) { battleJournal().push_back(what); }

// Bots and buildings that note what the ledger asks of them.
struct NotedCarpenter : BotCarpenter {
  // Replaces the base method without calling it. No stats are rebuilt, so the bot needs no data or
  // modules; the journal shows that the call came and when. The other bots and the healed
  // buildings work the same way.
  void updateAllStat() override { note("carpenter"); }
};
struct NotedSoldier : BotSolider {
  void updateAllStat() override { note("soldier"); }
};
struct NotedArcher : BotArcher {
  void updateAllStat() override { note("archer"); }
};
struct NotedZideradev : BotZideradev {
  void updateAllStat() override { note("zideradev"); }
};
struct HealedHome : BuildingHome {
  void recoveryFullHp() override { note("home"); }
};
struct HealedWall : BuildingWall {
  void recoveryFullHp() override { note("wall"); }
};
// Each fort notes the same word, so the journal shows how many forts were healed and at which
// place in the order, but not which one came first.
struct HealedFort : BuildingFort {
  void recoveryFullHp() override { note("fort"); }
};
struct HealedMine : BuildingGoldMine {
  void recoveryFullHp() override { note("mine"); }
};
struct HealedCarpenterHouse : BuildingCarpenter {
  void recoveryFullHp() override { note("carpenter house"); }
};
struct HealedSoldierHouse : BuildingSolider {
  void recoveryFullHp() override { note("soldier house"); }
};
struct HealedArcherHouse : BuildingArcher {
  void recoveryFullHp() override { note("archer house"); }
};
struct HealedZideradevHouse : BuildingZideradev {
  void recoveryFullHp() override { note("zideradev house"); }
};

// Makes a parentless object with one component and returns that component. The handle from create
// is dropped here, so callers count on the scene to keep the object alive.
template <class T>
T& make(const char* name) {
  return engine::SceneObject::create(name)->addComponent<T>();
}

// Builds a buff with a single value pair. Entity, stat and building type together give the table
// key: Building, Def and Fort end up under "BuildingDefFort". With the default None the key has no
// building part, as in "HeroAtk".
LevelUpBuff cardBuff(BuffEntity entity, StatType stat, BuffValue pair, BuildingType building = BuildingType::None) {
  LevelUpBuff buff;
  buff.buffTarget = {entity, stat};
  buff.buildingType = building;
  buff.buffValueFormation.listValue = {pair};
  return buff;
}

// The flag twin of cardBuff, with the same target and pair, so a test can send equal numbers down
// both paths. The duration of 5 is what the fort test steps past to see its effect end.
FlagAsset flag(BuffEntity entity, StatType stat, BuffValue pair, BuildingType building = BuildingType::None) {
  FlagAsset asset;
  asset.buffFlag.buffTarget = {entity, stat};
  asset.buffFlag.buildingType = building;
  asset.buffFlag.buffValueFormation.listValue = {pair};
  asset.duration = 5;
  return asset;
}

// Each test gets its own fixture and so its own ledger. Tests that need several ledgers make more
// in their loops, so that sums from one row do not leak into the next.
class PlayerTest : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    // The card popup of these tests: no animator, so it closes one frame after Close.
    PopupTemplate::registerPopup<Popup>(Texts::levelUpUpgradeSkillId, [](Popup& p) {
      p.getComponent<engine::Animator>()->setController(nullptr);
    });
    // This ledger has no relic table yet: outterBuff is an empty optional. A test that wants relic
    // entries must emplace the table before it stacks into it.
    ledger = &make<Player>("Ledger");
  }

  /// The card popup now up, or null.
  Popup* cardPopup() const {
    CanvasGlobal* canvas = CanvasGlobal::existing();
    if (!canvas || !canvas->isAlreadyShown<Popup>(Texts::levelUpUpgradeSkillId)) return nullptr;
    // The result of find is used without a check against end, so it relies on the isAlreadyShown
    // test above. Keep that test first.
    return canvas->GOCache().find(Texts::levelUpUpgradeSkillId)->second->getComponent<Popup>();
  }
  // A failed ASSERT_NE leaves this helper but not the calling test, which runs on. That is why
  // callers check the pause state after it instead of taking the close for granted.
  void closeCard() {
    Popup* popup = cardPopup();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    stepUntil([&] { return cardPopup() == nullptr; }, 30);
  }
  static int queued() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::existing();
    // No queue counts as zero waiting cards, so a test can ask before any level-up has brought a
    // queue into being.
    return queue ? queue->count() : 0;
  }

  /// The battle core's part of a hero: modules and effects, without a model, probe or follower.
  struct BareHero : Hero {
    std::string modelAssetKey() const override { return {}; }

   protected:
    // The qualified call goes straight to Combatant's step and skips Hero's own, which leaves a
    // hero that has modules and effects and needs nothing else in the scene.
    void initOnce() override { Combatant::initOnce(); }
  };
  /// A hero with its modules and one test weapon, moving at 2, spawned.
  Hero& makeHero() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::create("Hero", &gameplay->transform());
    Hero& hero = root->addComponent<BareHero>();
    root->addComponent<MovementModule>();
    root->addComponent<DamageableModule>();
    root->addComponent<LifeBigNumber>();
    engine::Ref<engine::SceneObject> attacker = engine::SceneObject::create("Attacker", &root->transform());
    attacker->addComponent<AttackerModule>();
    engine::SceneObject::create("Weapon", &attacker->transform())->addComponent<TestWeapon>();
    // Data comes last, once the modules, the attacker and its weapon are in place. The speed of 2
    // is the base from which the movement flag's expected 4 is worked out.
    hero.setData(assetOf(UnitSpec("hero").movSpeed(2)));
    return hero;
  }
  Player* ledger = nullptr;
};

// ---- Currencies and experience ------------------------------------------------------------------------

TEST_F(PlayerTest, AFreshLedgerStartsAtLevelOneWithNothing) {
  EXPECT_EQ(ledger->level, 1.f);
  EXPECT_EQ(ledger->levelRounded, 1);
  EXPECT_EQ(ledger->currencyLogRounded, 0);
  EXPECT_EQ(ledger->currencyGold, BigNumber());
  EXPECT_EQ(ledger->currencyDiamond, 0);
  EXPECT_FALSE(ledger->outterBuff.has_value()) << "the relic table exists from init on";
  EXPECT_EQ(ledger->getHeroAttackRangeBuff(), BuffValue::zero) << "reads before init count as (0, 0)";
  EXPECT_EQ(ledger->getPetCount(), 0) << "pet line locked, no pet-count card";
  EXPECT_FALSE(ledger->isMain());
}

// The running total is first cut to tenths and then rounded up: 2.35 becomes 2.3 and shows 3,
// while 2.05 becomes 2.0 and shows 2. It is the total that is cut, not each amount, so 2.0 less
// 0.3 is 1.7 and shows 2.
TEST_F(PlayerTest, LogsShowTheTenthsCutThenRoundedUp) {
  struct Row {
    const char* why;
    std::vector<float> amounts;
    int shown;
  };
  const Row rows[] = {
      {"2.35 rounds up to 3", {2.35f}, 3},
      {"2.05: the twentieth is cut before rounding, so 2", {2.05f}, 2},
      {"a whole count stays", {2.0f}, 2},
      {"spending 0.3 of 2 leaves 1.7, still shown as 2", {2.0f, -0.3f}, 2},
      {"less than a tenth shows nothing", {0.05f}, 0},
      {"spent to nothing", {1.5f, -1.5f}, 0},
  };
  for (const Row& r : rows) {
    Player& fresh = make<Player>("Ledger");
    // Made anew for each row so that its count starts at zero.
    Heard<IngameLogUpdatedEvent> heard;
    for (float a : r.amounts) fresh.updateLog(a, true);
    EXPECT_EQ(fresh.currencyLogRounded, r.shown) << r.why;
    // One event comes for each update asked to redraw, even where the shown number stays put, as
    // with 0.05, which still shows 0.
    EXPECT_EQ(heard.count, static_cast<int>(r.amounts.size())) << r.why;
  }
  Heard<IngameLogUpdatedEvent> quiet;
  ledger->updateLog(1, false);
  EXPECT_EQ(quiet.count, 0) << "no redraw asked, no event";
}

TEST_F(PlayerTest, DiamondsReachTheWalletOnceAsTheyAreEarned) {
  // The wallet outlives a run and may already hold diamonds, so the test measures the rise and not
  // the amount.
  const int before = DiamondResource::value();
  Heard<IngameDiamondUpdatedEvent> heard;
  for (int pickup = 0; pickup < 3; ++pickup) ledger->updateDiamond(10, true);
  EXPECT_EQ(ledger->currencyDiamond, 30);
  // Each pickup must add its own 10. Were the run's total handed over each time, the wallet would
  // gain 10 + 20 + 30 = 60 instead of 30.
  EXPECT_EQ(DiamondResource::value(), before + 30);
  EXPECT_EQ(heard.count, 3);
  engine::Prefs::reopen();  // what a restart reads: the committed wallet
  // The fallback of -1 keeps a missing key from passing for a stored amount.
  EXPECT_EQ(engine::Prefs::getInt(DiamondResource::instance().keyText(), -1), before + 30);
}

TEST_F(PlayerTest, GoldAddsAsABigNumber) {
  Heard<IngameGoldUpdatedEvent> heard;
  ledger->updateGold(BigNumber(1500), true);
  ledger->updateGold(BigNumber(2.5f, 1), false);  // 2500
  EXPECT_EQ(ledger->currencyGold, BigNumber(4000));
  // The second call passed false: its 2500 is in the total above, but it sent no event.
  EXPECT_EQ(heard.count, 1);
}

TEST_F(PlayerTest, ExperienceLevelsUpAndQueuesOneCardPopupPerCall) {
  startBattle();
  BattleController& controller = *BattleController::instance();
  Heard<IngameExpUpdatedEvent> heard;
  for (int i = 0; i < 48; ++i) ledger->updateExp(true);
  // The level carries the progress as its fraction: 48 of 49 points give about 1.98. The whole
  // level is cut and not rounded to nearest, so it stays at 1 until the last point.
  EXPECT_FLOAT_EQ(ledger->level, 1 + 48.f / 49);
  EXPECT_EQ(ledger->levelRounded, 1);
  EXPECT_EQ(ledger->expOfNextLevel, 0) << "set at the first level-up";
  EXPECT_EQ(cardPopup(), nullptr);

  ledger->updateExp(true);  // the 49th point completes level 1
  EXPECT_EQ(ledger->level, 2.f);
  EXPECT_EQ(ledger->levelRounded, 2);
  EXPECT_EQ(ledger->expOfCurrentLevel, 49);
  // Both bounds are running totals, not points per level: level 2 began at 49 and level 3 begins
  // at 90, which is 41 points later.
  EXPECT_EQ(ledger->expOfNextLevel, 90);
  EXPECT_EQ(heard.count, 49);
  ASSERT_NE(cardPopup(), nullptr);
  EXPECT_TRUE(controller.isPausedBy(PauseHolder::Queue)) << "the battle waits while the cards show";

  closeCard();
  EXPECT_FALSE(controller.isPaused());
  EXPECT_EQ(queued(), 0);
}

// Each call adds 1 x (1 + the percent part of the gain). With 0.5, 32 calls give 48 and 33 give
// 49.5, which is cut to 49 and just reaches level 2.
TEST_F(PlayerTest, ExperienceGainAndJumps) {
  startBattle();
  struct Row {
    const char* why;
    BuffValue gain;
    float startExp;
    int calls;
    float exp;
    int levelRounded;
    int cards;
  };
  const Row rows[] = {
      {"a gain of 50 %: 1.5 a call, 32 calls stay below 49", {0, 0.5f}, 0, 32, 48, 1, 0},
      {"the truncated total decides: 49.5 is level 2", {0, 0.5f}, 0, 33, 49.5f, 2, 1},
      {"the flat part of the gain is not used", {100, 0}, 0, 48, 48, 1, 0},
      {"two levels in one call give one card step", {0, 0}, 89, 1, 90, 3, 1},
  };
  for (const Row& r : rows) {
    // Cards queued by the row before would add to this row's count. The queue is emptied and one
    // frame run before the new ledger earns anything.
    MetaPopupQueueIngame::instance()->clean();
    step();
    Player& fresh = make<Player>("Ledger");
    fresh.outterBuff.emplace().stack("HeroResourceGain", r.gain);
    // Writing the experience directly leaves the level at 1 until the next updateExp. From 89, one
    // call reaches 90 and so crosses both 49 and 90, yet a single card step may be queued.
    fresh.currencyExp = r.startExp;
    for (int i = 0; i < r.calls; ++i) fresh.updateExp(false);
    EXPECT_FLOAT_EQ(fresh.currencyExp, r.exp) << r.why;
    EXPECT_EQ(fresh.levelRounded, r.levelRounded) << r.why;
    EXPECT_EQ(queued(), r.cards) << r.why;
  }
}

TEST_F(PlayerTest, TheBattleRunsAgainOnlyWhenTheQuizAndTheCardsAreBothDone) {
  for (bool quizFirst : {true, false}) {
    BattleController& controller = startBattle();
    Player& fresh = make<Player>("Ledger");
    // Each pause belongs to a holder, and the battle runs again when no holder is left. The quiz
    // takes its pause first, then the level-up adds the queue's; the two are released in either
    // order.
    controller.pause(PauseHolder::Quiz);
    // One point short of the 49 that complete level 1, so the single call below brings up the
    // cards.
    fresh.currencyExp = 48;
    fresh.updateExp(false);
    ASSERT_NE(cardPopup(), nullptr);
    if (quizFirst) {
      controller.resume(PauseHolder::Quiz);
      EXPECT_TRUE(controller.isPaused()) << "the cards still show";
      closeCard();
    } else {
      closeCard();
      EXPECT_TRUE(controller.isPausedBy(PauseHolder::Quiz)) << "closing the cards leaves the quiz's pause";
      controller.resume(PauseHolder::Quiz);
    }
    EXPECT_FALSE(controller.isPaused()) << (quizFirst ? "quiz first" : "cards first");
    // Removes this pass's controller at once, so the second order starts from a new battle with no
    // pause left over.
    engine::destroyImmediate(controller.object());
  }
}

// ---- Buffs ---------------------------------------------------------------------------------------------

enum class Table { Outer, LevelUp };

struct Entry {
  Table table;
  const char* key;
};

// The entries of a row get the weights 1, 2, 4 and so on, so leaving one out lowers the sum by an
// amount that names it. Four entries must give 1 + 2 + 4 + 8 = 15 in the value part and 15/1024 in
// the percent part.
TEST_F(PlayerTest, EachCombinedGetterSumsExactlyItsEntries) {
  using Getter = std::function<BuffValue(const Player&)>;
  struct Row {
    const char* name;
    Getter get;
    std::vector<Entry> entries;
  };
  constexpr auto O = Table::Outer;
  constexpr auto L = Table::LevelUp;
  // The building getters are asked for this one type, so the keys of their rows end in Fort for
  // the type's own entries and in All for the shared ones.
  const BuildingType fort = BuildingType::Fort;
  const Row rows[] = {
      // The plain (Hero, Atk) card entry is read by none; the conditional one by both attacks.
      {"HeroAttackRange", [](const Player& p) { return p.getHeroAttackRangeBuff(); },
       {{O, "HeroAtkRange"}, {O, "HeroAtk"}, {L, "HeroAtkRange"}, {L, "HeroAtkReduceCurrentHp"}}},
      {"HeroAttackMelee", [](const Player& p) { return p.getHeroAttackMeleeBuff(); },
       {{O, "HeroAtkMelee"}, {O, "HeroAtk"}, {L, "HeroAtkMelee"}, {L, "HeroAtkReduceCurrentHp"}}},
      {"HeroAttackSpeed", [](const Player& p) { return p.getHeroAttackSpeedBuff(); },
       {{O, "HeroAtkSpeed"}, {L, "HeroAtkSpeed"}}},
      {"HeroMaxHp", [](const Player& p) { return p.getHeroMaxHpBuff(); }, {{O, "HeroMaxHp"}, {L, "HeroMaxHp"}}},
      {"HeroResourceGain", [](const Player& p) { return p.getHeroResourceGainBuff(); },
       {{O, "HeroResourceGain"}, {L, "HeroResourceGain"}}},
      // Only the relic table answers defence and reduction; only the cards the current hp.
      {"HeroDefense", [](const Player& p) { return p.getHeroDefenseBuff(); }, {{O, "HeroDef"}}},
      {"HeroDmgReduction", [](const Player& p) { return p.getHeroDmgReduction(); }, {{O, "HeroDmgReduction"}}},
      {"HeroCurrentHp", [](const Player& p) { return p.getHeroCurrentHpBuff(); }, {{L, "HeroCurrentHp"}}},
      {"PetAttackSpeed", [](const Player& p) { return p.getPetAttackSpeedBuff(); },
       {{O, "PetAtkSpeed"}, {L, "PetAtkSpeed"}}},
      {"PetMoveSpeed", [](const Player& p) { return p.getPetMoveSpeedBuff(); }, {{O, "PetMovSpeed"}, {L, "PetMovSpeed"}}},
      {"PetAttackMelee", [](const Player& p) { return p.getPetAttackMeleeBuff(); },
       {{O, "PetAtkMelee"}, {L, "PetAtkMelee"}, {L, "PetAtk"}}},
      {"PetCount", [](const Player& p) { return p.getPetCountBuff(); }, {{O, "PetLimitCount"}, {L, "PetLimitCount"}}},
      {"WeaponSwingSpeed", [](const Player& p) { return p.getWeaponSwingSpeedBuff(); },
       {{O, "WeaponWeaponSwingSpeed"}, {L, "WeaponWeaponSwingSpeed"}}},
      {"WeaponCount", [](const Player& p) { return p.getWeaponCountBuff(); },
       {{O, "WeaponLimitCount"}, {L, "WeaponLimitCount"}}},
      {"WeaponSize", [](const Player& p) { return p.getWeaponSizeBuff(); },
       {{O, "WeaponWeaponSize"}, {L, "WeaponWeaponSize"}}},
      {"EnemyKnockBack", [](const Player& p) { return p.getEnemyKnockBackForceBuff(); },
       {{O, "EnemyKnockback"}, {L, "EnemyKnockback"}}},
      {"EnemyMoveSpeed", [](const Player& p) { return p.getEnemyMoveSpeedBuff(); }, {{O, "EnemyMovSpeed"}}},
      {"CoinOpenChest", [](const Player& p) { return p.getCoinOpenChest(); }, {{O, "CoinResourceGain"}}},
      // Building rows: the type's own entries and the cards for All.
      {"BuildingDefense", [=](const Player& p) { return p.getBuildingDefenseBuff(fort); },
       {{O, "BuildingDefFort"}, {L, "BuildingDefFort"}, {L, "BuildingDefAll"}}},
      {"BuildingProjectileCount", [=](const Player& p) { return p.getBuildingProjectileCountBuff(fort); },
       {{O, "BuildingLimitCountFort"}, {L, "BuildingLimitCountFort"}, {L, "BuildingLimitCountAll"}}},
      {"BuildingAttackSpeed", [=](const Player& p) { return p.getBuildingAttackSpeedBuff(fort); },
       {{O, "BuildingAtkSpeedFort"}, {L, "BuildingAtkSpeedFort"}, {L, "BuildingAtkSpeedAll"}}},
      {"BuildingRecovery", [=](const Player& p) { return p.getBuildingRecoveryBuff(fort); },
       {{O, "BuildingRecoveryFort"}, {L, "BuildingRecoveryFort"}, {L, "BuildingRecoveryAll"}}},
      // Max hp is the one building row that also reads the relics for All.
      {"BuildingMaxHp", [=](const Player& p) { return p.getBuildingMaxHpBuff(fort); },
       {{O, "BuildingMaxHpFort"}, {O, "BuildingMaxHpAll"}, {L, "BuildingMaxHpFort"}, {L, "BuildingMaxHpAll"}}},
      {"BuildingAttackRange", [=](const Player& p) { return p.getBuildingAttackRangeBuff(fort); },
       {{O, "BuildingAtkRangeFort"}, {O, "BuildingAtkAll"}, {L, "BuildingAtkRangeFort"}, {L, "BuildingAtkFort"},
        {L, "BuildingAtkAll"}}},
      {"BuildingAttackMelee", [=](const Player& p) { return p.getBuildingAttackMeleeBuff(fort); },
       {{O, "BuildingAtkMeleeFort"}, {L, "BuildingAtkMeleeFort"}, {L, "BuildingAtkFort"}, {L, "BuildingAtkAll"}}},
      {"BotMoveSpeed", [](const Player& p) { return p.getBotMoveSpeedBuff(BuildingType::BotArcher); },
       {{O, "BuildingMovSpeedBotArcher"}, {O, "BuildingMovSpeedBot"}, {L, "BuildingMovSpeedBotArcher"},
        {L, "BuildingMovSpeedBot"}}},
      {"BotMaximumSummonLimit", [](const Player& p) { return p.getBotMaximumSummonLimitBuff(BuildingType::BotArcher); },
       {{O, "BuildingLimitCountBotArcher"}}},
      // The bots' attack and reflection ignore the type they are asked for.
      {"BotAttack (archer)", [](const Player& p) { return p.getBotAttackBuff(BuildingType::BotArcher); },
       {{O, "BuildingAtkBot"}}},
      {"BotAttack (soldier)", [](const Player& p) { return p.getBotAttackBuff(BuildingType::BotSoldier); },
       {{O, "BuildingAtkBot"}}},
      {"BotReflectDamage", [](const Player& p) { return p.getBotReflectDamageBuff(BuildingType::BotCarpenter); },
       {{O, "BuildingReflectDmgBot"}}},
  };
  // Entries near the read ones that no getter reads: each would spoil a sum it entered.
  const std::vector<Entry> unread = {{L, "HeroAtk"},          {O, "HeroAtkReduceCurrentHp"}, {L, "HeroDef"},
                                     {O, "HeroCurrentHp"},    {O, "BuildingDefAll"},          {O, "BuildingAtkFort"},
                                     {O, "BuildingAtkBotArcher"}, {L, "BuildingAtkBot"},      {O, "BuildingDefNone"},
                                     {L, "BuildingLimitCountBotArcher"}};
  // Far above the largest sum a row can reach, which is 31 for five entries, so one wrongly read
  // entry shows in both parts.
  const BuffValue spoiler{1000, 10};
  for (const Row& r : rows) {
    Player& p = make<Player>("Ledger");
    // The table lambda below dereferences the optional, so the relic table must exist first.
    p.outterBuff.emplace();
    auto table = [&](Table t) -> BuffTable& { return t == Table::Outer ? *p.outterBuff : p.levelUpBuff; };
    BuffValue expected;
    float weight = 1;
    for (const Entry& e : r.entries) {
      // Dividing by 1024, a power of two, keeps each percent exact in a float. The sums can then
      // be compared for equality whatever order the getter adds them in.
      const BuffValue pair{weight, weight / 1024};
      table(e.table).stack(e.key, pair);
      expected = expected + pair;
      weight *= 2;
    }
    // An unread entry may share its key with a read one as long as it sits in the other table:
    // "HeroAtk" counts from the relics but not from the cards. When a getter gains a source, take
    // that table and key out of the unread list, or the row's sum is spoiled.
    for (const Entry& e : unread) table(e.table).stack(e.key, spoiler);
    // The other tables under the same keys: a flag or a quiz answer never enters a combined getter.
    for (const Entry& e : r.entries) {
      p.flagBuff.stack(e.key, spoiler);
      p.quizDebuff.stack(e.key, spoiler);
    }
    EXPECT_EQ(r.get(p), expected) << r.name;
  }
}

// The flat 5 and 7 are there to be ignored. The result is a plain float, 0.1 + 0.2, where the
// other getters return a pair.
TEST_F(PlayerTest, HeroMoveSpeedTakesThePercentPartOnly) {
  ledger->outterBuff.emplace().stack("HeroMovSpeed", {5, 0.1f});
  ledger->levelUpBuff.stack("HeroMovSpeed", {7, 0.2f});
  EXPECT_FLOAT_EQ(ledger->getHeroMoveSpeedBuff(), 0.3f);
}

TEST_F(PlayerTest, ACardEntersItsAvailablePartAndRefreshesTheBotsAfterEachBuff) {
  // The bots are put into the houses' lists by hand, one in each, so no house has to be built or
  // to summon. The ledger reaches them through these lists.
  BuildingCarpenter::listBot().emplace_back(make<NotedCarpenter>("Carpenter"));
  BuildingSolider::listBot().emplace_back(make<NotedSoldier>("Soldier"));
  BuildingArcher::listBot().emplace_back(make<NotedArcher>("Archer"));
  BuildingZideradev::listBot().emplace_back(make<NotedZideradev>("Zideradev"));
  auto card = std::make_shared<LevelUpUpgradeAsset>();
  // The two buffs cover both cases: the first has a percent, so its flat 10 is dropped; the second
  // has none, so its flat 3 enters. After two cards that makes 0.4 and 6.
  card->listBuff = {cardBuff(BuffEntity::Hero, StatType::Atk, {10, 0.2f}),
                    cardBuff(BuffEntity::Building, StatType::Def, {3, 0}, BuildingType::Fort)};
  ledger->addLevelUpUpgrade(card);
  ledger->addLevelUpUpgrade(card);
  const std::vector<std::string> once = {"carpenter", "soldier", "archer", "zideradev"};
  std::vector<std::string> expected;
  // Two cards of two buffs give four refreshes of all four bots, sixteen notes in all. Refreshing
  // once a card would leave eight.
  for (int buff = 0; buff < 4; ++buff) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(battleJournal(), expected) << "every bot refreshes after each buff of each card";
  // Read from the table itself, because no combined getter takes this card entry.
  EXPECT_EQ(ledger->levelUpBuff.getBuffValue("HeroAtk"), BuffValue(0, 0.4f)) << "the percent only, twice";
  EXPECT_EQ(ledger->getBuildingDefenseBuff(BuildingType::Fort), BuffValue(6, 0)) << "the value when no percent";
  EXPECT_EQ(ledger->listlUpgradeAsset.size(), 2u) << "repeats kept";

  const FlagAsset samePair = flag(BuffEntity::Hero, StatType::Atk, {10, 0.2f});
  ledger->addItemFlagBonus(samePair);
  EXPECT_EQ(ledger->flagBuff.getBuffValue("HeroAtk"), BuffValue(10, 0.2f)) << "a flag keeps both parts";
}

TEST_F(PlayerTest, TheQuizDebuffsGoToTheirOwnTable) {
  QuizAsset quiz;
  quiz.listDebuff.resize(2);
  quiz.listDebuff[0].buffTarget = {BuffEntity::Hero, StatType::Atk};
  quiz.listDebuff[0].buffValueFormation.listValue = {{0, -0.1f}};
  quiz.listDebuff[1].buffTarget = {BuffEntity::Enemy, StatType::MovSpeed};  // no pair: nothing added
  ledger->addDebuffCave(quiz);
  EXPECT_EQ(ledger->quizDebuff.getBuffValue("HeroAtk"), BuffValue(0, -0.1f));
  // A size of 1 shows that the debuff without a pair left no entry at all, not even a zero under
  // its key.
  EXPECT_EQ(ledger->quizDebuff.size(), 1u);
}

// ---- Flags ---------------------------------------------------------------------------------------------

TEST_F(PlayerTest, RecoveryFlagsHealInTheirOrder) {
  make<HealedHome>("Home");
  make<HealedWall>("Wall");
  HealedFort& fortA = make<HealedFort>("FortA");
  HealedFort& fortB = make<HealedFort>("FortB");
  HealedMine& mine = make<HealedMine>("Mine");
  // The mine is listed before the forts, yet the heals below expect it after them. The houses
  // further down are likewise made in another order than they heal in, so the expected order can
  // come only from the ledger.
  ledger->addBuildingGoldMineBuilt(mine);
  ledger->addBuildingFortBuilt(fortA);
  ledger->addBuildingFortBuilt(fortB);
  ledger->addBuildingFortBuilt(fortA);  // listed once
  make<HealedArcherHouse>("ArcherHouse");
  make<HealedZideradevHouse>("ZideradevHouse");
  make<HealedCarpenterHouse>("CarpenterHouse");
  make<HealedSoldierHouse>("SoldierHouse");
  struct Row {
    const char* why;
    FlagAsset flag;
    std::vector<std::string> heals;
  };
  const Row rows[] = {
      {"All: the home, the walls, every fort, every mine",
       flag(BuffEntity::Building, StatType::Recovery, {1, 0}, BuildingType::All),
       {"home", "wall", "fort", "fort", "mine"}},
      {"Bot: the four bot houses in their order", flag(BuffEntity::Building, StatType::Recovery, {1, 0}, BuildingType::Bot),
       {"carpenter house", "soldier house", "archer house", "zideradev house"}},
      {"another building type heals nothing", flag(BuffEntity::Building, StatType::Recovery, {1, 0}, BuildingType::Wall), {}},
      {"a recovery flag on the hero heals no building", flag(BuffEntity::Hero, StatType::Recovery, {1, 0}), {}},
  };
  for (const Row& r : rows) {
    battleJournal().clear();
    Heard<FlagBuffEvent> heard;
    ledger->addItemFlagBonus(r.flag);
    // Two forts in the first row, not three, show that the repeated add of fortA was dropped.
    EXPECT_EQ(battleJournal(), r.heals) << r.why;
    EXPECT_EQ(heard.count, 1) << r.why;
    // Compares addresses: the event points at the caller's own asset, not at a copy, so a listener
    // that keeps the pointer depends on that asset staying alive.
    EXPECT_EQ(heard.last.asset, &r.flag) << r.why;
  }
  EXPECT_EQ(ledger->flagBuff.getBuffValue("BuildingRecoveryAll"), BuffValue(1, 0));
  EXPECT_EQ(ledger->flagBuff.getBuffValue("HeroRecovery"), BuffValue(1, 0)) << "a hero flag has no building part";

  ledger->removeBuildingFortBuilt(fortA);
  ledger->removeBuildingFortBuilt(fortA);  // not listed: nothing
  // The one left is fortB: removing fortA a second time must not take another fort in its place.
  EXPECT_EQ(ledger->getBuildingFortBuiltCount(), 1);
  EXPECT_EQ(ledger->getBuildingGoldMineBuiltCount(), 1);
}

TEST_F(PlayerTest, HeroFlagsApplyTheirEffectAndRebuildTheStat) {
  struct Row {
    const char* why;
    FlagAsset flag;
    NonMarkerEffectType effect;
    int weaponUpdates;
    float movSpeed;
  };
  const Row rows[] = {
      // The percent part is the effect's value; the first weapon hears of its projectile count from
      // the ledger and from the hero's effect change.
      {"weapon count", flag(BuffEntity::Weapon, StatType::LimitCount, {3, 0.5f}), NonMarkerEffectType::WeaponCount, 2, 2},
      // The movement speed is rebuilt at once: 2 x (1 + the whole part of 1.5); the hero's effect
      // change rebuilds its blade ring's turning speed.
      {"hero movement speed", flag(BuffEntity::Hero, StatType::MovSpeed, {7, 1.5f}), NonMarkerEffectType::MovSpeed, 1, 4},
  };
  runBattle();
  for (const Row& r : rows) {
    // Hides the fixture's ledger of the same name. A new one for each row keeps the flag table and
    // the hero list to that row's flag and hero.
    PlayerMain& ledger = engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
    Hero& hero = makeHero();
    ledger.listHero.emplace_back(hero);
    // The cast holds because makeHero gives the hero a TestWeapon and no other. With another
    // default weapon it would yield null and the dereference would be invalid.
    TestWeapon& weapon = *dynamic_cast<TestWeapon*>(hero.getDefaultWeapon());
    ledger.addItemFlagBonus(r.flag);
    EXPECT_TRUE((*hero.effectBehaviour()).isActivating(r.effect)) << r.why;
    // The flat parts 3 and 7 differ from the percents 0.5 and 1.5, so an effect fed from the wrong
    // half of the pair fails here.
    EXPECT_FLOAT_EQ((*hero.effectBehaviour()).getEffectValue(r.effect), r.flag.buffFlag.buffValueFormation.firstValue().percent)
        << r.why;
    // Counts from the weapon's creation with no baseline taken, so an update added to makeHero's
    // setup would raise both rows.
    EXPECT_EQ(static_cast<int>(weapon.updatedSpeeds.size()), r.weaponUpdates) << r.why;
    // For the movement row the percent 1.5 counts as 1, giving 2 x 2 = 4 and not 5. The weapon row
    // expects the base speed of 2, untouched.
    EXPECT_FLOAT_EQ(hero.movementModule()->stat().movSpeed.value(), r.movSpeed) << r.why;
  }
}

TEST_F(PlayerTest, TwoFortFlagsGiveEveryFortTheTablesTotal) {
  runBattle();
  PlayerMain& ledger = engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
  BuildingFort& fortA = engine::SceneObject::create("FortA")->addComponent<BuildingFort>();
  BuildingFort& fortB = engine::SceneObject::create("FortB")->addComponent<BuildingFort>();
  ledger.addBuildingFortBuilt(fortA);
  ledger.addBuildingFortBuilt(fortB);
  const auto fortSpeed = [](const BuildingFort& fort) {
    return fort.effectBehaviour()->getEffectValue(NonMarkerEffectType::FortAttackSpeed);
  };
  ledger.addItemFlagBonus(flag(BuffEntity::Building, StatType::AtkSpeed, {2, 0.1f}, BuildingType::Fort));
  EXPECT_FLOAT_EQ(fortSpeed(fortA), 2) << "the value part of the table";
  for (int frame = 0; frame < 30; ++frame) step();  // later, so the new effect ends later and replaces
  ledger.addItemFlagBonus(flag(BuffEntity::Building, StatType::AtkSpeed, {3, 0}, BuildingType::Fort));
  // The table holds 2 + 3 = 5 and the effect is set to that total. Passing on just the new flag
  // would give 3, and adding the total to the running effect would give 7.
  EXPECT_FLOAT_EQ(fortSpeed(fortA), 5) << "both flags";
  EXPECT_FLOAT_EQ(fortSpeed(fortB), 5);
  // Enough frames to outlast the duration counted from the second flag, whose effect took the
  // place of the first.
  for (int frame = 0; frame < 6 * 60; ++frame) step();
  EXPECT_FALSE(fortB.effectBehaviour()->isActivating(NonMarkerEffectType::FortAttackSpeed))
      << "the fort steps its holder: the effect ends after the flag's duration";
}

}  // namespace
