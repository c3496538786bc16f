// The black market: the entrance's phases around the four open hours and the six-hour cycle, the
// offer rows (pay, sold out, reopen), the refresh after a rewarded ad, the countdown's close that
// waits for a refresh ad, and a saved offer list that does not read back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MetaScreensFixture.h"
#include "core/CommonUtils.h"
#include "data/BlackMarketData.h"
#include "data/Currencies.h"
#include "data/Texts.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"
#include "engine/testing/AppEvents.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/Texts.h"
#include "meta/ILvBlackMarket.h"
#include "meta/MetaBlackMarket.h"
#include "meta/PopupBlackMarket.h"
#include "meta/PopupListPackageReward.h"
#include "meta/Texts.h"
#include "native/DesktopAd.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using game::testing::MetaScreensFixture;
using native::AdOutcome;
using BM = BlackMarketData;

// Currency codes as an offer's priceCurrency holds them. The tests also use 0, which is neither of
// the two and makes an offer free.
constexpr int kDiamond = 1, kCoin = 2;

class BlackMarket : public MetaScreensFixture {
 protected:
  /// The last opening `seconds` ago.
  static void openedAgo(double seconds) {
    // Places the saved opening relative to the wall clock, which goes on running in this fixture:
    // the age grows with the frames stepped afterwards.
    BM::setLastShowUpTime(engine::WallClock::now() - engine::TimeSpan::fromSeconds(seconds));
  }
  /// The saved offers with slot i priced at prices[i] in currencies[i].
  static void priceOffers(const std::vector<std::pair<int, int>>& prices) {
    // Starts from the current offers so that their rewards stay real, and changes prices alone.
    // Slots beyond the given prices keep their own. Call it before the popup opens, since the rows
    // are filled from the saved list.
    std::vector<BlackMarketPackageItem> offers = BM::getListPackageFromCache();
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < offers.size(); ++i) {
      // Each pair is currency first, then price: {kDiamond, 120} sets priceCurrency to 1 and price
      // to 120.
      if (i < prices.size()) std::tie(offers[i].priceCurrency, offers[i].price) = prices[i];
      list.push_back({{"rewardType", offers[i].rewardType},
                      {"amount", offers[i].amount},
                      {"itemId", offers[i].itemId},
                      {"priceCurrency", offers[i].priceCurrency},
                      {"price", offers[i].price}});
    }
    // Written straight to the prefs in the saved form, so the field names above must match those
    // the offers are read back with.
    engine::Prefs::setString(Texts::blackMarketOffersKey, nlohmann::json{{"listPackage", list}}.dump());
    engine::Prefs::save();
  }
  PopupBlackMarket& openPopup() {
    CanvasGlobal::instance()->showPopupBlackMarket();
    stepFrames(30);  // the open animation ends
    PopupBlackMarket* popup = shown<PopupBlackMarket>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Either popup may be absent. Closing takes some frames, so they are run here; otherwise a
  // reopening could meet a popup that is still on its way out.
  void closePopups() {
    if (auto* list = shown<PopupListPackageReward>()) list->Close();
    if (auto* p = shown<PopupBlackMarket>()) p->Close();
    stepFrames(30);
  }
  // The checked at() makes a missing row throw instead of reading past the list.
  static ILvBlackMarket& row(PopupBlackMarket& p, int i) { return *p.listItem.at(static_cast<std::size_t>(i)); }
  // Both signs are required: the marker is up and the price button is disabled. One without the
  // other doesn't count as sold.
  static bool sold(ILvBlackMarket& r) { return r.markerSoldOut->activeSelf() && !r.buttonPrice->interactable(); }
  /// An entrance like the lobby's: the component beside its button.
  MetaBlackMarket& entrance() {
    // The component sits on the root and the button is its child, so hiding the button leaves the
    // component active and able to count and check. The fields are wired before the step, because
    // the first check in start already uses them.
    engine::Ref<engine::SceneObject> root = engine::SceneObject::createUi("BlackMarket");
    MetaBlackMarket& e = root->addComponent<MetaBlackMarket>();
    engine::Ref<engine::SceneObject> button = engine::SceneObject::createUi("Button", &root->transform());
    e.buttonBlackMarket = button;
    e.textTimeLeft = engine::Ref<engine::Text>(button->addComponent<engine::Text>());
    step();  // start: the first check
    return e;
  }
};

TEST_F(BlackMarket, TheEntranceFollowsTheOpenHoursAndTheCycle) {
  struct Row {
    const char* why;
    double ago;  // seconds since the last opening; negative: nothing saved (a new install)
    bool shown;
    bool newOpening;
  };
  // Four hours are 14400 seconds and six are 21600. The button shows while the age is below the
  // first, and a new opening needs an age above the second, so both exact values belong to the
  // hidden phase.
  const Row rows[] = {
      {"a new install opens at once", -1, true, true},      {"the last second of the showing", 14399, true, false},
      {"exactly four hours: hidden", 14400, false, false},  {"exactly six hours: still hidden", 21600, false, false},
      {"past six hours: a new opening", 21601, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    // Clears what the previous row saved. For the negative age nothing is written afterwards,
    // which is the state of a new install.
    engine::Prefs::deleteAll();
    if (r.ago >= 0) openedAgo(r.ago);
    if (r.ago >= 0) BM::decreaseRefreshCountLeft();  // tells an old opening from a new one
    MetaBlackMarket& e = entrance();
    EXPECT_EQ(e.buttonBlackMarket->activeSelf(), r.shown);
    // The decrease above left 2 of 3 refreshes. An opening that goes on keeps those 2, while a new
    // one fills them up to 3.
    EXPECT_EQ(BM::getRefreshCountLeft(), r.newOpening ? 3 : 2);
    // A new opening must also save its own start time; with the old one kept, the next check would
    // start yet another.
    if (r.newOpening) {
      EXPECT_LT((engine::WallClock::now() - BM::getLastShowUpTime()).totalSeconds(), 1.0);
    }
    if (r.shown) {
      // A new opening has the full 14400 seconds left; the other row that is shown, at 14399, has
      // 1.
      EXPECT_EQ(e.textTimeLeft->text(), CommonUtils::formatTimer(r.newOpening ? 14400 : 1));
    }
    // Removed at once, so that this entrance doesn't live on and act on the prefs of the next row.
    engine::destroyImmediate(e.object());
  }
}

TEST_F(BlackMarket, TheButtonHidesAtTheEndOfTheShowingAndAResumeChecksAgain) {
  // Two seconds are left, and the 3.5 stepped below run past the end.
  openedAgo(14398);
  MetaBlackMarket& e = entrance();
  ASSERT_TRUE(e.buttonBlackMarket->activeSelf());
  stepSeconds(3.5f);
  EXPECT_FALSE(e.buttonBlackMarket->activeSelf()) << "the countdown passes 0";
  // 14398 + 3.5 + 7300 comes to about 21701 seconds, beyond the six-hour cycle. A check would now
  // open the market again, but none runs until the app resumes.
  wallClock().advanceSeconds(7300);  // through the hidden phase while the screen stays open
  stepSeconds(2);
  EXPECT_FALSE(e.buttonBlackMarket->activeSelf()) << "no check, no new opening";
  app().pause();
  step();
  app().resume();
  step();
  step();  // the check runs 0 s after the resume: the next frame
  EXPECT_TRUE(e.buttonBlackMarket->activeSelf());
  EXPECT_EQ(BM::getRefreshCountLeft(), 3);
}

TEST_F(BlackMarket, RowsPayTheirCurrencyAndStaySoldAfterAReopen) {
  openedAgo(10);
  priceOffers({{kDiamond, 120}, {kCoin, 8000}, {0, 500}});
  // The two limits of paying: 119 against a price of 120 must be refused, and 8000 against 8000
  // must go through and leave 0.
  DiamondResource::setValue(119, true);
  CoinResource::setValue(8000, true);
  PopupBlackMarket& popup = openPopup();
  EXPECT_EQ(Widgets::tooSmall(popup.object()), std::vector<std::string>{});
  EXPECT_TRUE(row(popup, 0).nodeIconDiamond_Gold->isPositive());
  EXPECT_FALSE(row(popup, 1).nodeIconDiamond_Gold->isPositive());
  // Empties the toast first, so the text read below can come from this press alone.
  clearToast();
  press(popup, "Panel/Row0/" + std::string(Texts::blackMarketButtonPrice));
  EXPECT_EQ(DiamondResource::value(), 119) << "one diamond short";
  EXPECT_FALSE(BM::isIndexPurchased(0));
  EXPECT_EQ(toastText(), "Not enough Diamonds");
  EXPECT_EQ(shown<PopupListPackageReward>(), nullptr);

  row(popup, 1).onClick();
  EXPECT_EQ(CoinResource::value(), 0) << "coin prices are paid in coins";
  EXPECT_TRUE(BM::isIndexPurchased(1));
  EXPECT_TRUE(sold(row(popup, 1)));
  ASSERT_NE(shown<PopupListPackageReward>(), nullptr) << "the offer is granted through the reward list";
  // The slot is already bought, so the tap must not add it a second time: the saved list stays at
  // a single 1.
  row(popup, 1).onClick();  // a second tap in the same frame
  EXPECT_EQ(BM::getListPurchasedIndex(), (std::vector<int>{1}));

  row(popup, 2).onClick();  // priced in something else: free
  EXPECT_TRUE(BM::isIndexPurchased(2));
  // Reopening draws the rows from saved data. Slot 0 was refused and must still be for sale, while
  // 1 and 2 come back sold.
  closePopups();
  PopupBlackMarket& again = openPopup();
  EXPECT_FALSE(sold(row(again, 0)));
  EXPECT_TRUE(sold(row(again, 1))) << "a bought slot stays sold after reopening";
  EXPECT_TRUE(sold(row(again, 2)));
}

TEST_F(BlackMarket, ARefreshAfterTwoBuysBringsSixNewOffersAndOneRefreshLess) {
  openedAgo(10);
  // Currency 0 makes both offers free, so the test needs no money in the wallet.
  priceOffers({{0, 1}, {0, 1}});
  PopupBlackMarket& popup = openPopup();
  row(popup, 0).onClick();
  row(popup, 1).onClick();
  // The buys opened the reward list over the market. It has to go before the press below, which is
  // a real tap and must land on the refresh button.
  if (auto* list = shown<PopupListPackageReward>()) list->Close();
  stepFrames(30);
  const std::vector<BlackMarketPackageItem> before = BM::getListPackageFromCache();
  // Queued before the press, because the ad takes its ending from the queue when it is shown.
  sim().queueOutcome(AdOutcome::complete);
  press(popup, "Panel/" + std::string(Texts::blackMarketButtonRefresh));
  stepFrames(30);
  EXPECT_EQ(BM::getRefreshCountLeft(), 2);
  EXPECT_TRUE(BM::getListPurchasedIndex().empty());
  EXPECT_NE(BM::getListPackageFromCache(), before);
  // Slots 0 and 1 were sold before the refresh, so this also shows that the purchase marks went
  // away with the old offers.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(sold(row(popup, i))) << i;
  EXPECT_EQ(row(popup, 0).packageItem, BM::getListPackageFromCache()[0]);
}

TEST_F(BlackMarket, AtZeroRefreshesTheButtonShowsTheSecondColourAndCannotBePressed) {
  openedAgo(10);
  struct Row {
    int left;
    bool interactable;
    std::string count;
  };
  // The full row has to come first: the loop below can only lower the count, so 3 could not be
  // reached again after 0.
  const Row rows[] = {{3, true, "<color=#FFFFFF>3/3</color>"}, {0, false, "<color=#FF4040>0/3</color>"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.left);
    while (BM::getRefreshCountLeft() > r.left) BM::decreaseRefreshCountLeft();
    PopupBlackMarket& popup = openPopup();
    EXPECT_EQ(popup.buttonRefresh->interactable(), r.interactable);
    engine::Transform* count = popup.buttonRefresh->transform().find("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->object().getComponent<engine::Text>()->text(), r.count);
    closePopups();
  }
  const int shows = sim().callCount("showReward");
  PopupBlackMarket& popup = openPopup();
  // Calls the handler directly, past the disabled button, so the handler's own check for refreshes
  // left is what keeps the ad from being asked for.
  popup.onClickButtonRefresh();
  EXPECT_EQ(sim().callCount("showReward"), shows) << "no ad is asked for";
  EXPECT_EQ(BM::getRefreshCountLeft(), 0);
}

TEST_F(BlackMarket, GarbageInTheSavedOffersGivesSixNewOnesAndOneLogLine) {
  openedAgo(10);
  // Text that can't be parsed as JSON. The popup must replace it with a fresh list rather than
  // open with empty rows.
  engine::Prefs::setString(Texts::blackMarketOffersKey, "{not json");
  engine::Prefs::save();
  PopupBlackMarket& popup = openPopup();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(row(popup, i).itemIndex, i);
    EXPECT_NE(row(popup, i).itemWidget(), nullptr) << "slot " << i << " shows its reward";
  }
  EXPECT_EQ(BM::getListPackageFromCache().size(), 6u);
  // Counted after the offers were read again just above: the replacement list is saved, so a later
  // read succeeds and adds no second warning.
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::blackMarketOffersUnreadable), 1);
}

TEST_F(BlackMarket, ThePopupWaitsForItsRefreshAdBeforeClosingAtTheEnd) {
  openedAgo(14400 - 1);  // one second left
  PopupBlackMarket& popup = openPopup();
  const std::vector<BlackMarketPackageItem> before = BM::getListPackageFromCache();
  // With this outcome the ad stays on screen until its Finish button is tapped, which keeps the
  // refresh pending for as long as the test needs.
  sim().queueOutcome(AdOutcome::overlay);  // the player watches to the end
  popup.onClickButtonRefresh();
  ASSERT_TRUE(popup.isAdPending());
  // Three seconds pass with one left, so the end of the showing falls while the ad is still out.
  stepSeconds(3);
  EXPECT_NE(shown<PopupBlackMarket>(), nullptr) << "the time is up, but the ad is still out";
  auto* ad = engine::findObjectOfType<native::DesktopAd>();
  ASSERT_NE(ad, nullptr);
  // The ad's countdown has to run out before its Finish button is looked for and tapped.
  stepSeconds(native::DesktopAd::countdownSeconds);
  engine::SceneObject* finish = engine::findObject("DesktopAd/Finish");
  ASSERT_NE(finish, nullptr);
  input().tap(*finish);
  // The order is the point: the refresh goes from 3 to 2 and new offers are saved first, and the
  // delayed close follows. Closing earlier would cost the player the refresh the ad paid for.
  ASSERT_TRUE(stepUntil([] { return BM::getRefreshCountLeft() == 2; }, 60)) << "the ad pays: the refresh is saved";
  EXPECT_NE(BM::getListPackageFromCache(), before);
  EXPECT_TRUE(stepUntilClosed<PopupBlackMarket>()) << "then the popup closes";
}

TEST_F(BlackMarket, TheLobbyButtonOpensThePopup) {
  openLobby();
  engine::SceneObject* button = engine::findObject(std::string(Texts::blackMarketButtonName));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy()) << "a new install opens the market at once";
  // Raises the click event itself, so the test covers what the button is wired to without
  // depending on where a touch lands.
  button->getComponent<engine::Button>()->onClick().invoke();
  stepFrames(2);
  EXPECT_NE(shown<PopupBlackMarket>(), nullptr);
}

TEST_F(BlackMarket, TheLobbyCountdownRunsOnWhileItsPageIsAway) {
  openedAgo(14398);  // two seconds of the showing left
  LobbyMainPanel& pager = openLobby();
  engine::SceneObject* button = engine::findObject(std::string(Texts::blackMarketButtonName));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeSelf());
  const int world = pager.currentPageIndex();
  pager.goToPage(world - 1);
  // One second away and 2.5 after the return make 3.5, more than the two seconds left. Had the
  // countdown stood still while the page was away, it could end late.
  stepSeconds(1);
  pager.goToPage(world);
  stepSeconds(2.5f);
  // Reads the button's own flag. A page that is merely inactive would not clear it, so false means
  // the countdown hid the button.
  EXPECT_FALSE(button->activeSelf()) << "the countdown went on through the pager's start-up and the page change";
}

}  // namespace
