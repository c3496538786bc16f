/*
 * Checks the helpers that turn bonus card, fate and spell assets into prices, rates and display
 * texts, and the one that moves a world point between two cameras. The text helpers share one
 * scheme: a template with {0} is filled from a value whose flag says whether it is shown as a
 * percentage. Most tests build an asset in memory and pass it straight in. Lookups by card type
 * instead search the current content set, so that set has to be put in place first. The spell
 * group map is shared state that starts empty and is filled by its user.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/BonusCardHelper.h"
#include "data/SpellTextHelper.h"
#include "data/config/BonusCardAsset.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/FateAsset.h"
#include "data/config/SpellAsset.h"
#include "data/config/SpellTrainingAsset.h"
#include "data/config/SpellUpgradeAsset.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"
#include "engine/world/Camera.h"
#include "ui/CanvasGlobal.h"

namespace {
using namespace game;
using BonusCardSpellTest = engine::testing::Fixture;
using engine::LogLevel;
using engine::Vector3;

// Builds a card from its text template and the values for it. In each value the flag marks a
// percentage: {0.3f, true} is stored as the fraction 0.3 and displayed as 30%.
std::shared_ptr<BonusCardAsset> card(BonusCardType type, std::string content, std::vector<ValueFormation> values) {
  auto c = std::make_shared<BonusCardAsset>();
  c->cardId = type;
  c->valueFormation.content = std::move(content);
  c->valueFormation.listValue = std::move(values);
  return c;
}

TEST_F(BonusCardSpellTest, BonusCardPricesAndValues) {
  struct Case {
    BonusCardType type;
    int price;
  };
  // A move card costs 50 for each tile, so six tiles cost 300. None and a number outside the
  // enumeration both cost 0 and raise no failure.
  const Case prices[] = {
      {BonusCardType::Move1Tile, 50}, {BonusCardType::Move2Tile, 100}, {BonusCardType::Move3Tile, 150},
      {BonusCardType::Move4Tile, 200}, {BonusCardType::Move5Tile, 250}, {BonusCardType::Move6Tile, 300},
      {BonusCardType::Healing, 400},   {BonusCardType::Revival, 600},   {BonusCardType::Discount, 500},
      {BonusCardType::Gold, 100},      {BonusCardType::Diamond, 150},   {BonusCardType::None, 0},
      {static_cast<BonusCardType>(40), 0},  // a value no member has
  };
  for (const Case& c : prices) EXPECT_EQ(BonusCardHelper::getPrice(c.type), c.price) << static_cast<int>(c.type);

  auto set = std::make_shared<ContentSet>();
  // Two Healing cards with different values make the search order visible: 0.3 must come back, not
  // 0.9.
  set->listBonusCardAsset = {card(BonusCardType::Healing, "Heal {0}", {{0.3f, true}}),
                             card(BonusCardType::Gold, "Gold", {}),
                             card(BonusCardType::Healing, "Heal {0}", {{0.9f, true}})};
  // getFirstValueBuff takes a type and finds its asset in the current content, so the set must be
  // in use before the calls below.
  ContentLoader::useContent(set);
  // getDescription works on the asset it is given and formats the value, while getFirstValueBuff
  // returns the plain fraction 0.3.
  EXPECT_EQ(BonusCardHelper::getDescription(*set->listBonusCardAsset[0]), "Heal 30%");
  EXPECT_FLOAT_EQ(BonusCardHelper::getFirstValueBuff(BonusCardType::Healing), 0.3f);  // the first asset wins
  EXPECT_FLOAT_EQ(BonusCardHelper::getFirstValueBuff(BonusCardType::Gold), 0);        // no values
  // A card without values and a card without an asset both give 0, but the missing asset is also
  // logged as an error, so the log tells the two apart.
  EXPECT_FLOAT_EQ(BonusCardHelper::getFirstValueBuff(BonusCardType::Revival), 0);     // no asset: 0 and a line
  EXPECT_EQ(log().expect(LogLevel::Error, "no bonus card asset of type Revival"), 1);
}

// The point goes from world to screen through the main camera, then from screen to world through
// the canvas camera. Each stage below adds one camera, so the order of the steps matters: the
// overlay case needs the canvas camera still unset.
TEST_F(BonusCardSpellTest, SwapPosGoesThroughBothCameras) {
  const Vector3 point{1, 2, 0};
  EXPECT_EQ(BonusCardHelper::swapPos(point), point);  // no main camera: unchanged

  engine::SceneObject& mainObject = *engine::SceneObject::create("Main");
  // The tag is what makes this camera the main one for the lookup.
  mainObject.setTag("MainCamera");
  mainObject.transform().setPosition({0, 0, -10});
  engine::Camera& mainCamera = mainObject.addComponent<engine::Camera>();
  const Vector3 screen = mainCamera.worldToScreenPoint(point);
  EXPECT_EQ(BonusCardHelper::swapPos(point), screen);  // an overlay canvas: the screen point

  engine::SceneObject& canvasObject = *engine::SceneObject::create("CanvasCamera");
  canvasObject.transform().setPosition({100, 50, -10});
  engine::Camera& canvasCamera = canvasObject.addComponent<engine::Camera>();
  canvasCamera.setOrthographicSize(10);  // twice the main view: offsets double
  CanvasGlobal::instance()->canvasCamera = engine::Ref<engine::Camera>(canvasCamera);
  // The point lies (1, 2) from the centre of the main view. Doubled, that is (2, 4) from the
  // canvas camera at (100, 50), so (102, 54). The depth of 10 in front of the camera is kept,
  // which gives z = -10 + 10 = 0.
  const Vector3 swapped = BonusCardHelper::swapPos(point);
  // A tolerance is needed because the way through screen coordinates rounds.
  EXPECT_NEAR(swapped.x, 102, 1e-3);
  EXPECT_NEAR(swapped.y, 54, 1e-3);
  EXPECT_NEAR(swapped.z, 0, 1e-3);
}

TEST_F(BonusCardSpellTest, GradeRates) {
  struct Case {
    ColorGrade grade;
    float training, fate;
  };
  // Both rates fall from Green to Red, the training rate faster than the fate rate. None, White
  // and Cyan have no reduction and stay at 1, so a grade without its own rate leaves a product
  // unchanged.
  const Case cases[] = {
      {ColorGrade::None, 1, 1},     {ColorGrade::White, 1, 1},    {ColorGrade::Green, 0.8f, 0.9f},
      {ColorGrade::Blue, 0.5f, 0.8f}, {ColorGrade::Purple, 0.3f, 0.7f}, {ColorGrade::Red, 0.1f, 0.6f},
      {ColorGrade::Cyan, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SpellTextHelper::getSpellTrainingDropRateByGrade(c.grade), c.training) << static_cast<int>(c.grade);
    EXPECT_FLOAT_EQ(FateTextHelper::getFateRateByGrade(c.grade), c.fate) << static_cast<int>(c.grade);
  }
}

TEST_F(BonusCardSpellTest, FateEffects) {
  struct Case {
    int id;
    float value1;
    const char* expected;
  };
  // The id decides how the value is shown, since a fate has no percentage flag: id 2 is printed as
  // it is, ids 1 and 3 are multiplied by 100. No percent sign is added, and 12.5 shows that
  // decimals are kept without trailing zeros.
  const Case cases[] = {
      {3, 0.25f, "Gain 25 now"},  // a share, shown x 100
      {2, 3, "Gain 3 now"},       // the count fate: as it is
      {1, 0.125f, "Gain 12.5 now"},
  };
  for (const Case& c : cases) {
    FateAsset fate;
    fate.setId(c.id);
    fate.value1 = c.value1;
    fate.description = "Gain {0} now";
    EXPECT_EQ(FateTextHelper::getStringFateEffect(fate), c.expected) << c.id;
  }
}

TEST_F(BonusCardSpellTest, SpellTexts) {
  SpellAsset spell;
  // None has no name, which is reported as an empty optional and not as an empty text, so callers
  // must test for it.
  const std::pair<SpellClass, std::optional<std::string_view>> names[] = {
      {SpellClass::None, std::nullopt}, {SpellClass::Vegetable, "Vegetable"}, {SpellClass::Meat, "Meat"},
      {SpellClass::Seafood, "Seafood"}};
  for (const auto& [spellClass, name] : names) {
    spell.spellClass = spellClass;
    EXPECT_EQ(SpellTextHelper::getSpellClassName(spell), name) << static_cast<int>(spellClass);
  }
  EXPECT_EQ(SpellTextHelper::getSpellClassName(SpellClass::Seafood), "Seafood");

  SpellUpgradeAsset upgrade;
  // The spell id decides: a new asset without one doesn't count as a level upgrade, and setting
  // one makes it count.
  EXPECT_FALSE(SpellTextHelper::isUpgradeAssetBelongToLevelUpgrade(upgrade));
  upgrade.setSpellId(SpellId::Trap);
  EXPECT_TRUE(SpellTextHelper::isUpgradeAssetBelongToLevelUpgrade(upgrade));

  upgrade.affectedGroup = SpellGroup::Axe;
  // The asset carries two templates that share one value list. The level text uses
  // buffEffect.content, and the training text uses description, filled with the same -0.2.
  upgrade.buffEffect.content = "DMG {0}";
  upgrade.buffEffect.listValue = {{-0.2f, true}};
  upgrade.description = " and {0} size";
  EXPECT_EQ(SpellTextHelper::getSpellLeveUpgradeDescription(upgrade), "DMG -20%");
  // Nothing fills the group map: the group text is empty.
  SpellTextHelper::lateInit();
  EXPECT_TRUE(SpellTextHelper::spellGroupMap().empty());
  // The training text is the group names, then a colon and a space, then the filled description.
  // The second space comes from the description's own leading one.
  EXPECT_EQ(SpellTextHelper::getSpellTrainingDescription(upgrade), ":  and -20% size");
  // A screen that fills it gets the names in list order.
  auto named = [](std::string name) {
    auto s = std::make_shared<SpellAsset>();
    s->displayName = std::move(name);
    return s;
  };
  // The null entry must be skipped without leaving a second comma. The map is handed out by
  // reference, so this assignment changes what later calls read.
  SpellTextHelper::spellGroupMap()[SpellGroup::Axe] = {named("Axe"), nullptr, named("Twin Axe")};
  EXPECT_EQ(SpellTextHelper::buildStringListSpellInGroup(SpellGroup::Axe), "Axe, Twin Axe");
  EXPECT_EQ(SpellTextHelper::getSpellTrainingDescription(upgrade), "Axe, Twin Axe:  and -20% size");

  SpellTrainingAsset training;
  training.buffEffect.content = "CD {0}";
  // With the flag off the number is written as it is, 1.5, and gets no percent sign.
  training.buffEffect.listValue = {{1.5f, false}};
  EXPECT_EQ(SpellTrainingTextHelper::getStringSpellTrainingEffect(training), "CD 1.5");
}

}  // namespace
