#include <memory>

#include "data/config/ContentLoader.h"
#include "data/config/PackagePricingBigNumber.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Scene.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
namespace CL = game::ContentLoader;
using PersistenceAssetTest = engine::testing::Fixture;

TEST_F(PersistenceAssetTest, TheRegistryHoldsTheProcessSetAcrossScenes) {
  // Reached before start-up loaded the set: it loads it itself.
  PersistenceAsset* registry = PersistenceAsset::instance();
  ASSERT_NE(registry, nullptr);
  auto set = CL::content();
  EXPECT_EQ(registry->listHero, set->listHero);  // the same assets, not copies
  EXPECT_EQ(registry->listProductPackage, set->listProductPackage);
  EXPECT_EQ(registry->defaultAvatar, set->defaultAvatar);
  EXPECT_EQ(registry->mapHeroCardGrade.size(), set->mapHeroCardGrade.size());

  engine::SceneManager::registerScene("Other", [](engine::Scene&) {});
  engine::SceneManager::loadScene("Other");
  step();
  EXPECT_EQ(PersistenceAsset::existing(), registry);  // kept across the load
  EXPECT_EQ(PersistenceAsset::instance()->listHero, set->listHero);
}

TEST_F(PersistenceAssetTest, LookupsTakeTheFirstMatch) {
  auto set = std::make_shared<ContentSet>();
  for (int id : {4, 7, 4}) {
    auto relic = std::make_shared<RelicAsset>();
    relic->setId(id);
    relic->displayName = "relic " + std::to_string(set->listRelic.size());
    set->listRelic.push_back(relic);
  }
  CL::useContent(set);
  const auto& relics = PersistenceAsset::instance()->listRelic;
  const auto byId = [&](int id) { return findFirst(relics, [&](const RelicAsset& r) { return r.id() == id; }); };
  ASSERT_TRUE(byId(4));
  EXPECT_EQ(byId(4)->displayName, "relic 0");  // the earlier of two entries with one key
  EXPECT_EQ(byId(7)->displayName, "relic 1");
  EXPECT_EQ(byId(5), nullptr);  // no entry: nothing
}

TEST_F(PersistenceAssetTest, RecordOperations) {
  PackageItem item(RewardType::Gold, 5, 3);
  EXPECT_FALSE(item.randomAmount);
  item.randomAmount = true;
  item.rangedAmount = {1, 9};
  item.rewardValue = BigNumber(2, 1);
  PackageItem copy = item.clone();
  copy.addAmount(4);
  EXPECT_EQ(copy.amount, 9);
  EXPECT_EQ(item.amount, 5);  // the asset's own item is untouched
  EXPECT_TRUE(copy.randomAmount);
  EXPECT_EQ(copy.rangedAmount, MinMaxInt(1, 9));
  EXPECT_EQ(copy.itemId, 3);
  EXPECT_TRUE(copy.rewardValue.isZero());  // clone leaves the reward value behind

  PackagePricing pricing(CurrencyType::Gold, 30);
  EXPECT_EQ(pricing.priceCurrency, CurrencyType::Gold);
  EXPECT_EQ(pricing.price, 30);
  PackagePricingBigNumber big(CurrencyType::Diamond, BigNumber(3, 2));
  EXPECT_EQ(big.price.unitIndex, 2);

  SpellUpgradeAsset upgrade;
  EXPECT_EQ(upgrade.spellId(), SpellId::None);
  upgrade.setSpellId(SpellId::Door);
  EXPECT_EQ(upgrade.spellId(), SpellId::Door);

  BuffFormation f({BuffEntity::Hero, StatType::Atk}, 0.5f, true);
  EXPECT_TRUE(f.buffValue.isPercentage);
  EXPECT_FLOAT_EQ(f.buffValue.value, 0.5f);
}

}  // namespace
