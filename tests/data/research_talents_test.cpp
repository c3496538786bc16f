// Research abilities, soul rituals, trait research and talents.
#include <gtest/gtest.h>

#include "battle/BuffEntity.h"
#include "data/DataFixture.h"
#include "data/ResearchRitualData.h"
#include "data/TalentData.h"
#include "data/Texts.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "lobby/UiListItemAbility.h"
#include "core/ResourcePaths.h"
#include "core/ResourceLoader.h"

namespace {
using namespace game;
using RR = ResearchRitualData;
using ResearchTalentsTest = game::testing::DataFixture;

// The tests give their three nodes the values 1, 10 and 100, so each choice of nodes has a sum of
// its own and the total alone tells which nodes were counted.
BuffFormation atkBuff(float value) {
  BuffFormation b;
  b.target = {BuffEntity::Hero, StatType::Atk};
  b.buffValue = ValueFormation(value, false);
  return b;
}

TEST_F(ResearchTalentsTest, AbilityPrices) {
  // The price is 10 * (ring / 2 + 1) in whole numbers: ring 3 gives 3 / 2 = 1 and so 20 points.
  const int points[] = {10, 10, 20, 20, 30, 30};  // rings 0 to 5: one step per two rings
  for (int ring = 0; ring < 6; ++ring) EXPECT_EQ(RR::getAbilityPointPrice(ring), points[ring]) << ring;
  EXPECT_EQ(RR::getAbilityGoldPrice(0), 1500);
  EXPECT_EQ(RR::getAbilityGoldPrice(3), 27000);
  // The largest ring would take the gold price far past the int range, so the result has to stop
  // at the top instead of wrapping to a negative price.
  EXPECT_EQ(RR::getAbilityGoldPrice(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());  // held
}

// Nodes 0 and 2 learned: the buffs of those two, the node's place being its ability id.
void expectLearnedBuffs(const BuffTable& table) {
  // 101 can only be nodes 0 and 2. Node 1 would add 10, and a missing node would leave 1 or 100.
  EXPECT_EQ(table.getBuffValue(BuffEntity::Hero, StatType::Atk), BuffValue(1 + 100, 0));
}

TEST_F(ResearchTalentsTest, ResearchBuffFromTheOpenScreen) {
  // With nothing to read the nodes from, the result is an empty table and one error naming the
  // resource, not a failure.
  EXPECT_TRUE(RR::buildResearchBuff().empty());  // no screen and no template: nothing
  EXPECT_EQ(log().expect(engine::LogLevel::Error, ResourcePaths::uiListItemAbility), 1);
  auto screen = engine::SceneObject::create("abilities");
  auto& list = screen->addComponent<UiListItemAbility>();
  for (float value : {1.f, 10.f, 100.f}) {
    auto& node = engine::SceneObject::create("node")->addComponent<AbilityHolder>();
    node.buffFormation = atkBuff(value);
    // The order of insertion matters: the position in listHolder is the id that setAbilityUnlocked
    // takes.
    list.listHolder.emplace_back(node);
  }
  EXPECT_TRUE(RR::buildResearchBuff().empty());  // nothing learned
  RR::setAbilityUnlocked(0);
  RR::setAbilityUnlocked(2);
  // The list has places 0 to 2, so the saved id 7 matches no node and must be passed over without
  // adding to the sum of 101.
  RR::setAbilityUnlocked(7);  // no node there
  expectLearnedBuffs(RR::buildResearchBuff());
}

TEST_F(ResearchTalentsTest, ResearchBuffFromTheTemplateWhenNoScreenIsOpen) {
  // The key is the joined path, which has to be the one the lookup asks for. The function fills
  // the root it is handed with the same three nodes as the open screen, so both sources must give
  // the same buffs.
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::shared, ResourcePaths::uiListItemAbility}), [](engine::SceneObject& root) {
        auto& list = root.addComponent<UiListItemAbility>();
        for (float value : {1.f, 10.f, 100.f}) {
          // The nodes are children of the root here, so they belong to the object built from the
          // template.
          auto child = engine::SceneObject::create("node", &root.transform());
          auto& node = child->addComponent<AbilityHolder>();
          node.buffFormation = atkBuff(value);
          list.listHolder.emplace_back(node);
        }
      });
  RR::setAbilityUnlocked(0);
  RR::setAbilityUnlocked(2);
  expectLearnedBuffs(RR::buildResearchBuff());
}

TEST_F(ResearchTalentsTest, SoulRitualsAndTraits) {
  using T = SoulRitualType;
  EXPECT_TRUE(RR::isSoulRitualUnlocked(T::Mage));
  EXPECT_FALSE(RR::isSoulRitualUnlocked(T::Dragon));  // no record names what Mage must reach
  EXPECT_EQ(RR::getSoulRitualInfo(T::Mage), nullptr);
  // One highest id is kept for each ritual: 3 for King opens item 3 but not 4, and Divine still
  // has item 1 closed.
  RR::setSoulRitualMaxIdUnlocked(T::King, 3);
  EXPECT_TRUE(RR::isSoulRitualItemUnlocked(T::King, 3));
  EXPECT_FALSE(RR::isSoulRitualItemUnlocked(T::King, 4));
  EXPECT_FALSE(RR::isSoulRitualItemUnlocked(T::Divine, 1));
  // Chest claims are kept by ritual and chest number together, so chest 2 of Dragon says nothing
  // about chest 2 of King. Trait research below follows the same rule with its type and id.
  RR::setSoulRitualChestClaimed(T::Dragon, 2);
  EXPECT_TRUE(RR::isSoulRitualChestClaimed(T::Dragon, 2));
  EXPECT_FALSE(RR::isSoulRitualChestClaimed(T::King, 2));
  RR::setTraitResearchUnlocked(ResearchType::Spell, 4);
  EXPECT_TRUE(RR::isTraitResearchUnlocked(ResearchType::Spell, 4));
  EXPECT_FALSE(RR::isTraitResearchUnlocked(ResearchType::Hero, 4));
  EXPECT_EQ(RR::getSoulRitualPassName(T::Divine), "Divine" + std::string(Texts::soulRitualPassSuffix));
}

TEST_F(ResearchTalentsTest, TalentsStayUnlockedAndHaveLabels) {
  EXPECT_FALSE(TalentData::isTalentUnlocked(12));
  TalentData::setTalentUnlocked(12);
  // Reopening the preferences before the check shows that the unlock was saved by the call itself.
  engine::Prefs::reopen();
  EXPECT_TRUE(TalentData::isTalentUnlocked(12));
  EXPECT_FALSE(TalentData::isTalentUnlocked(13));
  EXPECT_EQ(TalentData::getTalentString(TalentStatType::None), "");
  // The cast makes a value past the last label, which must give an empty text like None does. The
  // loop below shows that 1 to 16 each have one.
  EXPECT_EQ(TalentData::getTalentString(static_cast<TalentStatType>(17)), "");  // outside the enumeration
  EXPECT_EQ(TalentData::getTalentString(TalentStatType::DoorRepairCD), Texts::talentDoorRepairCD);
  for (int t = 1; t <= 16; ++t) EXPECT_NE(TalentData::getTalentString(static_cast<TalentStatType>(t)), "") << t;
  EXPECT_TRUE(TalentData::buildTalentBuff().empty());
}

}  // namespace
