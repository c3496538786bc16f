// The small economy popups and the dungeon raid: the raid's draw and ticket count per dungeon, the
// free diamonds, the gold guide's entries, the purchase popup, and their grant paths through the
// shared checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BigNumberResource.h"
#include "data/Currencies.h"
#include "data/DungeonProgressData.h"
#include "data/DungeonTickets.h"
#include "data/RewardPackPeriod.h"
#include "data/StageProgressData.h"
#include "engine/core/Scene.h"
#include "engine/io/TextAsset.h"
#include "engine/testing/ForceRandom.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"
#include "meta/MetaFixture.h"
#include "meta/MetaGallery.h"
#include "ui/Widgets.h"
#include "meta/PopupClaimReward.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Sprite.h"
#include "engine/world/ParticleSystem.h"
#include "meta/EconomyShells.h"
#include "meta/PopupFreeDiamond.h"
#include "meta/PopupNewCard.h"
#include "ui/ItemNode.h"
#include "meta/PopupGuideGold.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupPurchaseItem.h"
#include "meta/PopupRaidDungeon.h"
#include "meta/PopupRewardPack.h"
#include "meta/support/GrantChecks.h"
#include "platform/sdk/KelvaneSDK.h"
#include "ui/ButtonText.h"
#include "ui/ItemResource.h"

namespace {

using namespace game;

// Cuts the stored number to a whole one, so the tests can compare amounts exactly.
long long gold() { return static_cast<long long>(BigCoinResource::value().toValueFloat()); }

// The stores change by a difference, so the count held is subtracted to land on n: going from 7 to
// 3 adds -4. The soul dungeon's tickets are kept in DiamondDungeonTicketResource.
void setTickets(DungeonType type, int n) {
  switch (type) {
    case DungeonType::Gold: GoldDungeonTicketResource::update(n - GoldDungeonTicketResource::value(), false, true); break;
    case DungeonType::Soul: DiamondDungeonTicketResource::update(n - DiamondDungeonTicketResource::value(), false, true); break;
    case DungeonType::Time: TimeDungeonTicketResource::update(n - TimeDungeonTicketResource::value(), false, true); break;
  }
}

/// What the raid of a dungeon pays into: gold, magic runes, or red beans (which the reward
/// service grants as nothing).
long long rewardHeld(DungeonType type) {
  switch (type) {
    case DungeonType::Gold: return gold();
    case DungeonType::Soul: return MagicRuneResource::value();
    case DungeonType::Time: return RedBeanResource::value();
  }
  return 0;
}

void addSdk() {
  auto sdk = engine::SceneObject::create("KelvaneSDK");
  // The config is set in the statement that adds the component, before a frame has run, so it is
  // there when the SDK starts.
  sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("economy-config", R"({"desktop":{}})");
}

// The base world is set up first, then the SDK, then frames run so that a press on an ad button
// finds ads ready. Tests open popups through the canvas and press their handlers directly.
class Economy : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    addSdk();
    stepFrames(30);  // the ads set up
  }
  // Null when the canvas gives no raid popup, so callers check the pointer before using it.
  PopupRaidDungeon* raid(DungeonType type) {
    return dynamic_cast<PopupRaidDungeon*>(canvas->showPopupRaidDungeon(type).get());
  }
};

TEST(RaidRange, EachBoundTimesTheTicketsIsCutAndSaturated) {
  EXPECT_EQ(PopupRaidDungeon::rangeForTickets({100, 150}, 3).min, 300);
  EXPECT_EQ(PopupRaidDungeon::rangeForTickets({100, 150}, 3).max, 450);
  // 3 * 2000000000 is 6000000000, beyond an int, so the bound stops at 2147483647 instead of
  // wrapping to a wrong amount.
  EXPECT_EQ(PopupRaidDungeon::rangeForTickets({1, 2000000000}, 3).max, 2147483647);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(PopupRaidDungeon::rangeForTickets({-2000000000, 0}, 3).min, -2147483647 - 1);
}

TEST_F(Economy, ARaidPerDungeonPaysWithinItsRangeAndClampsTheCount) {
  struct Case {
    DungeonType type;
    float forced;  // the draw, forced to one end of the range
    int owned;     // tickets before the raid
    // The count stays at 3 as far as the remaining tickets allow: 7 - 3 = 4 keeps 3, 5 - 3 = 2
    // gives 2, 3 - 3 = 0 gives 0.
    int after;     // the count left chosen after the raid
  };
  const Case cases[] = {
      {DungeonType::Gold, 0.f, 7, 3}, {DungeonType::Gold, 1.f, 4, 1},  {DungeonType::Soul, 0.f, 6, 3},
      {DungeonType::Soul, 1.f, 3, 0}, {DungeonType::Time, 0.f, 9, 3}, {DungeonType::Time, 1.f, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::enumName(c.type)) + " forced " + std::to_string(c.forced));
    DungeonProgressData::setClearedStageValidated(c.type, 4);
    // Set before the popup opens, since the count chosen in it is limited by the tickets held.
    setTickets(c.type, c.owned);
    PopupRaidDungeon* popup = raid(c.type);
    ASSERT_NE(popup, nullptr);
    stepFrames(30);
    // The looks: only this dungeon's objects, the best score with the time dungeon only.
    EXPECT_EQ(popup->listUiGoldDungeon[0]->activeSelf(), c.type == DungeonType::Gold);
    EXPECT_EQ(popup->listUiSoulDungeon[0]->activeSelf(), c.type == DungeonType::Soul);
    EXPECT_EQ(popup->listUiTimeDungeon[0]->activeSelf(), c.type == DungeonType::Time);
    EXPECT_EQ(popup->bestScore->object().activeSelf(), c.type == DungeonType::Time);
    EXPECT_FALSE(popup->buttonRaid->interactable()) << "no tickets chosen";
    popup->onClickButtonToUpdateTicket(-1);
    EXPECT_EQ(popup->ticketCount(), 0) << "minus at 0";
    popup->onClickButtonToUpdateTicket(1);
    popup->onClickButtonToUpdateTicket(1);
    popup->onClickButtonToUpdateTicket(1);
    EXPECT_EQ(popup->textTicketAmount->text(), "3");
    EXPECT_TRUE(popup->buttonRaid->interactable());
    // Three tickets are already chosen, yet rewardRange still gives the range of a single one; the
    // factor is applied on the next line.
    const MinMaxInt one = popup->rewardRange();
    const MinMaxInt three = PopupRaidDungeon::rangeForTickets(one, 3);
    const long long before = rewardHeld(c.type);
    // Forced just before the press, so that no other draw uses up the value. 0 must give the low
    // end of the range and 1 the high end.
    engine::testing::forceRandom({c.forced});
    popup->onClickButtonRaid();
    stepFrames(60);
    EXPECT_EQ(PopupRaidDungeon::ticketsOf(c.type), c.owned - 3);
    EXPECT_EQ(popup->ticketCount(), c.after);
    const long long paid = rewardHeld(c.type) - before;
    if (c.type == DungeonType::Time) {
      EXPECT_EQ(paid, 0) << "red beans change nothing";
    } else {
      EXPECT_EQ(paid, c.forced == 0.f ? three.min : three.max);
      // If both ends were equal, the exact check above would pass whatever the draw did.
      EXPECT_GT(three.max, three.min);
    }
    ASSERT_NE(engine::findObjectOfType<PopupListPackageReward>(), nullptr);
    for (auto& [key, object] : canvas->GOCache())
      if (object && object->activeInHierarchy())
        if (Popup* p = object->getComponent<Popup>()) p->Close();
    stepSeconds(1);
  }
}

TEST_F(Economy, ARaidShortOfTicketsPaysNothing) {
  DungeonProgressData::setClearedStageValidated(DungeonType::Gold, 4);
  setTickets(DungeonType::Gold, 2);
  PopupRaidDungeon* popup = raid(DungeonType::Gold);
  ASSERT_NE(popup, nullptr);
  // Asking for 10 with 2 held gives 2: the step is cut to what is owned, not refused.
  popup->onClickButtonToUpdateTicket(10);
  EXPECT_EQ(popup->ticketCount(), 2) << "clamped to the tickets owned";
  // The popup still holds a count of 2 while one ticket is left. The raid must therefore check the
  // store at the press, and it spends nothing rather than running with fewer tickets.
  setTickets(DungeonType::Gold, 1);  // spent elsewhere while the popup is open
  const long long before = gold();
  popup->onClickButtonRaid();
  stepFrames(30);
  EXPECT_EQ(gold(), before);
  EXPECT_EQ(GoldDungeonTicketResource::value(), 1);
  EXPECT_EQ(engine::findObjectOfType<PopupListPackageReward>(), nullptr);
}

TEST_F(Economy, FreeDiamondsPayFiftyAtTheAdsSuccessAndTheClaimPopupAddsNothing) {
  engine::Ref<PopupFreeDiamond> popup = canvas->showPopup<PopupFreeDiamond>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->textAmount->text(), "x50");
  const int before = DiamondResource::value();
  popup->onClickButtonGet();
  // Pressing the button only asks for the ad; paying here would reward an ad that is never
  // finished.
  EXPECT_EQ(DiamondResource::value(), before) << "not before the ad answers";
  stepSeconds(1.5f);
  EXPECT_EQ(DiamondResource::value(), before + 50);
  // Closed may mean destroyed or merely hidden, so either is accepted. The Ref makes asking
  // possible once the popup is gone.
  EXPECT_TRUE(!popup || !popup->object().activeInHierarchy()) << "closed";
  PopupClaimReward* claim = engine::findObjectOfType<PopupClaimReward>();
  ASSERT_NE(claim, nullptr);
  // Two seconds on screen and then a close: neither the showing nor the closing may pay a second
  // time.
  stepSeconds(2);
  claim->Close();
  stepSeconds(1);
  EXPECT_EQ(DiamondResource::value(), before + 50);
}

TEST_F(Economy, TheGoldGuideShowsItsEntriesByGamesAndTodaysPack) {
  struct Case {
    int games;
    bool packClaimed;
    bool patrol, pack;
  };
  // The order of the rows matters: the game count only goes up and today's pack is never unclaimed
  // again, so each row builds on the one before.
  const Case cases[] = {{1, false, false, false}, {2, false, true, true}, {2, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.games) + (c.packClaimed ? " claimed" : " unclaimed"));
    while (StageProgressData::getCompleteGameCount() < c.games) StageProgressData::increaseCompleteGameCount();
    if (c.packClaimed) RewardPackPeriod::setClaimedToday();
    auto* popup = canvas->showPopup<PopupGuideGold>(Texts::popupGuideGoldId).get();
    ASSERT_NE(popup, nullptr);
    // The popup is not closed between rows, so the entries are worked out again by hand after the
    // state has changed.
    popup->showAvailableEntries();
    EXPECT_EQ(popup->itemPatrol->activeSelf(), c.patrol);
    EXPECT_EQ(popup->itemLimitedPack->activeSelf(), c.pack);
    EXPECT_TRUE(popup->itemBattle->activeSelf());
  }
  auto* guide = canvas->showPopup<PopupGuideGold>(Texts::popupGuideGoldId).get();
  // The three entries are pressed in a row on one guide, which must stay open under the popups
  // they bring up.
  guide->goPatrol();
  guide->goLimitedPack();
  guide->goBattle();  // no pager here: a logged no-op
  stepFrames(10);
  EXPECT_NE(engine::findObjectOfType<PopupOfflineReward>(), nullptr);
  EXPECT_NE(engine::findObjectOfType<PopupRewardPack>(), nullptr);
  EXPECT_TRUE(guide->object().activeInHierarchy()) << "the guide stays open";
}

TEST_F(Economy, APurchasePaysEachCurrencyThenGrantsAndCloses) {
  struct Case {
    CurrencyType currency;
    int price;
    bool ad;
  };
  // A gold price is paid in coins, the store the shop's gold prices and the coin counter use;
  // the big gold store stays as it is.
  const Case cases[] = {{CurrencyType::Diamond, 20, false},
                        {CurrencyType::Gold, 30, false},
                        {CurrencyType::GoldenKey, 2, false},
                        {CurrencyType::Ad, 1, true}};
  DiamondResource::update(100, false, true);
  CoinResource::update(100, false, true);
  GoldenKeyResource::update(5, false, true);
  // Gives the big gold store an amount of its own, so a gold price wrongly taken from it would
  // show.
  BigCoinResource::update(BigNumber(1000), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::enumName(c.currency)));
    const int hammers = HammerResource::value(), diamonds = DiamondResource::value(), coins = CoinResource::value(),
              keys = GoldenKeyResource::value();
    const long long bigGold = gold();
    engine::Ref<PopupPurchaseItem> popup(*dynamic_cast<PopupPurchaseItem*>(
        canvas->showPopupPurchaseItem(PackageItem(RewardType::Hammer, 1), PackagePricing(c.currency, c.price)).get()));
    ASSERT_TRUE(popup);
    stepFrames(30);
    ASSERT_TRUE(popup->itemWidget());
    EXPECT_FALSE(popup->itemWidget()->textAmount->object().activeSelf()) << "an amount of 1 is hidden";
    popup->onClickButtonPurchase();
    // The second press comes at once, before the popup has gone or the ad has answered. One price
    // and one hammer are still expected.
    popup->onClickButtonPurchase();
    if (c.ad) stepSeconds(1.5f);
    stepFrames(30);
    EXPECT_EQ(HammerResource::value(), hammers + 1);
    // Each store is checked in each row, so a price taken from the wrong currency fails in two
    // places.
    EXPECT_EQ(DiamondResource::value(), diamonds - (c.currency == CurrencyType::Diamond ? c.price : 0));
    EXPECT_EQ(CoinResource::value(), coins - (c.currency == CurrencyType::Gold ? c.price : 0));
    EXPECT_EQ(GoldenKeyResource::value(), keys - (c.currency == CurrencyType::GoldenKey ? c.price : 0));
    EXPECT_EQ(gold(), bigGold);
    EXPECT_TRUE(!popup || !popup->object().activeInHierarchy());
    stepSeconds(1);
  }
  // Short: the toast, nothing paid, nothing granted, the popup stays.
  DiamondResource::update(-DiamondResource::value(), false, true);
  const int hammers = HammerResource::value();
  auto* popup = dynamic_cast<PopupPurchaseItem*>(
      canvas->showPopupPurchaseItem(PackageItem(RewardType::Hammer, 5), PackagePricing(CurrencyType::Diamond, 20)).get());
  ASSERT_NE(popup, nullptr);
  stepFrames(30);
  EXPECT_TRUE(popup->itemWidget()->textAmount->object().activeSelf()) << "an amount of 5 shows";
  popup->onClickButtonPurchase();
  stepFrames(30);
  EXPECT_EQ(HammerResource::value(), hammers);
  EXPECT_TRUE(popup->object().activeInHierarchy());
}

TEST_F(Economy, EveryGalleryScreenOpensAPopupOfFullSizeLooks) {
  for (const char* name : {"RaidGold", "RaidSoul", "RaidTime", "FreeDiamond", "GetDiamond", "GuideGold", "PurchaseGold",
                           "PurchaseAd", "ReplacingFormationHero", "Story", "Rhythm", "GameOver", "SelectPlayMode",
                           "NewCard", "PassRow", "Prison", "ResultPlayerDeck", "FreeAdTicket"}) {
    SCOPED_TRACE(name);
    // Counted before opening, so the check below needs a new popup and does not pass on one left
    // over.
    const std::size_t before = engine::findObjectsOfType<Popup>().size();
    EXPECT_TRUE(MetaGallery::openScreen(name));
    stepSeconds(1);
    std::vector<Popup*> popups = engine::findObjectsOfType<Popup>();
    ASSERT_GT(popups.size(), before);
    // Whatever popups are open are measured and closed, since a screen may bring up more than one.
    for (Popup* popup : popups) {
      EXPECT_EQ(Widgets::tooSmall(popup->object()), std::vector<std::string>{}) << popup->className();
      popup->Close();
    }
    stepSeconds(1);
  }
}

TEST_F(Economy, TheNewCardTurnsOnUnscaledTimeAndStaysOpenOnTheBackKey) {
  auto portrait = std::make_shared<engine::Sprite>();
  // Registered under the path the hero's preview names, so the card loads this very sprite and the
  // checks can compare pointers.
  engine::Resources::add<engine::Sprite>("Test/NewCardPortrait", portrait);
  auto hero = std::make_shared<HeroAsset>();
  hero->displayName = "Ayla";
  hero->preview.path = "Test/NewCardPortrait";
  engine::Ref<PopupNewCard> card = canvas->showPopupNewCard();
  ASSERT_TRUE(card);
  card->setData(hero);
  stepFrames(10);
  // The positive side is the open button and the negative side the OK button. While the card turns
  // neither shows, so the player can press neither twice.
  ItemNode& buttons = *card->nodeButtonOpen_Ok;
  EXPECT_TRUE(buttons.itemPositive->activeSelf()) << "the open button";
  EXPECT_FALSE(buttons.itemNegative->activeSelf());
  EXPECT_FALSE(card->textCardName->object().activeSelf());
  EXPECT_EQ(card->textCardName->text(), "Ayla") << "written while hidden";
  EXPECT_FALSE(card->onBackPress());

  // The game clock stops before the card is opened, so the turn can finish only if it runs on
  // unscaled time.
  engine::Time::setTimeScale(0);
  stepFrames(1);
  card->onClickButtonOpen();
  EXPECT_TRUE(card->fxOpen->isPlaying());
  EXPECT_FALSE(buttons.itemPositive->activeSelf());
  EXPECT_FALSE(buttons.itemNegative->activeSelf()) << "both buttons hidden";
  // Stops 0.05 s short of the reveal; the 0.1 s step below ends 0.05 s after it, so the delay is
  // pinned from both sides.
  stepSeconds(PopupNewCard::revealDelay - 0.05f);
  EXPECT_FALSE(card->textCardName->object().activeSelf()) << "not yet";
  EXPECT_NE(card->imageCard->sprite(), portrait);
  stepSeconds(0.1f);
  EXPECT_TRUE(card->textCardName->object().activeSelf()) << "turned with the game clock stopped";
  EXPECT_EQ(card->imageCard->sprite(), portrait);
  EXPECT_TRUE(buttons.itemNegative->activeSelf()) << "the OK button";
  // The time scale is global, so it is put back before the close is tested and before other tests
  // run.
  engine::Time::setTimeScale(1);
  stepFrames(5);
  EXPECT_TRUE(card->object().activeInHierarchy()) << "the back key closed nothing";
  card->onClickButtonOk();
  stepSeconds(1);
  EXPECT_TRUE(!card || !card->object().activeInHierarchy());
}

// Uses the plain engine fixture: the wiring needs only a row and its children, not the meta world.
class FreeAdTicketRow : public engine::testing::Fixture {};

TEST_F(FreeAdTicketRow, TheBuilderWiringTakesTheFirstButtonBelowTheRow) {
  struct Case {
    const char* why;
    int buttons;  // buttons below the row, the first one inactive
  };
  for (const Case& c : {Case{"none: left empty", 0}, Case{"two: the first, inactive as it is", 2}}) {
    SCOPED_TRACE(c.why);
    engine::SceneObject& row = *engine::SceneObject::create("Row");
    ILvFreeAdTicket& item = row.addComponent<ILvFreeAdTicket>();
    std::vector<engine::Button*> made;
    for (int i = 0; i < c.buttons; ++i) {
      engine::SceneObject& child = *engine::SceneObject::create("Button" + std::to_string(i));
      child.transform().setParent(&row.transform());
      made.push_back(&child.addComponent<engine::Button>());
    }
    // The first button is made inactive while the second stays active. A search that passed over
    // inactive objects would return Button1 and fail.
    if (!made.empty()) made.front()->object().setActive(false);
    // Called by hand once the children are in place, since it looks for buttons that already exist
    // below the row.
    item.wireDefaults();
    EXPECT_EQ(item.button.get(), made.empty() ? nullptr : made.front());
  }
}

// ---- the grant paths through the shared checks ----

struct Path {
  const char* name;
  // Opening and pressing are separate steps, so the shared checks can repeat either one alone.
  // Both are given the canvas, since the killed process works on one of its own.
  std::function<void(CanvasGlobal&)> open;
  std::function<void(CanvasGlobal&)> tap;
  bool ad;
  std::function<std::string()> stores;
  // The text that stores() must give after so many openings, letter for letter.
  std::function<std::string(int openings)> after;
};

// Asks the canvas whether the popup is shown before looking in its cache, so a cached object alone
// does not count. Null lets a tap on a closed popup do nothing.
template <class T>
T* shown(CanvasGlobal& canvas) {
  if (!canvas.isAlreadyShown<T>()) return nullptr;
  auto found = canvas.GOCache().find(CanvasGlobal::cacheKey<T>({}));
  return found == canvas.GOCache().end() || !found->second ? nullptr : found->second->template getComponent<T>();
}

// The actual and the expected texts are both built with this, so their form cannot drift apart.
std::string count(const char* name, long long value) { return std::string(name) + "=" + std::to_string(value); }

// The raid spends every ticket it is given (three per opening), so the count clamps to 0 at once.
void raidWorld() { DungeonProgressData::setClearedStageValidated(DungeonType::Gold, 4); }
// The least that three tickets pay, matching the raid's tap, which forces the draw to 0.
long long raidPay() {
  return PopupRaidDungeon::rangeForTickets(DungeonProgressData::getRaidRewardRange(DungeonType::Gold), 3).min;
}

// The starting amounts are read when this is called, and after() counts from them. Call it once
// pathWorld has stocked the stores and before a grant, or the expected text is off. The order of
// the entries is the test parameter.
std::vector<Path> paths() {
  const long long g0 = gold();
  const int d0 = DiamondResource::value(), h0 = HammerResource::value();
  return {
      {"raid",
       [](CanvasGlobal& c) {
         // Restocked to three at each opening, so each raid pays the same and the tickets read 3
         // before the first grant and 0 after each one.
         setTickets(DungeonType::Gold, 3);
         if (auto* p = dynamic_cast<PopupRaidDungeon*>(c.showPopupRaidDungeon(DungeonType::Gold).get()))
           p->onClickButtonToUpdateTicket(3);
       },
       [](CanvasGlobal& c) {
         engine::testing::forceRandom({0.f});
         if (auto* p = shown<PopupRaidDungeon>(c)) p->onClickButtonRaid();
       },
       false, [] { return count("gold", gold()) + " " + count("tickets", GoldDungeonTicketResource::value()); },
       [=](int n) { return count("gold", g0 + n * raidPay()) + " " + count("tickets", n ? 0 : 3); }},
      {"free diamonds", [](CanvasGlobal& c) { c.showPopup<PopupFreeDiamond>(); },
       [](CanvasGlobal& c) { if (auto* p = shown<PopupFreeDiamond>(c)) p->onClickButtonGet(); }, true,
       [] { return count("diamonds", DiamondResource::value()); }, [=](int n) { return count("diamonds", d0 + 50 * n); }},
      {"purchase",
       [](CanvasGlobal& c) {
         // Two hammers for 10 diamonds: after two openings the stores hold d0 - 20 and h0 + 4.
         c.showPopupPurchaseItem(PackageItem(RewardType::Hammer, 2), PackagePricing(CurrencyType::Diamond, 10));
       },
       [](CanvasGlobal& c) { if (auto* p = shown<PopupPurchaseItem>(c)) p->onClickButtonPurchase(); }, false,
       [] { return count("diamonds", DiamondResource::value()) + " " + count("hammers", HammerResource::value()); },
       [=](int n) { return count("diamonds", d0 - 10 * n) + " " + count("hammers", h0 + 2 * n); }},
  };
}

void pathWorld(int index) {
  if (index == 0) raidWorld();
  // A fresh store holds its one default ticket; a store the raid has spent is left alone.
  if (index == 0 && GoldDungeonTicketResource::value() == 1) setTickets(DungeonType::Gold, 3);
  // Stocks an empty store only. A store read back after the purchase holds 100 - 10 = 90 and is
  // left alone, so the grant stays visible.
  if (index == 2 && DiamondResource::value() == 0) DiamondResource::update(100, false, true);
}

class EconomyGrants : public Economy, public ::testing::WithParamInterface<int> {};

TEST_P(EconomyGrants, GrantsOncePerOpening) {
  // Must come before paths(), which takes its starting amounts from the stores as they are then.
  pathWorld(GetParam());
  const Path p = paths()[static_cast<std::size_t>(GetParam())];
  metatest::expectOneGrantPerOpening(popupGrantPath(p.open, p.tap, p.ad, p.stores, p.after));
}

TEST_P(EconomyGrants, AGrantSurvivesAKillRightAfterIt) {
  const int index = GetParam();
  // Shared between tap, which writes it, and granted, which reads it later: each lambda has its
  // own copy of the pointer but sees the same text.
  auto before = std::make_shared<std::string>();
  metatest::KillPath kill;
  kill.setUp = [index] {
    metatest::registerMetaWorld();
    addSdk();
    pathWorld(index);
    if (index == 0) {
      // The raid without its re-stocking of tickets, so the reading process finds them spent.
      if (auto* p = dynamic_cast<PopupRaidDungeon*>(CanvasGlobal::instance()->showPopupRaidDungeon(DungeonType::Gold).get()))
        p->onClickButtonToUpdateTicket(3);
      return;
    }
    // Opening the other popups changes no store, so the reading process can do it as well without
    // hiding the result.
    paths()[static_cast<std::size_t>(index)].open(*CanvasGlobal::instance());
  };
  kill.warmFrames = 30;
  kill.tap = [index, before] {
    const Path p = paths()[static_cast<std::size_t>(index)];
    *before = p.stores();
    p.tap(*CanvasGlobal::instance());
  };
  if (paths()[static_cast<std::size_t>(index)].ad)
    kill.granted = [index, before] { return paths()[static_cast<std::size_t>(index)].stores() != *before; };
  kill.stores = [index] { return paths()[static_cast<std::size_t>(index)].stores(); };
  pathWorld(index);  // this process's fresh stores, as the child's
  // One opening counted from the stocked stores: the purchase, for example, expects 100 - 10 = 90
  // diamonds and two more hammers.
  kill.expected = paths()[static_cast<std::size_t>(index)].after(1);
  metatest::expectGrantSurvivesKill(config(), kill);
}

std::string pathName(const ::testing::TestParamInfo<int>& info) {
  // Follows the order of paths(). Those names cannot serve here, as a test name may not hold a
  // space such as the one in "free diamonds".
  static const char* const names[] = {"Raid", "FreeDiamond", "Purchase"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Paths, EconomyGrants, ::testing::Range(0, 3), pathName);

}  // namespace

#include "DailyFixture.h"
#include "ui/Texts.h"
#include "ui/Toast.h"

namespace game::testing {
namespace {

// Runs on the daily fixture for its queued ad answers, so the popup can also be tested with an ad
// closed early or not ready.
class FreeDiamondPopup : public DailyFixture {};

TEST_F(FreeDiamondPopup, OnlyAWatchedAdPaysFiftyAndTheClaimPopupShowsThem) {
  struct Case {
    const char* why;
    bool fill;
    native::AdOutcome outcome;
    int paid;
  };
  // The row without an ad must stay last, because it turns the fill off and no later row turns it
  // on again.
  const Case cases[] = {
      {"watched: 50, the popup closed, the claim popup", true, native::AdOutcome::complete, 50},
      {"closed early: nothing, the popup stays", true, native::AdOutcome::close, 0},
      {"no ad ready: the toast, nothing, the popup stays", false, native::AdOutcome::complete, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    closeAll();
    // Hides a toast left from before, so the check at the end of the row sees only what this press
    // showed.
    canvas().toast->object().setActive(false);
    PopupFreeDiamond* popup = open<PopupFreeDiamond>();
    ASSERT_NE(popup, nullptr);
    const int d0 = diamonds();
    if (c.fill) {
      // An answer is queued only where an ad will play; left unused, it could answer a later one.
      queueAd(c.outcome);
    } else {
      sim->setFill(false);
    }
    popup->onClickButtonGet();
    letAdAnswer();
    EXPECT_EQ(diamonds() - d0, c.paid);
    // The popup closes exactly when the ad paid. After a failed ad it stays, so the player can try
    // again.
    EXPECT_EQ(shown<PopupFreeDiamond>() == nullptr, c.paid > 0);
    PopupClaimReward* claim = shown<PopupClaimReward>();
    EXPECT_EQ(claim != nullptr, c.paid > 0);
    if (claim) {
      EXPECT_EQ(claim->reward(), ClaimRewardType::Diamond);
      EXPECT_EQ(claim->value(), 50);
      EXPECT_TRUE(claim->iconDiamond->activeSelf());
      // The diamonds came with the ad, so pressing the claim popup may only close it: the total
      // stays at 50 and does not reach 100.
      claim->onClick();
      stepSeconds(1);
      EXPECT_EQ(diamonds() - d0, 50) << "the claim popup adds nothing";
    }
    // Both the toast's showing and its text are compared, so a toast with another message does not
    // count, and the rows with an ad must not show this one.
    EXPECT_EQ(canvas().toast->object().activeSelf() && canvas().toast->textMessage->text() == Texts::adNotReadyToast,
              !c.fill);
  }
}

}  // namespace
}  // namespace game::testing
