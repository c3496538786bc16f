// The level-up card choice, the treasure, weapon and slot-purchase popups, and the spare battle
// popups, on a running battle with a real hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/LifeBigNumber.h"
#include "battle/hud/BattleSparePopups.h"
#include "meta/PopupFreeDiamond.h"
#include "battle/hud/ILvUpgradeSkill.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/hud/PopupCheckBuyBuilding.h"
#include "battle/hud/PopupCollectWeaponInGame.h"
#include "battle/hud/PopupLevelUpUpgradeSkill.h"
#include "battle/hud/PopupTreasure.h"
#include "battle/hud/Texts.h"
#include "battle/support/HeroFakes.h"
#include "battle/support/TraceCapture.h"
#include "battle/units/HwMelee.h"
#include "battle/units/ItemWeapon.h"
#include "core/EventBus.h"
#include "data/AdsFree.h"
#include "data/Currencies.h"
#include "data/QuestData.h"
#include "data/TimedRewardId.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/testing/ForceRandom.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/CanvasGlobal.h"
#include "ui/Register.h"
#include "battle/units/BuildingModeler.h"
#include "core/ResourceLoader.h"
#include "engine/io/Resources.h"
#include "ui/GameConstants.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/ItemNode.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"
#include "ui/Toast.h"

namespace game::testing {
namespace {

using E = BuffEntity;
using S = StatType;

// Builds a card with one buff. The first number of the value is a flat amount and the second a
// fraction: {2, 0} adds two blades, {0, 0.1} adds a tenth. A card can be picked three times unless
// the test lowers maxCount.
std::shared_ptr<LevelUpUpgradeAsset> card(int id, QualityGrade grade, E entity = E::Hero, S stat = S::Atk,
                                          BuffValue value = {0, 0.1f}) {
  auto c = std::make_shared<LevelUpUpgradeAsset>();
  c->setId(id);
  c->grade = grade;
  c->maxCount = 3;
  LevelUpBuff buff;
  buff.buffTarget = {entity, stat};
  buff.buffValueFormation.content = "+{0}";
  buff.buffValueFormation.listValue = {value};
  c->listBuff.push_back(buff);
  return c;
}

// A null card becomes 0, so a lookup that found nothing shows up in the compared list instead of
// crashing.
std::vector<int> ids(const std::vector<LevelUpCard>& cards) {
  std::vector<int> out;
  for (const LevelUpCard& c : cards) out.push_back(c ? c->id() : 0);
  return out;
}

// Fixture with a running battle and the popups registered on the canvas. A test sets the
// catalogue, the ads switch or the forced random numbers first, then opens a popup, calls its
// click handlers directly and checks the player's ledger. Most waits of half a second let a popup
// finish closing.
class LevelUpAndPickupPopupsTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    PopupTemplate::registerPopup<PopupLevelUpUpgradeSkill>(Texts::levelUpUpgradeSkillId, PopupLevelUpUpgradeSkill::buildTemplate);
    PopupTemplate::registerPopup<PopupTreasure>(Texts::treasureId, PopupTreasure::buildTemplate);
    PopupTemplate::registerPopup<PopupCollectWeaponInGame>(Texts::collectWeaponInGameId, PopupCollectWeaponInGame::buildTemplate);
    PopupTemplate::registerPopup<PopupCheckBuyBuilding>({}, PopupCheckBuyBuilding::buildTemplate);
    registerBattleSparePopups();
    PopupTemplate::registerPopup<PopupGetDiamond>({}, PopupGetDiamond::buildTemplate);
    registerUi();  // the reward items the treasure shows
    // Registers an empty object under the Fort's model path, so a popup that asks for this model
    // gets one without any art being loaded.
    engine::Resources::registerTemplate(ResourceLoader::joinPath(BuildingModeler::getModelPath(BuildingType::Fort, "1")),
                                        [](engine::SceneObject&) {});
    canvas = CanvasGlobal::instance();
  }
  // Replaces the card list of the shared asset. It has to run before the popup opens, because the
  // cards are drawn while it opens.
  void useCatalogue(std::vector<LevelUpCard> cards) { PersistenceAsset::instance()->listLevelUpUpgradeAsset = std::move(cards); }
  /// The level-up popup opened through the queue, as a level-up opens it.
  PopupLevelUpUpgradeSkill* queueLevelUp() {
    // Going through the queue matters: the queue pauses the battle with its own hold and lets go
    // when the popup closes. The popup opens within this call, so its instance can be read right
    // after. The returned pointer holds good only while the popup is open.
    MetaPopupQueueIngame::instance()->enqueue([this] { return canvas->showPopupLevelUpUpgradeSkill(); }, true);
    return PopupLevelUpUpgradeSkill::instance().get();
  }
  // Hidden cards keep their place in listItem, so inactive ones are left out. The order of the ids
  // is the order of the cards on the screen.
  static std::vector<int> shownIds(const PopupLevelUpUpgradeSkill& popup) {
    std::vector<int> out;
    for (const auto& item : popup.listItem)
      if (item && item->object().activeSelf()) out.push_back(item->levelUpUpgradeAsset()->id());
    return out;
  }
  // A quest step lowers the available count by one, so the subtraction gives a number that rises
  // with progress. The tests compare two readings, so the 101 cancels out.
  static int questSteps(TimedRewardId quest) { return 101 - QuestData::getRewardSnapshot(quest).availableCount; }
  // Shows the popup with this id and casts it to its class; the result is null if the id belongs
  // to another class. If the popup is already open, the same one comes back with the callbacks it
  // was given, which some cases below rely on.
  template <class P>
  P* open(std::string_view id) {
    return dynamic_cast<P*>(canvas->showPopup<Popup>(id).get());
  }
  CanvasGlobal* canvas = nullptr;
};

// ---- The pool ---------------------------------------------------------------------------------------

TEST(LevelUpPool, InclusionPrerequisitesMaxCountAndTheTestSwitch) {
  auto general = card(1, QualityGrade::Common);
  auto ranged = card(2, QualityGrade::Rare);
  ranged->equipmentRequired = WeaponSlotType::RangeWeapon;
  auto pet = card(3, QualityGrade::Rare);
  pet->equipmentRequired = WeaponSlotType::Pet;
  auto fort = card(4, QualityGrade::Rare);
  fort->buildingRequired = BuildingType::Fort;
  auto fortNext = card(5, QualityGrade::Epic);  // needs card 4 first
  fortNext->buildingRequired = BuildingType::Fort;
  fortNext->requireId = 4;
  // The one card with two requirements. It does not need both: either of them lets it in, and
  // meeting both puts it in the pool twice, which doubles its weight in the draw.
  auto rangedFort = card(6, QualityGrade::Epic);  // meets two rules: listed twice
  rangedFort->equipmentRequired = WeaponSlotType::RangeWeapon;
  rangedFort->buildingRequired = BuildingType::Fort;
  auto once = card(7, QualityGrade::Common);
  once->maxCount = 1;
  // The order matters, as each group of the pool keeps it.
  const std::vector<LevelUpCard> catalogue{general, ranged, pet, fort, fortNext, rangedFort, once};
  using Rules = PopupLevelUpUpgradeSkill::PoolRules;
  const auto rules = [](bool range, bool pet, std::vector<BuildingType> types, std::vector<LevelUpCard> picked = {},
                        std::vector<int> test = {}) {
    // Fills in the rules. A non-empty test list turns the developer switch on, so a case cannot
    // have the switch on with an empty list.
    Rules r;
    r.rangeWeaponUnlocked = range;
    r.petUnlocked = pet;
    r.unlockedBuildingTypes = std::move(types);
    r.picked = std::move(picked);
    r.testLevelUpgrade = !test.empty();
    r.listLevelUpgradeForTest = std::move(test);
    return r;
  };
  const std::vector<BuildingType> fortOnly{BuildingType::Fort};
  struct Case {
    const char* why;
    Rules rules;
    std::vector<int> pool;
  };
  // General cards come first, then those for the range weapon, then those for the building. In the
  // case after a pick, card 7 is used up, card 5 waits for card 4, and card 6 stays because it has
  // no prerequisite: 1, 4, 6. With card 4 picked instead, card 5 comes in, and card 4 itself
  // remains because it was taken once out of three times.
  const Case cases[] = {
      {"nothing unlocked: the general cards only", rules(false, false, {}), {1, 7}},
      {"the range weapon adds its cards", rules(true, false, {}), {1, 7, 2, 6}},
      {"the pet adds its card", rules(false, true, {}), {1, 7, 3}},
      // Before the first pick a card is offered before its prerequisite.
      {"a building adds its cards, prerequisites unchecked", rules(false, false, fortOnly), {1, 7, 4, 5, 6}},
      {"a card meeting two rules is listed twice", rules(true, false, fortOnly), {1, 7, 2, 6, 4, 5, 6}},
      // After a pick: card 5 waits for card 4; card 7 was picked its maxCount times.
      {"after a pick, prerequisites and maxCount apply", rules(false, false, fortOnly, {once}), {1, 4, 6}},
      {"the prerequisite picked lets its card in", rules(false, false, fortOnly, {fort}), {1, 7, 4, 5, 6}},
      // The developer switch replaces the pool, in its order, one lookup per id.
      {"the test switch", rules(false, false, {}, {}, {5, 5, 3}), {5, 5, 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ids(PopupLevelUpUpgradeSkill::buildPool(catalogue, c.rules)), c.pool) << c.why;
  EXPECT_FALSE(BattleController().testLevelUpgrade) << "developer switches default to off";
}

// ---- Drawing ----------------------------------------------------------------------------------------

TEST_F(LevelUpAndPickupPopupsTest, ADrawMarksTheBestScalesTheCardsInAndHandlesSmallPools) {
  // Two Epic cards set up a tie for the best grade. Four cards for three places mean that one of
  // them is left out.
  auto a = card(1, QualityGrade::Rare), b = card(2, QualityGrade::Epic), c = card(3, QualityGrade::Epic),
       d = card(4, QualityGrade::Common);
  useCatalogue({a, b, c, d});
  TraceCapture trace("levelup_draw");
  // Shuffle draws 0.99 (i=0 keeps the last), then the widgets take entries 0, 0, 0.
  engine::testing::forceRandom({0.99f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f});
  PopupLevelUpUpgradeSkill* popup = queueLevelUp();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue));
  const std::vector<int> shown = shownIds(*popup);
  ASSERT_EQ(shown.size(), 3u);
  // Two Epic cards tie: the best is the one first in the catalogue (2), if drawn.
  const bool hasB = std::find(shown.begin(), shown.end(), 2) != shown.end();
  ASSERT_NE(popup->bestAsset, nullptr);
  EXPECT_EQ(popup->bestAsset->id(), hasB ? 2 : 3);
  for (const auto& item : popup->listItem)
    EXPECT_EQ(item->object().transform().localScale().x, 0.f) << "each card starts at scale 0";
  // Card i takes 0.1 x (i + 1) s of engine time, linear.
  stepSeconds(0.1f + 1e-3f);
  EXPECT_NEAR(popup->listItem[0]->transform().localScale().x, 1, 1e-3);
  EXPECT_NEAR(popup->listItem[2]->transform().localScale().x, 1.f / 3, 0.06f) << "a third of the way, within a frame";
  // This makes 0.351 s in all, past the 0.3 s of the slowest card.
  stepSeconds(0.25f);
  EXPECT_NEAR(popup->listItem[2]->transform().localScale().x, 1, 1e-3);
  // Closing the trace here keeps the second draw below out of the count.
  EXPECT_EQ(TraceCapture::count(trace.close(), {"levelup.draw", "\"best\":" + std::to_string(popup->bestAsset->id())}), 1);

  // A card in two slots (the test pool lists it twice) is marked best in both.
  controller->testLevelUpgrade = true;
  controller->listLevelUpgradeForTest = {4, 4};
  // Calling setData again draws anew on the open popup. Both cards then hold the same asset, and
  // since the mark goes by asset and not by place, both show it.
  popup->setData();
  EXPECT_EQ(shownIds(*popup), (std::vector<int>{4, 4})) << "a pool of 2 fills 2 of the 3 cards";
  EXPECT_FALSE(popup->listItem[2]->object().activeSelf()) << "the third card is hidden";
  for (int i : {0, 1}) EXPECT_TRUE(popup->listItem[i]->object().transform().find(std::string(Texts::levelUpBestName))->object().activeSelf());
}

TEST_F(LevelUpAndPickupPopupsTest, AnEmptyPoolClosesThePopupAndTheBattleResumes) {
  // With no card to offer, the popup still opens and has to close by itself. If it stayed, there
  // would be nothing to pick and the queue's hold would keep the battle paused for good.
  useCatalogue({});
  PopupLevelUpUpgradeSkill* popup = queueLevelUp();
  ASSERT_NE(popup, nullptr);
  // Leaves time for the closing animation, after which the queue is empty and the pause is lifted.
  stepSeconds(0.5f);
  EXPECT_FALSE(controller->isPaused());
  EXPECT_EQ(MetaPopupQueueIngame::instance()->count(), 0);
  EXPECT_FALSE(PopupLevelUpUpgradeSkill::instance());
}

TEST_F(LevelUpAndPickupPopupsTest, TheReDrawWaitsForTheAdAndComesOnce) {
  useCatalogue({card(1, QualityGrade::Common), card(2, QualityGrade::Rare), card(3, QualityGrade::Epic), card(4, QualityGrade::Magic)});
  PopupLevelUpUpgradeSkill* popup = queueLevelUp();
  ASSERT_NE(popup, nullptr);
  // Lets the first cards finish scaling in, so the list compared later is a settled one.
  stepSeconds(0.5f);
  const std::vector<int> before = shownIds(*popup);
  // No ad ready: the toast, the cards stay, the button stays.
  setAdsFree(false);
  popup->onClickButtonRefreshAd();
  // The wait is longer than the 0.3 s delay of a re-draw, so unchanged cards prove that none was
  // scheduled.
  stepSeconds(0.5f);
  EXPECT_EQ(shownIds(*popup), before);
  EXPECT_TRUE(popup->buttonRefreshAd->object().activeSelf());
  ASSERT_TRUE(canvas->toast);
  EXPECT_EQ(canvas->toast->textMessage->text(), Texts::adNotReadyToast);
  // The placeholder ad pays at once: the button goes, and 0.3 s later new cards scale in.
  setAdsFree(true);
  TraceCapture trace("levelup_redraw");
  popup->onClickButtonRefreshAd();
  EXPECT_FALSE(popup->buttonRefreshAd->object().activeSelf());
  // The old pool is emptied at the tap, before the new cards come, so nothing can be drawn from it
  // during the delay.
  EXPECT_TRUE(popup->listAvailableUpgrade.empty());
  // 0.25 s is still inside the delay of 0.3 s, and the next 0.1 s takes the clock to 0.35 s. The
  // re-draw counts as used when the new cards come, not at the tap.
  stepSeconds(0.25f);
  EXPECT_FALSE(popup->isRefreshUsed);
  stepSeconds(0.1f);
  EXPECT_TRUE(popup->isRefreshUsed);
  EXPECT_FALSE(popup->buttonRefreshAd->object().activeSelf()) << "hidden for the rest of this popup";
  EXPECT_EQ(TraceCapture::count(trace.close(), {"levelup.redraw"}), 1);
  // The back key does not close this popup: a level-up ends with a pick.
  EXPECT_TRUE(popup->onBackPress() == false);
}

// ---- Picking ----------------------------------------------------------------------------------------

TEST_F(LevelUpAndPickupPopupsTest, APickChangesTheLedgerAtTheTapAndTheUnitsAsThePopupCloses) {
  // The hero's numbers make the effects easy to read: 3 blades and 100 hp. The list of picks must
  // grow during the tap itself, while blades and hp are read once the card has shrunk.
  Hero& hero = spawnHero({.hp = 100, .blades = 3, .swingSpeed = 0});
  auto blades = card(1, QualityGrade::Rare, E::Weapon, S::LimitCount, {2, 0});
  auto bleed = card(2, QualityGrade::Common, E::Hero, S::Atk, {0, 0.1f});
  // Turns the second card into one with a price: besides its attack buff it takes 0.1 of the
  // maximum hp when picked, 100 - 10 = 90.
  bleed->listBuff[0].hasCondition = true;
  bleed->listBuff[0].condition.conditionType = BuffConditionType::ReduceCurrentHp;
  bleed->listBuff[0].condition.valueFormation.value = 0.1f;
  struct Case {
    const char* why;
    LevelUpCard picked;
    int blades;
    float hp;
  };
  // The rows run in order on the same hero, so results carry over. The first card raises the
  // blades to 3 + 2 = 5, and the second row expects that 5 again along with the lost hp.
  const Case cases[] = {
      {"a weapon LimitCount card raises the blade count at once", blades, 5, 100},
      {"ReduceCurrentHp takes its fraction of max hp", bleed, 5, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // With one card in the catalogue the first place is sure to hold it, whatever the shuffle
    // does.
    useCatalogue({c.picked});
    PopupLevelUpUpgradeSkill* popup = queueLevelUp();
    ASSERT_NE(popup, nullptr);
    stepSeconds(0.4f);
    const std::size_t picks = player->listlUpgradeAsset.size();
    ILvUpgradeSkill& first = *popup->listItem[0];
    popup->onClickItem(first);
    popup->onClickItem(first);  // a second tap during the shrink is ignored
    EXPECT_EQ(player->listlUpgradeAsset.size(), picks + 1);
    // After 0.1 s the card is still shrinking and the battle is held. After 0.25 s the units have
    // their change, and after 0.65 s the popup is closed and its hold released.
    stepSeconds(0.1f);
    EXPECT_TRUE(controller->isPaused()) << "still shrinking";
    stepSeconds(0.15f);
    EXPECT_EQ(melee(hero).bladeRing->childCount(), c.blades);
    EXPECT_NEAR(hero.life()->hp().toValueFloat(), c.hp, 1e-3);
    stepSeconds(0.4f);
    EXPECT_FALSE(controller->isPaused()) << "the close resumes the battle";
  }
}

// ---- Treasure -----------------------------------------------------------------------------------------

TEST_F(LevelUpAndPickupPopupsTest, TheTreasureDrawsItsOwnRewardAndPaysItOnce) {
  // The gold reward is a share of this amount: 8 % of 1000 is 80.
  player->expectedGoldForStage = BigNumber(1000);
  struct Case {
    const char* why;
    std::initializer_list<float> draws;  // the type, then the calculator's even chance
    bool twice;
    int gold, diamonds, hammers;
  };
  // The first draw picks the kind: 0 gives gold, 0.5 diamonds and 0.9 hammers. The second chooses
  // between two amounts: 0.9 gives 30 diamonds and not 15, and 0.1 gives one hammer, which the ad
  // doubles to 2.
  const Case cases[] = {
      {"gold: 8 % of the stage's gold, to the run", {0.f}, false, 80, 0, 0},
      {"diamonds: 15 or 30, through the reward service", {0.5f, 0.9f}, false, 0, 30, 0},
      {"hammers doubled after the ad", {0.9f, 0.1f}, true, 0, 0, 2},
  };
  setAdsFree(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The balances carry over from row to row, so each check compares with a reading taken before
    // the popup opens.
    const BigNumber gold = player->currencyGold;
    const int diamonds = DiamondResource::value(), hammers = HammerResource::value(),
              steps = questSteps(TimedRewardId::QdTreasure);
    // Set before the popup opens, since the reward is drawn on opening and not on the claim.
    engine::testing::forceRandom(c.draws);
    // The gold item passed in does not decide the reward. The diamond and hammer rows pass the
    // same item and must leave the gold unchanged.
    canvas->showPopupTreasure(PackageItem(RewardType::Gold, 1));
    auto* popup = dynamic_cast<PopupTreasure*>(canvas->GOCache().find(Texts::treasureId)->second->getComponent<Popup>());
    ASSERT_NE(popup, nullptr);
    // Either way to claim uses up the opening. In the doubled row the second tap and the claim
    // after it must add nothing, or the hammers would exceed 2 and the quest would move more than
    // one step.
    if (c.twice) {
      popup->onClickDoubleReward();
      popup->onClickDoubleReward();
    } else {
      popup->onClickClaim();
    }
    popup->onClickClaim();  // the opening's one action is taken
    EXPECT_EQ(player->currencyGold - gold, BigNumber(static_cast<float>(c.gold)));
    EXPECT_EQ(DiamondResource::value() - diamonds, c.diamonds);
    EXPECT_EQ(HammerResource::value() - hammers, c.hammers);
    EXPECT_EQ(questSteps(TimedRewardId::QdTreasure) - steps, 1);
    // The popup has to finish closing before the next row opens it again and draws a new reward.
    stepSeconds(0.5f);
  }
  // The chest buff raises chest gold; the back key closes without a grant.
  outer(E::Coin, S::ResourceGain, BuffConditionType::None, {0, 0.5f});
  engine::testing::forceRandom({0.f});
  canvas->showPopupTreasure(PackageItem(RewardType::Gold, 1));
  auto* popup = dynamic_cast<PopupTreasure*>(canvas->GOCache().find(Texts::treasureId)->second->getComponent<Popup>());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->amount, BigNumber(120.f)) << "80 x 1.5";
  // Read after the popup has opened, so the final check covers the back key alone: it closes the
  // popup, and the gold shown is not paid.
  const BigNumber gold = player->currencyGold;
  EXPECT_TRUE(popup->onBackPress());
  stepSeconds(0.5f);
  EXPECT_EQ(player->currencyGold, gold);
}

// ---- Weapon -------------------------------------------------------------------------------------------

TEST_F(LevelUpAndPickupPopupsTest, AWeaponClaimAddsOneCardOnceAndTwoStopTheDrops) {
  // Runs one free claim and one ad claim on the same battle. The hero starts with 3 blades, so the
  // final count tells how many cards reached him.
  Hero& hero = spawnHero({.blades = 3, .swingSpeed = 0});
  // A claim adds the card with this fixed id, so the catalogue has to contain it. Its flat amount
  // of 1 gives one blade per claim.
  auto weaponCard = card(Texts::weaponInGameCardId, QualityGrade::Rare, E::Weapon, S::LimitCount, {1, 0});
  weaponCard->equipmentRequired = WeaponSlotType::MeleeWeapon;
  useCatalogue({weaponCard});
  setAdsFree(true);
  TraceCapture trace("weapon_claims");
  for (bool viaAd : {false, true}) {
    SCOPED_TRACE(viaAd ? "ad" : "free");
    // Each round gets a pick-up of its own. The claim destroys it, and the Ref then reads false,
    // which is how the end of the round can tell that it is gone.
    engine::Ref<engine::SceneObject> pickup = engine::SceneObject::create("Weapon");
    engine::Ref<ItemWeapon> item(pickup->addComponent<ItemWeapon>());
    // Read before the popup opens, since the free claim lowers it. The ad claim must leave it as
    // it is.
    const int freeLeft = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::WeaponFree).availableCount;
    canvas->showPopupCollectWeaponInGame(item);
    auto* popup =
        dynamic_cast<PopupCollectWeaponInGame*>(canvas->GOCache().find(Texts::collectWeaponInGameId)->second->getComponent<Popup>());
    ASSERT_NE(popup, nullptr);
    // The node shows the ad claim only when no free claim is left.
    EXPECT_EQ(popup->nodeClaim->isPositive(), freeLeft == 0);
    const std::size_t cards = player->listlUpgradeAsset.size();
    // The second tap lands while the popup is closing and must not add another card or use up
    // another free claim.
    for (int tap = 0; tap < 2; ++tap) viaAd ? popup->onClickClaimAds() : popup->onClickClaim();
    EXPECT_EQ(player->listlUpgradeAsset.size(), cards + 1);
    EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::WeaponFree).availableCount, viaAd ? freeLeft : freeLeft - 1);
    // A claim leaves the drop routine allowed to spawn weapons. What ends the drops is the count
    // of rewards checked after the loop.
    EXPECT_TRUE(controller->allowInitWeapon);
    stepSeconds(0.5f);
    EXPECT_FALSE(item) << "the pick-up is gone";
  }
  EXPECT_EQ(player->maxCountWeaponReward, 2) << "two claims: the drop routine drops no more (count above 1)";
  // 3 + 1 + 1 = 5. If the repeated taps had counted, there would be 7.
  EXPECT_EQ(melee(hero).bladeRing->childCount(), 5);
  const std::string text = trace.close();
  EXPECT_EQ(TraceCapture::count(text, {"weapon.claim", "free"}), 1);
  EXPECT_EQ(TraceCapture::count(text, {"weapon.claim", "\"ad\""}), 1);
}

// ---- Slot purchase ------------------------------------------------------------------------------------

TEST_F(LevelUpAndPickupPopupsTest, TheSlotPopupShowsTheShortColourAndNoConfirmOneLogBelowTheCost) {
  // The balance sits between the two costs tried: 101 is one log too many, and 100 is exactly
  // enough, so equal counts as affordable.
  player->updateLog(100, false);
  for (int cost : {101, 100}) {
    const bool affordable = cost <= 100;
    auto* popup = dynamic_cast<PopupCheckBuyBuilding*>(canvas->showPopup<PopupCheckBuyBuilding>().get());
    ASSERT_NE(popup, nullptr);
    int confirms = 0;
    popup->setData(BuildingType::Fort, static_cast<float>(cost), [&] { ++confirms; });
    const std::string colour(affordable ? GameConstants::colorEnough : GameConstants::colorNotEnough);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the colour.
    EXPECT_EQ(popup->textRequiredLog->text().rfind(colour, 0), 0u) << cost;
    EXPECT_EQ(popup->nodeUnlock->itemPositive->activeSelf(), affordable) << "the confirm button";
    // The handler is called directly and so runs in both rows. The cost decides which node is
    // shown; the handler's own rule is that it calls back once, however often it is tapped.
    popup->onClickConfirm();
    popup->onClickConfirm();
    EXPECT_EQ(confirms, 1);
    stepSeconds(0.5f);
  }
}

// ---- Spare popups -------------------------------------------------------------------------------------

TEST_F(LevelUpAndPickupPopupsTest, TheSparePopupsDoWhatTheirTemplatesSay) {
  // A case is a name and a piece of code. The name goes into the trace, so a failure tells which
  // popup it belongs to.
  struct Case {
    const char* why;
    std::function<void()> run;
  };
  // The cases run in this order on one battle and share its state, so each has to leave things
  // usable for the next. The first boss bonus case leaves the game speed at 2; the one after it
  // sets 0 and ends by putting back 1, which the later cases run at.
  const Case cases[] = {
      {"the boss banner's tweens follow the pause, and the back key leaves it",
       [&] {
         auto* popup = dynamic_cast<PopupBossAppear*>(canvas->showPopupBossAppear("Boss").get());
         ASSERT_NE(popup, nullptr);
         auto& tween = popup->object().addComponent<engine::tween::TweenAnimation>();
         // The popup stops and restarts the tweens in this list with the battle. A tween that is
         // added to the object but not listed here would not be covered by this check.
         popup->listTween.emplace_back(tween);
         EXPECT_TRUE(tween.tween().isPlaying());
         controller->pause(PauseHolder::Settings);
         EXPECT_FALSE(tween.tween().isPlaying());
         controller->resume(PauseHolder::Settings);
         EXPECT_TRUE(tween.tween().isPlaying());
         EXPECT_FALSE(popup->onBackPress());
       }},
      {"the boss bonus closes 1 s after it starts at game speed 2",
       [&] {
         BattleSession::setTimeScale(2);
         auto* popup = open<PopupGzBossBonus>(Texts::gzBossBonusId);
         ASSERT_NE(popup, nullptr);
         // The checks at 0.95 s and 1.05 s stand on either side of the 1 s mark. An animating
         // popup here means one that has begun to close.
         stepSeconds(0.95f);
         EXPECT_FALSE(popup->isAnimating());
         stepSeconds(0.1f);
         EXPECT_TRUE(popup->isAnimating()) << "closing";
         stepSeconds(0.5f);
       }},
      {"at game speed 0 the boss bonus never ends, and nothing breaks",
       [&] {
         BattleSession::setTimeScale(0);
         auto* popup = open<PopupGzBossBonus>(Texts::gzBossBonusId);
         ASSERT_NE(popup, nullptr);
         // Five seconds is far beyond the normal length, so a popup that is not closing by now is
         // held by the zero speed.
         stepSeconds(5);
         EXPECT_FALSE(popup->isAnimating());
         // The popup will not close by itself, so the case restores the speed and closes it by
         // hand. Otherwise it would stay open behind the following cases.
         BattleSession::setTimeScale(1);
         popup->Close();
         stepSeconds(0.5f);
       }},
      {"the ingame block's diamonds: 60 spent, then the callback; short, nothing",
       [&] {
         int paid = 0;
         // Adds the difference, so the balance is exactly 60 whatever the earlier cases left: from
         // 15 it adds 45, from 80 it takes 20.
         DiamondResource::update(60 - DiamondResource::value(), false, true);
         canvas->showPopupGetIngameBlock([&] { ++paid; });
         // The popup is already open with its callback; asking by id is how the test gets its
         // class to tap the button.
         auto* popup = open<PopupGetIngameBlock>(Texts::getIngameBlockId);
         popup->onClickButtonDiamond();
         EXPECT_EQ(paid, 1);
         EXPECT_EQ(DiamondResource::value(), 0);
         stepSeconds(0.5f);
         // The first purchase took the balance to 0, so the same request now falls short without
         // further set-up.
         canvas->showPopupGetIngameBlock([&] { ++paid; });
         open<PopupGetIngameBlock>(Texts::getIngameBlockId)->onClickButtonDiamond();
         EXPECT_EQ(paid, 1) << "short: no callback";
         EXPECT_NE(engine::findObjectOfType<PopupGetDiamond>(), nullptr) << "short: the diamond sources open";
         stepSeconds(0.5f);
       }},
      {"the roulette question runs one of its two actions once",
       [&] {
         std::vector<std::string> ran;
         canvas->showPopupAskMoreRoulette([&] { ran.push_back("ads"); }, [&] { ran.push_back("decline"); });
         auto* popup = open<PopupAskMoreRoulette>(Texts::askMoreRouletteId);
         // The answer given first wins. The ad button is tapped while the popup is closing and
         // must not run the other action.
         popup->onClickDecline();
         popup->onClickSpinAD();
         EXPECT_EQ(ran, std::vector<std::string>{"decline"});
         stepSeconds(0.5f);
       }},
      {"the battle loader closes 1 s after it starts, then calls back",
       [&] {
         int called = 0;
         auto* popup = open<PopupLoadBattle>(Texts::loadBattleId);
         popup->setData([&] { ++called; });
         // At 0.95 s the loader is still waiting. At 1.45 s the wait of 1 s and the closing are
         // both over, and the callback has run once.
         stepSeconds(0.95f);
         EXPECT_EQ(called, 0);
         stepSeconds(0.5f);
         EXPECT_EQ(called, 1);
       }},
      {"the spell sale shows its price and confirms once",
       [&] {
         int confirmed = 0;
         auto* popup = open<PopupConfirmSellSpell>(Texts::confirmSellSpellId);
         popup->setData(250, [&] { ++confirmed; });
         // The second tap must not sell again, so the count stays at 1.
         popup->onClickButtonConfirm();
         popup->onClickButtonConfirm();
         EXPECT_EQ(confirmed, 1);
         stepSeconds(0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.run();
  }
}

}  // namespace
}  // namespace game::testing
