/*
 * Checks how buffs become lookup keys, display lines and entries of a buff table. A key joins the
 * names of entity, stat, building type and condition without separators, and the table is read
 * back by the same text. Display lines are put together from a pair of stat texts, a value or a
 * value that grows with level, and optional markup. Overloads for single buffs and for lists build
 * on the same formatting, so a change to one text shows up in several tests. Expected strings are
 * written out in full, because spaces, signs and tags are part of the result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/BuffTable.h"
#include "core/ValueIncrement.h"
#include "data/BuffKey.h"
#include "data/BuffKeyBuilders.h"
#include "data/BuffTextFormatter.h"
#include "data/config/BuffFormation.h"
#include "data/config/BuffIncrement.h"
#include "data/config/DeBuff.h"
#include "data/config/FlagBuff.h"
#include "data/config/LevelUpBuff.h"
#include "data/config/ListBuffFormation.h"
#include "data/config/StringBuffIncrement.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
namespace BTF = game::BuffTextFormatter;
using BuffTextTest = engine::testing::Fixture;
using E = BuffEntity;
using S = StatType;
using B = BuildingType;
using C = BuffConditionType;

// The size tag is written even when no colour is given. With a colour, the color tag goes around
// it.
constexpr const char* hl = "<size=100%>";  // the highlight markup without colour
constexpr const char* end = "</size>";

TEST_F(BuffTextTest, TargetKeys) {
  struct Case {
    std::string key, expected;
  };
  // The order is fixed: entity, stat, building type, condition. Keys have no separators, so a
  // changed order or an extra part gives a different key and the lookup would miss.
  const Case cases[] = {
      {BTF::buildTargetKey(E::Hero, S::Atk), "HeroAtk"},  // entity + stat
      {BTF::buildTargetKey(E::Building, S::Atk, B::Fort), "BuildingAtkFort"},
      {BTF::buildTargetKey(E::Hero, S::Atk, std::optional<B>(), C::Moving), "HeroAtkMoving"},
      {BTF::buildTargetKey(E::Building, S::MaxHp, B::Wall, C::HomeFullHp), "BuildingMaxHpWallHomeFullHp"},
      // an absent condition adds nothing, a None part writes its name
      {BTF::buildTargetKey(E::Building, S::MaxHp, B::Wall, std::optional<C>()), "BuildingMaxHpWall"},
      {BTF::buildTargetKey(E::Building, S::Atk, B::None), "BuildingAtkNone"},
      {BTF::buildTargetKey(E::None, S::None, nullptr), "NoneNone"},
      // nested building keeps each key in its own text
      {BTF::buildTargetKey(E::Pet, S::Def) + BTF::buildTargetKey(E::Coin, S::DropRate), "PetDefCoinDropRate"},
      // a value no member has is written in decimal
      {BTF::buildTargetKey(E::Hero, static_cast<S>(40)), "Hero40"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);

  // The stored entity-and-stat keys are the built ones, for every pair.
  for (int e = -1; e <= 8; ++e)
    for (int s = -1; s <= 32; ++s) {
      const auto entity = static_cast<E>(e);
      const auto stat = static_cast<S>(s);
      const bool inRange = e >= 0 && e < 8 && s >= 0 && s < 32;
      // Outside the stored range this returns an empty text, so a caller that uses it directly
      // must handle that case.
      ASSERT_EQ(BTF::storedTargetKey(entity, stat), inRange ? BTF::buildTargetKey(entity, stat) : "") << e << " " << s;
      // withTargetKey has no such gap: for a pair without a stored key it passes on the built
      // text. The callback copies the view into a string, so the result doesn't depend on how long
      // the key's memory lives.
      ASSERT_EQ(BTF::withTargetKey(entity, stat, [](std::string_view k) { return std::string(k); }),
                BTF::buildTargetKey(entity, stat));
    }

  // The in-place key of the hot lookups is the built text, for the longest member names too.
  BTF::KeyBuffer buffer;
  // This key has 54 characters, so the buffer has to hold at least that many.
  EXPECT_EQ(buffer.build(E::Building, S::WeaponSwingSpeed, B::BotUmbrella, C::EnemyAttackBuilding),
            BTF::buildTargetKey(E::Building, S::WeaponSwingSpeed, B::BotUmbrella, C::EnemyAttackBuilding));
  // The second key, with 22 characters, is shorter than the first, so any text left over from the
  // first would show. Each result is compared before the next build overwrites the buffer.
  EXPECT_EQ(buffer.build(E::Hero, S::Atk, C::ReduceCurrentHp), "HeroAtkReduceCurrentHp") << "the buffer is reused";
}

TEST_F(BuffTextTest, KeyBuilders) {
  // The two rules under test are separate: the building type is added when the entity is Building,
  // and the condition is added when hasCondition is set. The condition type alone has no effect.
  const auto levelUp = [](BuffTarget target, B building, bool hasCondition, C condition) {
    LevelUpBuff b;
    b.buffTarget = target;
    b.buildingType = building;
    b.hasCondition = hasCondition;
    b.condition.conditionType = condition;
    return LevelUpBuffKeyBuilder::buildTargetKey(b);
  };
  const auto flag = [](BuffTarget target, B building) {
    FlagBuff b;
    b.buffTarget = target;
    b.buildingType = building;
    return FlagBuffKeyBuilder::buildTargetKey(b);
  };
  // A cave debuff key consists of entity and stat, with no building type or condition.
  DeBuff debuff;
  debuff.buffTarget = {E::Enemy, S::MovSpeed};
  struct Case {
    std::string key, expected;
  };
  // None is handled as a name and not as an absent part: a building buff without a type ends in
  // None, and a condition that is set to None adds one more, as in BuildingAtkFortNone.
  const Case cases[] = {
      {CaveDebuffKeyBuilder::buildTargetKey(debuff), "EnemyMovSpeed"},
      {flag({E::Hero, S::Atk}, B::Wall), "HeroAtk"},  // a flag on Hero ignores its building type
      {flag({E::Building, S::Atk}, B::Fort), "BuildingAtkFort"},
      {flag({E::Building, S::Atk}, B::None), "BuildingAtkNone"},
      {levelUp({E::Building, S::MaxHp}, B::Wall, true, C::HomeFullHp), "BuildingMaxHpWallHomeFullHp"},
      {levelUp({E::Building, S::Atk}, B::None, false, C::None), "BuildingAtkNone"},
      {levelUp({E::Building, S::Atk}, B::Fort, true, C::None), "BuildingAtkFortNone"},
      {levelUp({E::Hero, S::Atk}, B::Fort, true, C::Moving), "HeroAtkMoving"},  // building type only on Building
      {levelUp({E::Hero, S::Atk}, B::None, false, C::Moving), "HeroAtk"},  // a condition only when set
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST_F(BuffTextTest, StatKeys) {
  // By StatType value; the empty ones are the stats without a display text.
  const char* const expected[] = {
      "", "ATK", "DEF", "Max HP", "ATK Speed", "Ranged ATK", "Crit Rate", "Crit DMG",                  // 0-7
      "Duration", "Interval", "Move Speed", "Trigger Rate", "", "", "Penetration", "Resource Gain",   // 8-15
      "Starting Amount", "DMG Taken", "Stun Duration", "DMG to Stunned", "Recovery", "Life Steal", "",  // 16-22
      "Skill Cooldown", "ATK, DEF and HP", "", "", "", "", "", "", "",                                // 23-31
  };
  // The position in the list is the StatType value, so a missing or extra entry would shift the
  // ones after it. The check also keeps the loop below inside the array.
  static_assert(std::size(expected) == 32);
  for (int s = 0; s < 32; ++s) EXPECT_EQ(BTF::getStatKey(static_cast<S>(s)), expected[s]) << s;
  // A value beyond the enumeration gives an empty text, like a stat without a display text.
  EXPECT_EQ(BTF::getStatKey(static_cast<S>(77)), "");

  // The primary key has the entity in lower case, ready for the middle of a sentence. The short
  // line form capitalises its first letter later.
  EXPECT_EQ(BTF::getBuffTargetPrimaryKey({E::Building, S::MaxHp}), "building Max HP");
  EXPECT_EQ(BTF::getBuffTargetSecondaryKey({E::Hero, S::DmgTaken}), "(lower is better)");
  EXPECT_EQ(BTF::getBuffTargetSecondaryKey({E::Hero, S::Atk}), "");
  // The pair serves both ends of a line: value1 comes before the number, value2 directly after it.
  const Pair<std::string> pair = BTF::getBuffDescKeyPair({E::Hero, S::CritRate});
  EXPECT_EQ(pair.value1, "hero Crit Rate");
  EXPECT_EQ(pair.value2, "Crit Rate");
}

TEST_F(BuffTextTest, GrowthLinesOfAValue) {
  const Pair<std::string> heroAtk = BTF::getBuffDescKeyPair({E::Hero, S::Atk});
  struct Case {
    ValueFormation value;
    bool isShort;
    const char* color;
    std::string expected;
  };
  // The short form is the capitalised name and the signed value. The long form puts the sign into
  // the word Increase or Decrease and prints the size of the value, so -25 becomes "Decrease ...
  // by 25". The closing stat text follows without a space in both.
  const Case cases[] = {
      {{0.1f, true}, true, "", std::string("Hero ATK ") + hl + "+10%" + end + "ATK"},
      {{-0.1f, true}, true, "", std::string("Hero ATK ") + hl + "-10%" + end + "ATK"},  // short keeps the sign
      {{0.1f, true}, true, "red", "Hero ATK <color=red><size=100%>+10%</size></color>ATK"},
      {{25, false}, false, "", std::string("Increase hero ATK by ") + hl + "25" + end + "ATK"},
      {{0, false}, false, "", std::string("Increase hero ATK by ") + hl + "0" + end + "ATK"},  // 0 increases
      // negative: the decrease word and the value without its sign
      {{-25, false}, false, "#f00", "Decrease hero ATK by <color=#f00><size=100%>25</size></color>ATK"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BTF::getStringGrowthBuffEffect(c.value, heroAtk, {c.isShort, false, c.color}), c.expected);

  // A stat without a display text ends the line without one.
  BuffFormation drop({E::Coin, S::DropRate}, 0.5f, true);
  // The name is entity, space and stat text, so an empty stat text leaves two spaces in a row
  // after "coin".
  EXPECT_EQ(BTF::getStringBuffEffect(drop, ""), std::string("Increase coin  by ") + hl + "50%" + end);
  drop.isShortDesc = true;
  EXPECT_EQ(BTF::getStringBuffEffect(drop, "blue"), "Coin  <color=blue><size=100%>+50%</size></color>");
}

TEST_F(BuffTextTest, GrowthLinesOfAnIncrement) {
  const Pair<std::string> heroAtk = BTF::getBuffDescKeyPair({E::Hero, S::Atk});
  // The value at a level is base + increment x (level / interval), with the division rounded down.
  // So 5 + 2 x 3 = 11 at level 3, and level 1 already includes one step when the interval is 1.
  const ValueIncrement flat(5, false, 2, 1);          // 11 at level 3
  const ValueIncrement percent(0.1f, true, 0.05f, 2);  // 20% at level 5 (two whole intervals)
  // At level 1 this is -5 + 3 = -2 and at level 3 it is -5 + 9 = 4. It separates the sign of the
  // base from the sign of the current value.
  const ValueIncrement negative(-5, false, 3, 1);     // 4 at level 3, but the base is negative
  struct Case {
    const ValueIncrement& value;
    int level;
    bool isShort, withIncrement;
    const char* color;
    std::string expected;
  };
  // Here the markup goes around the increment per level and not around the value itself. Without
  // the increment the colour therefore has no effect, as the third case shows with "red".
  const Case cases[] = {
      {flat, 3, true, false, "", "Hero ATK +11ATK"},  // no increment: no markup at all
      {flat, 3, true, true, "red", "Hero ATK +11 (<color=red><size=100%>+2</size></color> per level)ATK"},
      {flat, 3, false, false, "red", "Increase hero ATK by 11ATK"},
      {flat, 3, false, true, "", std::string("Increase hero ATK by 11 (") + hl + "+2" + end + " per level)ATK"},
      {percent, 5, false, true, "", std::string("Increase hero ATK by 20% (") + hl + "+5%" + end + " per level)ATK"},
      {percent, 5, true, false, "", "Hero ATK +20%ATK"},
      {negative, 3, false, false, "", "Decrease hero ATK by 4ATK"},  // the sign word follows the base value
      {negative, 1, true, false, "", "Hero ATK -2ATK"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BTF::getStringGrowthBuffEffect(c.value, heroAtk, c.level, {c.isShort, c.withIncrement, c.color}),
              c.expected)
        << c.level << " " << c.isShort << c.withIncrement;

  BuffIncrement increment({E::Hero, S::Atk}, flat);
  // The short form is chosen by the buff's own flag, while the level, the increment part and the
  // colour come from the caller.
  increment.isShortDesc = true;
  EXPECT_EQ(BTF::getStringBuffEffect(increment, 3, false, "red"), "Hero ATK +11ATK");
}

TEST_F(BuffTextTest, ListsEndEachLineWithABreak) {
  // One list mixes a long and a short line, since the form is chosen for each buff and not for the
  // whole list.
  BuffFormation shortOne({E::Building, S::MaxHp}, 50, false);
  shortOne.isShortDesc = true;
  const std::vector<BuffFormation> list{BuffFormation({E::Hero, S::Atk}, 0.1f, true), shortOne};
  // The last line ends with a break too, so texts of several lists can be joined without adding
  // one. An empty list gives an empty text with no break.
  const std::string expected = std::string("Increase hero ATK by ") + hl + "10%" + end + "ATK\n" +
                               "Building Max HP " + hl + "+50" + end + "Max HP\n";
  EXPECT_EQ(BTF::getStringBuffEffect(list), expected);
  EXPECT_EQ(BTF::getStringBuffEffect(ListBuffFormation{list}), expected);
  EXPECT_EQ(BTF::getStringBuffEffect(std::vector<BuffFormation>{}), "");

  // At level 2 the first value is 1 + 1 x 2 = 3. The second has an increment of 0 and stays at
  // -10%, and its increment is still printed, as +0%.
  const std::vector<BuffIncrement> increments{BuffIncrement({E::Hero, S::Def}, ValueIncrement(1, false, 1, 1)),
                                              BuffIncrement({E::Pet, S::AtkSpeed}, ValueIncrement(-0.1f, true, 0, 1))};
  EXPECT_EQ(BTF::getStringBuffEffect(increments, 2, true, "red"),
            "Increase hero DEF by 3 (<color=red><size=100%>+1</size></color> per level)DEF\n"
            "Decrease pet ATK Speed by 10% (<color=red><size=100%>+0%</size></color> per level)ATK Speed\n");
  EXPECT_EQ(BTF::getStringBuffEffect(std::vector<BuffIncrement>{}, 2, true, "red"), "");
}

TEST_F(BuffTextTest, HighlightFormattedContentPercentage) {
  StringBuffIncrement relic;
  // The base is lowered by 5% for each level: -0.1 - 0.05 x 2 = -0.2.
  relic.buffValue = ValueIncrement(-0.1f, true, -0.05f, 1);  // -20% at level 2
  relic.content = "ATK {0} [{1}]";
  // Without a condition the buff value goes into {0} and is printed without its minus sign.
  // Nothing is left for {1}, which is still replaced, by markup around an empty text, so no raw
  // placeholder is displayed.
  EXPECT_EQ(relic.getHighlightFormattedContentPercentage(2, "red"),
            "ATK <color=red><size=100%>20%</size></color> [<color=red><size=100%></size></color>]");

  // With a condition the placeholders shift: {0} takes the condition's value and {1} the buff
  // value, this time with its sign. A template must therefore be written to match the flag.
  relic.hasCondition = true;
  relic.condition.valueFormation = ValueFormation(0.3f, true);
  relic.content = "Below {0} HP: ATK {1}";
  EXPECT_EQ(relic.getHighlightFormattedContentPercentage(2, ""),
            std::string("Below ") + hl + "30%" + end + " HP: ATK " + hl + "-20%" + end);
}

TEST_F(BuffTextTest, AddBuffToFilesUnderTheTarget) {
  BuffTable table;
  // The last argument tells flat amounts from percentages. The two are summed apart under one key,
  // so 3 and 25% on HeroAtk give BuffValue(3, 0.25).
  BTF::addBuffTo(table, {E::Hero, S::Atk}, 3, false);
  BTF::addBuffTo(table, BuffFormation({E::Hero, S::Atk}, 0.25f, true));
  BTF::addBuffTo(table, std::vector<BuffFormation>{BuffFormation({E::Pet, S::Def}, 1, false),
                                                   BuffFormation({E::Pet, S::Def}, 0, true)});  // 0 adds nothing
  // Level 12 holds two whole intervals of 5, so the value is 0.1 + 0.1 x 2 = 0.3; the remaining
  // two levels add nothing.
  BTF::addBuffTo(table, BuffIncrement({E::Coin, S::ResourceGain}, ValueIncrement(0.1f, true, 0.1f, 5)), 12);
  EXPECT_EQ(table.getBuffValue("HeroAtk"), BuffValue(3, 0.25f));
  EXPECT_EQ(table.getBuffValue("PetDef"), BuffValue(1, 0));
  EXPECT_FLOAT_EQ(table.getBuffValue("CoinResourceGain").percent, 0.3f);  // two whole intervals of 5
  // Five buffs go in but three entries result, because buffs with the same target share one key.
  EXPECT_EQ(table.size(), 3u);
}

}  // namespace
