// The battle screen's small widgets that the battle flow does not drive: the wave bonus rules, the
// template pools, the floating number, the turn banner and the mine's grid, one case each; and the
// gameplay tutorial's starter, which shows the tutorial once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/Player.h"
#include "battle/Register.h"
#include "battle/TutorialGameplay.h"
#include "battle/hud/BattleEffects.h"
#include "battle/hud/BattleWidgets.h"
#include "battle/hud/BoardGame.h"
#include "battle/hud/MetaPooler.h"
#include "battle/hud/MetaTutorialGameplay.h"
#include "battle/hud/Texts.h"
#include "battle/hud/WaveBonusHelper.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/CellMine.h"
#include "core/InitScript.h"
#include "core/Register.h"
#include "core/UnitEvents.h"
#include "data/config/WaveBonusAsset.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"

namespace {

using namespace game;
using engine::SceneObject;

// A check receives the fixture as a BattleWidgetsTest reference and is not itself a member of it,
// so the names it uses must be public here whatever their access in the base.
class BattleWidgetsTest : public game::testing::BattleFixture {
 public:
  // The cases of the table step the clock and read the ledger through the fixture.
  using BattleFixture::player;
  using Fixture::step;
  using Fixture::stepSeconds;
};

// All rows run in turn on one fixture, so objects and registered templates from an earlier row can
// still be there in a later one. A failed ASSERT returns only from its own lambda, which lets the
// remaining rows run.
TEST_F(BattleWidgetsTest, TheLeftoverWidgetsDoTheirSmallJobs) {
  struct Row {
    const char* name;
    std::function<void(BattleWidgetsTest&)> check;
  };
  const Row rows[] = {
      {"wave bonus rates by grade, the unlisted bonus and its effect text",
       [](BattleWidgetsTest&) {
         // The rate falls from 0.9 at Magic to 0.3 at Legendary, but None, Common and also Mythic
         // stay at 1, so it is not a steady fall over the grades.
         const std::pair<QualityGrade, float> rates[] = {{QualityGrade::None, 1},  {QualityGrade::Common, 1},
                                                         {QualityGrade::Magic, 0.9f}, {QualityGrade::Rare, 0.7f},
                                                         {QualityGrade::Epic, 0.5f},  {QualityGrade::Legendary, 0.3f},
                                                         {QualityGrade::Mythic, 1}};
         for (auto [grade, rate] : rates) EXPECT_FLOAT_EQ(WaveBonusHelper::getWaveBonusRateByGrade(grade), rate);
         WaveBonusAsset bonus;
         bonus.description = "Damage +{0}";
         // A listed bonus holds its value as a fraction: 0.25 x 100 = 25 fills the {0} of the
         // description.
         bonus.value1 = 0.25f;
         bonus.setId(3);
         EXPECT_TRUE(WaveBonusHelper::shouldAddToHistory(bonus));
         EXPECT_EQ(WaveBonusHelper::getStringWaveBonusEffect(bonus), "Damage +25%") << "x 100";
         // This id switches both rules at once: the bonus stays out of the history, and its value
         // fills the text unscaled, so 3 reads as 3% and not 300%.
         bonus.setId(WaveBonusHelper::UNLISTED_ID);
         bonus.value1 = 3;
         EXPECT_FALSE(WaveBonusHelper::shouldAddToHistory(bonus));
         EXPECT_EQ(WaveBonusHelper::getStringWaveBonusEffect(bonus), "Damage +3%") << "its value as it is";
       }},
      {"the pooler keys pools by template and takes back only its own copies",
       [](BattleWidgetsTest& t) {
         engine::Resources::registerTemplate("Test/Spark", [](SceneObject& root) { root.setName("Spark"); });
         engine::Resources::registerTemplate("Test/Smoke", [](SceneObject& root) { root.setName("Smoke"); });
         auto spark = engine::Resources::load<engine::Template>("Test/Spark");
         auto smoke = engine::Resources::load<engine::Template>("Test/Smoke");
         MetaPooler& pooler = SceneObject::create("Pooler")->addComponent<MetaPooler>();
         // The results are kept as Ref, since a Ref tests false once its object is destroyed; the
         // last check of this row depends on that.
         engine::Ref<SceneObject> a = pooler.pull(spark, {1, 2, 0}, nullptr);
         ASSERT_TRUE(a);
         EXPECT_EQ(a->transform().position().x, 1);
         pooler.pull(smoke, {}, nullptr);
         // A second Spark while the first is still out needs another copy but no other pool, so
         // the count below is 2 for three pulls.
         pooler.pull(spark, {}, nullptr);
         EXPECT_EQ(pooler.poolCount(), 2);
         pooler.push(*a);
         t.step();
         EXPECT_FALSE(a->activeSelf()) << "back in its pool";
         // The other Spark copy was never pushed, so the returned one is the only idle copy and
         // the same pointer must come back.
         EXPECT_EQ(pooler.pull(spark, {}, nullptr).get(), a.get()) << "and handed out again";
         engine::Ref<SceneObject> stranger = SceneObject::create("Stranger");
         pooler.push(*stranger);
         t.step();
         EXPECT_FALSE(stranger) << "an object it did not pull is destroyed";
       }},
      {"the floating number rises from near its spot for 1 s and hides",
       [](BattleWidgetsTest& t) {
         FloatVfx& vfx = SceneObject::create("Float")->addComponent<FloatVfx>();
         // The height to climb in the one second of life, so the number rises 2 units a second: +1
         // after 0.5 s and +2 at the end.
         vfx.rangeY = 2;
         vfx.show({5, 5, 0});
         // Read after show(), which may shift the number by up to MAX_OFFSET on each axis. The
         // later heights are measured from this point and not from 5.
         const engine::Vector3 start = vfx.transform().position();
         EXPECT_LE(std::abs(start.x - 5), FloatVfx::MAX_OFFSET.x + 1e-5f);
         EXPECT_LE(std::abs(start.y - 5), FloatVfx::MAX_OFFSET.y + 1e-5f);
         t.stepSeconds(0.5f);
         // The tolerance of 0.05 equals 0.025 s of travel at 2 units a second, which leaves room
         // for the clock advancing in whole frames.
         EXPECT_NEAR(vfx.transform().position().y, start.y + 1, 0.05f) << "linear";
         // 0.5 + 0.6 = 1.1 s, just past the end, so the number must have stopped at exactly its
         // full height and switched itself off.
         t.stepSeconds(0.6f);
         EXPECT_NEAR(vfx.transform().position().y, start.y + 2, 1e-4f);
         EXPECT_FALSE(vfx.object().activeSelf());
       }},
      {"the turn banner names whose turn it is, pops in and out",
       [](BattleWidgetsTest& t) {
         engine::RectTransform& canvas = engine::ui::canvas("Board");
         engine::Text& text = engine::ui::text(canvas, "Banner", "");
         PanelNotifyTurnRollDice& banner = text.object().addComponent<PanelNotifyTurnRollDice>();
         banner.textNotification = engine::Ref<engine::Text>(text);
         SceneObject::create("Notify")->addComponent<MetaNotifyTurnRollDice>();
         t.step();  // the driver finds the banner when it starts
         // The event carries the player whose turn it is: the own player gives the one text, and
         // nullptr below gives the other. Text and scale are set inside the trigger, as both are
         // read before any step.
         OnPlayerRollDice::trigger(t.player);
         EXPECT_EQ(text.text(), Texts::turnBannerYours);
         EXPECT_EQ(banner.transform().localScale().x, 0) << "from nothing";
         t.stepSeconds(0.35f);
         EXPECT_NEAR(banner.transform().localScale().x, 1, 1e-4f);
         // The clock now stands at 0.35 + 1 = 1.35 s after the trigger, just past 1 + 0.3, so the
         // second of showing includes the pop in.
         t.stepSeconds(1);  // shown for 1 s, then 0.3 s out
         EXPECT_NEAR(banner.transform().localScale().x, 0, 1e-4f);
         OnPlayerRollDice::trigger(nullptr);
         EXPECT_EQ(text.text(), Texts::turnBannerOther);
       }},
      {"the floating amount shows its number and the skill effects keep one pool per name",
       [](BattleWidgetsTest&) {
         registerCore();  // the pooling manager's pool template
         // The text sits on a child named Label, so the amount has to be found among the children
         // of the pulled effect and not on its root.
         engine::Resources::registerTemplate(
             "SkillEffects/Burn",
             [](SceneObject& root) { SceneObject::createUi("Label", &root.transform())->addComponent<engine::Text>(); },
             {.ui = true});
         auto burn = engine::Resources::load<engine::Template>("SkillEffects/Burn");
         MetaVfxIngameCurrency& vfx = SceneObject::create("Coins")->addComponent<MetaVfxIngameCurrency>();
         // Only the coin effect gets a template. The diamond effect keeps none, which the check
         // further down uses to show that an absent template yields an empty Ref.
         vfx.fxCoin.templateAsset = burn;
         bool called = false;
         engine::Ref<SceneObject> coin = vfx.showFxCoin({1, 1, 0}, 1500, [&] { called = true; }, "+");
         ASSERT_TRUE(coin);
         EXPECT_EQ(coin->getComponentInChildren<engine::Text>()->text(), "+1500");
         EXPECT_FALSE(called) << "the action is not called, as the effect was left";
         EXPECT_FALSE(vfx.showFxDiamond({}, 1, nullptr, {})) << "no diamond template: nothing";
         MetaSkillVisualEffectPooler& skills = SceneObject::create("Skills")->addComponent<MetaSkillVisualEffectPooler>();
         // The name is given without the SkillEffects folder of the registration. The first copy
         // is not handed back before the second pull, so the two must be different objects.
         engine::Ref<SceneObject> a = skills.pull("Burn", {});
         engine::Ref<SceneObject> b = skills.pull("Burn", {});
         ASSERT_TRUE(a && b);
         EXPECT_NE(a.get(), b.get());
       }},
      {"the mine numbers its cells and finds them by row and column",
       [](BattleWidgetsTest&) {
         engine::Ref<SceneObject> root = SceneObject::create("Mine");
         root->setActive(false);  // the grid is wired before the popup comes alive
         PopupMine& mine = root->addComponent<PopupMine>();
         mine.rowCell = 2;
         mine.colCell = 3;
         for (int r = 0; r < 2; ++r) {
           CellMatrixRow row;
           // Rows are the outer list and columns the inner one, 2 x 3 = 6 cells. No cell is told
           // its place here; the mine has to work it out from these lists.
           for (int c = 0; c < 3; ++c) row.listCol.emplace_back(SceneObject::create("Cell", &root->transform())->addComponent<CellMine>());
           mine.listRow.push_back(row);
         }
         root->setActive(true);
         CellMine* cell = mine.getCell(1, 2);
         ASSERT_TRUE(cell);
         EXPECT_EQ(cell->row(), 1);
         EXPECT_EQ(cell->col(), 2);
         // Valid rows are 0 and 1, so 2 is the first index past the end; the next line tries a
         // column below 0. Both give nullptr instead of reaching into the lists.
         EXPECT_EQ(mine.getCell(2, 0), nullptr) << "outside the grid";
         EXPECT_EQ(mine.getCell(0, -1), nullptr);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.check(*this);
  }
}

TEST_F(BattleWidgetsTest, TheGameplayTutorialStartsOnce) {
  InitScript::overrideStartupTable({});  // the delayed showing runs on the start-up host
  registerBattle();
  startBattle();
  engine::ui::canvas("BattleScreen");
  SceneObject::create("Tutorial")->addComponent<MetaTutorialGameplay>();
  // The two waits bracket the delay: 0.1 s before it nothing is shown, and 0.2 s later, 0.1 s past
  // it, the tutorial is there.
  stepSeconds(MetaTutorialGameplay::DELAY - 0.1f);
  EXPECT_EQ(engine::findObjectOfType<TutorialGameplay>(), nullptr) << "after its delay";
  stepSeconds(0.2f);
  TutorialGameplay* shown = engine::findObjectOfType<TutorialGameplay>();
  ASSERT_TRUE(shown);
  // The step counts as done while the tutorial is still on screen, so showing it is enough and
  // finishing it is not required.
  EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::Gameplay));
  // Removed at once, so that the search at the end can find only a tutorial opened by the second
  // starter.
  engine::destroyImmediate(shown->object());
  SceneObject::create("Tutorial again")->addComponent<MetaTutorialGameplay>();
  stepSeconds(1);
  EXPECT_EQ(engine::findObjectOfType<TutorialGameplay>(), nullptr) << "a second battle shows none";
}

}  // namespace
