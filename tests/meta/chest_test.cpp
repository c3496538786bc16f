// The chest popup: the draws per chest and grade, the relic package, extra items, another package
// type, the back key during the opening, its timing into the reward list, and the contents granted
// when the opening starts (so a kill during the opening keeps them).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "data/RewardService.h"
#include "data/config/AssetRef.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/testing/ForceRandom.h"
#include "engine/testing/InputInjector.h"
#include "meta/MetaFixture.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupOpenChest.h"
#include "meta/support/GrantChecks.h"
#include "ui/PopupTemplate.h"

namespace {
using namespace game;

// Ten draws of [grade, amount, hero]: even draws Common, odd ones Rare; the least amount (1) and
// the first hero of the grade each time.
std::vector<float> tenDraws() {
  std::vector<float> values;
  // Ten is two normal chests at five draws per chest.
  for (int i = 0; i < 10; ++i) {
    // The list ends up with 30 numbers, three per draw: i = 0 adds 0, 0, 0 and i = 1 adds 0.99, 0,
    // 0.
    values.push_back(i % 2 == 0 ? 0.f : 0.99f);
    values.push_back(0.f);
    values.push_back(0.f);
  }
  return values;
}

// Hands the numbers over one at a time in list order, which has to match the order in which the
// draws ask for random numbers.
void forceValues(const std::vector<float>& values) {
  for (float v : values) engine::testing::forceRandom({v});
}

// Adds up amounts per hero whether or not the items were merged, so it cannot prove merging by
// itself; the test for that also counts the entries with countOf.
std::map<int, int> fragmentsByHero(const std::vector<PackageItem>& items) {
  std::map<int, int> out;
  for (const PackageItem& item : items)
    if (item.rewardType == RewardType::HeroFragment) out[item.itemId] += item.amount;
  return out;
}

// Counts entries and not amounts: one item of five fragments counts as 1.
int countOf(const std::vector<PackageItem>& items, RewardType type) {
  int n = 0;
  for (const PackageItem& item : items) n += item.rewardType == type ? 1 : 0;
  return n;
}

QualityGrade gradeOf(int heroId) {
  const PersistenceAsset* assets = PersistenceAsset::instance();
  AssetRef<HeroAsset> hero = findFirst(assets->listHero, [heroId](const HeroAsset& h) { return h.id() == heroId; });
  // An unknown hero gives None, which is in none of the grade lists below, so a draw of a hero
  // that does not exist fails the grade check.
  return hero ? hero->grade : QualityGrade::None;
}

/// Cards of the first Common and first Rare hero, and the gold.
std::string heroCardsAndGold() {
  // The text has the form "gold=G hero1=1/4 hero3=1/4", with owned as 0 or 1 before the slash and
  // the reserve cards after it. The one-grant test builds the same text by hand, so the two have
  // to change together.
  std::string out = "gold=" + BigCoinResource::value().toString();
  for (int id : {1, 3})
    out += " hero" + std::to_string(id) + "=" + std::to_string(HeroProgressData::level().isOwned(id)) + "/" +
           std::to_string(HeroProgressData::reserveCard().getReservedCards(id));
  return out;
}

class Chest : public metatest::MetaFixture {
 protected:
  // Returns null when the canvas gives back nothing of this type, so tests assert on it before
  // use.
  PopupOpenChest* open(PackageType type, int count) {
    return dynamic_cast<PopupOpenChest*>(canvas->showPopupOpenChest(type, count).get());
  }
  static std::vector<PopupListPackageReward*> lists() { return engine::findObjectsOfType<PopupListPackageReward>(); }
};

TEST_F(Chest, TwoNormalChestsMakeTenCommonOrRareDrawsMergedPerHero) {
  const BigNumber gold = BigCoinResource::value();
  PopupOpenChest* chest = open(PackageType::NormalChest, 2);
  ASSERT_NE(chest, nullptr);
  // Queued after the popup is opened and before the first step, because the draws are made in that
  // step.
  forceValues(tenDraws());
  EXPECT_TRUE(chest->contents().empty()) << "drawn when the opening starts";
  step();
  const std::vector<PackageItem>& contents = chest->contents();
  // Draws 0, 2, 4, 6 and 8 give hero 1 one fragment each, and draws 1, 3, 5, 7 and 9 do the same
  // for hero 3.
  EXPECT_EQ(fragmentsByHero(contents), (std::map<int, int>{{1, 5}, {3, 5}})) << "five draws of each hero, merged";
  // Two entries for ten draws is what shows the merging.
  EXPECT_EQ(countOf(contents, RewardType::HeroFragment), 2);
  EXPECT_EQ(gradeOf(1), QualityGrade::Common);
  EXPECT_EQ(gradeOf(3), QualityGrade::Rare);
  EXPECT_EQ(HeroProgressData::reserveCard().getReservedCards(3), 4) << "granted already: owned with one, four kept";
  // The package's gold is read from the configuration and counted twice, once per chest, so the
  // test holds when the amount is retuned.
  const int packageGold = RewardService::getGoldAmount(*RewardService::getPackageAsset(PackageType::NormalChest));
  EXPECT_EQ((BigCoinResource::value() - gold).toString(), BigNumber(2 * packageGold).toString());
}

TEST_F(Chest, DrawsOfAnyChestAreOfItsGrades) {
  struct Row {
    PackageType type;
    int count;
    std::vector<QualityGrade> grades;
  };
  const Row rows[] = {
      {PackageType::NormalChest, 3, {QualityGrade::Common, QualityGrade::Rare}},
      {PackageType::SpecialChest, 2, {QualityGrade::Rare, QualityGrade::Epic, QualityGrade::Legendary}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    // Calls buildContents directly, without a popup and without forced numbers. The draws are
    // random here, so the checks below are bounds and not exact values.
    const std::vector<PackageItem> contents =
        PopupOpenChest::buildContents(r.type, r.count,
                                      r.type == PackageType::NormalChest ? &HeroProgressData::normalChestGrades()
                                                                         : &HeroProgressData::specialChestGrades(),
                                      {});
    int fragments = 0;
    for (const auto& [hero, amount] : fragmentsByHero(contents)) {
      EXPECT_NE(std::find(r.grades.begin(), r.grades.end(), gradeOf(hero)), r.grades.end()) << hero;
      fragments += amount;
    }
    // Five draws per normal chest and ten per special one, with one to three fragments per draw.
    // Three normal chests make 15 draws and 15 to 45 fragments; two special ones make 20 draws and
    // 20 to 60 fragments.
    const int draws = r.count * (r.type == PackageType::NormalChest ? 5 : 10);
    EXPECT_GE(fragments, draws);
    EXPECT_LE(fragments, 3 * draws);
  }
}

TEST_F(Chest, TheRelicPackageGivesOneRelicAndNoFragments) {
  PopupOpenChest* chest = open(PackageType::Artifact, 1);
  ASSERT_NE(chest, nullptr);
  step();
  const auto package = RewardService::getPackageAsset(PackageType::Artifact);
  ASSERT_TRUE(package);
  // The package may list relics of its own, so the drawn relic is counted on top of them.
  EXPECT_EQ(countOf(chest->contents(), RewardType::Artifact), countOf(package->listPackage, RewardType::Artifact) + 1);
  EXPECT_EQ(countOf(chest->contents(), RewardType::HeroFragment), 0);
  // The drawn relic is expected as the last item, after the package's own.
  EXPECT_EQ(chest->contents().back().amount, 1);
}

TEST_F(Chest, ExtraItemsSetInTheFrameOfSetDataAreGrantedWithTheContents) {
  const int diamonds = DiamondResource::value();
  PopupOpenChest* chest = open(PackageType::SpecialChest, 1);
  ASSERT_NE(chest, nullptr);
  // Has to come before the first step, which builds and grants the contents; open() alone has not
  // done so yet.
  chest->setAdditionalItem({PackageItem(RewardType::Diamond, 70)});
  step();
  ASSERT_FALSE(chest->contents().empty());
  EXPECT_EQ(chest->contents().back().rewardType, RewardType::Diamond);
  EXPECT_EQ(chest->contents().back().amount, 70);
  // The package may hold diamonds itself, so they are added to the 70 extra ones.
  const int packageDiamonds = RewardService::getDiamondAmount(*RewardService::getPackageAsset(PackageType::SpecialChest));
  EXPECT_EQ(DiamondResource::value(), diamonds + 70 + packageDiamonds);
}

TEST_F(Chest, AnotherPackageTypeDrawsNoFragments) {
  // With null grades there is nothing to draw by: one warning is logged and the fragments are just
  // those the package lists.
  const std::vector<PackageItem> contents = PopupOpenChest::buildContents(PackageType::HeroFragment1, 1, nullptr, {});
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "no grade weights"), 1);
  EXPECT_EQ(countOf(contents, RewardType::HeroFragment), countOf(RewardService::getPackageAsset(PackageType::HeroFragment1)->listPackage,
                                                                 RewardType::HeroFragment));
}

TEST_F(Chest, TheOpeningIgnoresTheBackKeyThenClosesIntoAListThatGrantsNothingMore) {
  PopupOpenChest* chest = open(PackageType::NormalChest, 1);
  ASSERT_NE(chest, nullptr);
  // The popup is destroyed at the end of its closing, so the test goes on through a Ref, which
  // then tests false, instead of the plain pointer.
  engine::Ref<PopupOpenChest> ref(*chest);
  step(0.01f);  // the opening starts: granted here
  // Taken after the grant, so the comparison at the end catches anything the reward list would
  // add.
  const std::string granted = heroCardsAndGold();
  const int diamonds = DiamondResource::value();
  for (int i = 0; i < 5; ++i) {
    input().key(engine::KeyCode::Escape);
    // Five rounds of 20 frames of 0.01 s make 1.00 s since the start. The 119 frames further down
    // bring it to 2.19 s, and one more reaches 2.2 s.
    stepFrames(20, 0.01f);
  }
  ASSERT_TRUE(ref) << "the back key does nothing during the opening";
  EXPECT_FALSE(ref->isAnimating());
  EXPECT_TRUE(lists().empty());
  stepFrames(119, 0.01f);
  EXPECT_FALSE(ref->isAnimating()) << "2.19 s after the start";
  step(0.01f);  // 2.2 s after the start
  EXPECT_TRUE(ref->isAnimating()) << "closing";
  ASSERT_EQ(lists().size(), 1u);
  ASSERT_TRUE(lists().front()->listReward);
  // The list is compared with the chest by number of entries, while the chest still exists during
  // its closing.
  EXPECT_EQ(lists().front()->listReward->size(), ref->contents().size());
  // Long enough for the closing to finish, after which the Ref is empty.
  stepSeconds(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(heroCardsAndGold(), granted) << "the list shows the chest, grants nothing";
  EXPECT_EQ(DiamondResource::value(), diamonds);
}

// An opener of two normal chests through the reward list, once per showing, as a shop slot does.
class PopupChestProbe : public Popup {
 public:
  void onClickClaim() {
    // Returns before any numbers are queued when the action is refused, so a repeated tap leaves
    // no unused forced values behind for a later draw.
    if (!beginAction()) return;
    forceValues(tenDraws());
    CanvasGlobal::instance()->showPopupListPackageReward(PackageItem(RewardType::NormalChest, 2));
  }
};

TEST_F(Chest, AChestOpeningIsOnePerOpeningOfItsOpener) {
  // Has to come before showPopup, which the opening step below uses to bring the probe up.
  PopupTemplate::registerPopup<PopupChestProbe>({});
  const BigNumber gold = BigCoinResource::value();
  const int packageGold = RewardService::getGoldAmount(*RewardService::getPackageAsset(PackageType::NormalChest));
  metatest::GrantPath path;
  // Clears what the previous opening left, reward lists first and then probes, and waits a second
  // for them to close before showing a fresh probe, so that taps reach the new one.
  path.open = [this] {
    for (PopupListPackageReward* popup : lists()) popup->Close();
    for (PopupChestProbe* probe : engine::findObjectsOfType<PopupChestProbe>()) probe->Close();
    stepSeconds(1);
    canvas->showPopup<PopupChestProbe>();
  };
  path.tap = [] {
    for (PopupChestProbe* probe : engine::findObjectsOfType<PopupChestProbe>()) probe->onClickClaim();
  };
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = heroCardsAndGold;
  path.settleFrames = 400;  // the list's wait, the chest's 2.2 s and its own list
  // Ownership and cards are read before the first opening; the expected texts are worked out from
  // these starting values.
  const bool owned1 = HeroProgressData::level().isOwned(1);
  const bool owned3 = HeroProgressData::level().isOwned(3);
  const int cards1 = HeroProgressData::reserveCard().getReservedCards(1);
  const int cards3 = HeroProgressData::reserveCard().getReservedCards(3);
  // Captures by value, so the starting values stay fixed while the grants change the store.
  path.afterOpenings = [=](int n) {
    // Each opening: the package's gold twice, five fragments of hero 1 and of hero 3 (the first
    // fragment of a hero not owned makes it owned).
    std::string out = "gold=" + (gold + BigNumber(static_cast<float>(2 * packageGold * n))).toString();
    // With n = 2 an owned hero holding 3 cards gets 3 + 10 = 13. One not owned gets 10 - 1 = 9, as
    // its first fragment is spent on owning it, and 0 while n is 0.
    const auto cards = [n](bool owned, int held) { return owned ? held + 5 * n : (n > 0 ? 5 * n - 1 : 0); };
    out += " hero1=" + std::to_string(owned1 || n > 0) + "/" + std::to_string(cards(owned1, cards1));
    out += " hero3=" + std::to_string(owned3 || n > 0) + "/" + std::to_string(cards(owned3, cards3));
    return out;
  };
  metatest::expectOneGrantPerOpening(path);
}

TEST_F(Chest, AChestKilledDuringItsOpeningIsFoundGranted) {
  metatest::KillPath path;
  path.setUp = [] { metatest::registerMetaWorld(); };
  // The tap just shows the chest and queues the numbers; the grant follows in a later frame, which
  // is why granted is needed.
  path.tap = [] {
    CanvasGlobal::instance()->showPopupOpenChest(PackageType::NormalChest, 2);
    forceValues(tenDraws());
  };
  // Contents are filled in the same step that grants them, so a chest with contents marks the
  // moment when the kill may come.
  path.granted = [] {
    for (PopupOpenChest* chest : engine::findObjectsOfType<PopupOpenChest>())
      if (!chest->contents().empty()) return true;
    return false;
  };
  path.stores = heroCardsAndGold;
  // The forced contents granted here, on this test's fresh store: the package's gold twice and
  // five fragments of heroes 1 and 3.
  const int packageGold = RewardService::getGoldAmount(*RewardService::getPackageAsset(PackageType::NormalChest));
  // Granting the same items through RewardService spares this test from repeating the rule that
  // turns a first fragment into ownership.
  RewardService::saveReward(std::vector<PackageItem>{PackageItem(RewardType::Gold, 2 * packageGold),
                                                     PackageItem(RewardType::HeroFragment, 5, 1),
                                                     PackageItem(RewardType::HeroFragment, 5, 3)});
  // Read after the grant above, so it holds the totals that the store should show once the game
  // has been killed and started again.
  path.expected = heroCardsAndGold();
  metatest::expectGrantSurvivesKill(config(), path);
}

}  // namespace
