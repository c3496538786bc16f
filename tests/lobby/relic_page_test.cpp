// The relic page on the lobby as the game builds it: cells by grade, owned and greyed, their
// refresh, and the craft for diamonds or an ad, with the reward popup and the grade weights.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LobbyEvents.h"
#include "data/Currencies.h"
#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"
#include "engine/testing/InputInjector.h"
#include "native/DesktopSdk.h"
#include "platform/sdk/KelvaneSDK.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/PageRelic.h"
#include "lobby/PopupInfoArtifact.h"
#include "lobby/PopupInfoRelic.h"
#include "lobby/RelicTexts.h"
#include "lobby/RelicFixture.h"
#include "lobby/UiSliderReservedCard.h"
#include "meta/SummonRelicMeta.h"
#include "ui/GameConstants.h"
#include "ui/ItemNode.h"
#include "ui/SliderText.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using game::testing::RelicFixture;

class RelicPageTest : public RelicFixture {
 protected:
  static std::string cardText(const ILvLobbyRelic& cell) {
    const UiSliderReservedCard* bar = cell.sliderReservedCard.get();
    return bar ? textOf(bar->sliderReservedCard->textProgress) : "<none>";
  }
  // Turns the three-way node into the state number that getState uses: 0 not owned, 1 owned and
  // new, 2 introduced. With no part shown it gives -1, which matches no expected state.
  static int stateShown(const ILvLobbyRelic& cell) {
    const ItemNode3* node = cell.relicState.get();
    if (shown(node->item1)) return 0;
    if (shown(node->item2)) return 1;
    if (shown(node->item3)) return 2;
    return -1;
  }
  /// Crafts the relic id through the test object (the draw is the weights' test's).
  void forceCraftOf(int id) {
    // The setting stays on the shared meta object, so later crafts give the same relic until
    // another id is set. Two crafts in a row therefore give the relic and then a card for it.
    SummonRelicMeta* meta = SummonRelicMeta::instance();
    meta->testCraftRelic = true;
    meta->id = id;
  }
};

TEST_F(RelicPageTest, PageFourListsEveryRelicInItsGradeGroupOwnedInColourTheRestGrey) {
  ASSERT_NE(dynamic_cast<PageRelic*>(pager->pageViews[LobbyMainPanel::PAGE_RELIC_INDEX].get()), nullptr);
  ASSERT_EQ(list->items.size(), 40u) << "every shipped relic has a cell";
  // Each cell sits in the group of its grade, in configuration order.
  for (const engine::Ref<ILvLobbyRelic>& item : list->items) {
    // The expected group comes from the relic's own grade. Whatever is not common, rare or epic is
    // expected among the legendary ones, so a relic of another grade would have to sit there too.
    const RelicAsset* r = item->relicAsset();
    engine::Transform* group = item->transform().parent();
    const engine::RectTransform* want = r->grade == QualityGrade::Common ? list->layoutCommonRelic.get()
                                        : r->grade == QualityGrade::Rare ? list->layoutRareRelic.get()
                                        : r->grade == QualityGrade::Epic ? list->layoutEpicRelic.get()
                                                                         : list->layoutLegendaryRelic.get();
    EXPECT_EQ(group, want) << "relic " << r->id();
  }
  // The data is set up first and the events follow: a cell keeps its old look until it hears of
  // its relic.
  ownRelic(1, 3, 2);
  ownRelic(2, 1, 1);
  RelicProgressData::setIntroduced(2);
  for (int id : {1, 2, 3}) OnRelicDataChanged::trigger(&relic(id));
  // Materials are compared by identity: a greyed icon carries this shared one, a coloured icon
  // none at all.
  const auto grey = LobbyResourceHolder::instance()->grayScaleMaterial;
  struct Case {
    int id;
    bool owned;
    const char* level;  // empty: hidden
    // Compared for owned relics only; the value in the last row is not checked.
    const char* cards;
    bool upgradable;
    int state;
  };
  const Case cases[] = {
      {1, true, "Lv.3", "2/5", false, 1},  // owned and new; 5 cards make level 4
      {2, true, "Lv.1", "1/1", true, 2},   // introduced, its one card covers the next level
      {3, false, "", "0/-1", false, 0},    // not owned: greyed, no level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const ILvLobbyRelic& cell = *cellOf(c.id);
    EXPECT_EQ(cell.isOwned(), c.owned);
    EXPECT_EQ(cell.icon->material(), c.owned ? nullptr : grey);
    EXPECT_EQ(cell.textName->color(), c.owned ? engine::Color::white() : ILvLobbyRelic::notOwnedNameColor);
    EXPECT_EQ(shown(cell.textLevel), std::string(c.level) != "");
    if (c.owned) {
      EXPECT_EQ(textOf(cell.textLevel), c.level);
      EXPECT_EQ(cardText(cell), c.cards);
    }
    // The marker depends on the reserve covering the next level: 2 of 5 does not, 1 of 1 does.
    EXPECT_EQ(shown(cell.markerUpgradable), c.upgradable);
    EXPECT_EQ(stateShown(cell), c.state);
  }
}

TEST_F(RelicPageTest, ACellRedrawsOnItsOwnRelicsEventOnly) {
  ILvLobbyRelic& cell = *cellOf(5);
  // Changes the stored data and raises no event, so the cell has to stay as it was.
  ownRelic(5, 2, 0);
  EXPECT_FALSE(cell.isOwned()) << "no event yet";
  // The cell listens to all relic events, so it has to compare the relic and pass over this one.
  OnRelicDataChanged::trigger(&relic(6));
  EXPECT_FALSE(cell.isOwned()) << "another relic's event";
  OnRelicDataChanged::trigger(&relic(5));
  EXPECT_TRUE(cell.isOwned());
  EXPECT_EQ(textOf(cell.textLevel), "Lv.2");
  // No cards are held, and level 3 asks for three.
  EXPECT_EQ(cardText(cell), "0/3");
}

TEST_F(RelicPageTest, ADiamondCraftPaysOnceAndTheCellChangesWhenThePopupCloses) {
  struct Case {
    const char* name;
    int diamonds;
    int taps;
    int crafts;
    int left;
  };
  // The price is 100, so 200 diamonds pay for two taps while 100 pay for one and refuse the
  // second.
  const Case cases[] = {
      {"one short", 99, 1, 0, 99},     // refused with the currency's toast
      {"exactly the price", 100, 1, 1, 0},
      {"a double tap", 100, 2, 1, 0},  // the second tap finds no diamonds
      {"two prices", 200, 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forceCraftOf(9);
    // An earlier row may have left relic 9 owned, so each row puts it back to level 0 without
    // cards and has the cell redraw.
    ownRelic(9, 0, 0);  // not owned, no cards
    OnRelicDataChanged::trigger(&relic(9));
    DiamondResource::update(c.diamonds - DiamondResource::value(), true, true);
    // The price line is refreshed by hand after the direct balance change. The check after the
    // purchase makes no such call, so crafting has to refresh the line itself.
    list->updatePriceLine();
    // rfind from position 0 tests for a prefix: the text must start with the colour for enough or
    // for not enough.
    EXPECT_EQ(textOf(list->textPriceDiamond).rfind(c.diamonds >= 100 ? GameConstants::colorEnough : GameConstants::colorNotEnough, 0), 0u);
    clearToast();
    const std::string trace = traced([&] {
      for (int t = 0; t < c.taps; ++t) list->onClickButtonPurchase();
    });
    EXPECT_EQ(countOf(trace, "\"relic.craft\""), c.crafts);
    EXPECT_EQ(DiamondResource::value(), c.left);
    EXPECT_EQ(textOf(list->textPriceDiamond).rfind(c.left >= 100 ? GameConstants::colorEnough : GameConstants::colorNotEnough, 0), 0u);
    // Each refused tap raises the toast, so it stays empty only when all taps crafted. The double
    // tap at 100 crafts once and still shows it.
    EXPECT_EQ(toastText().empty(), c.crafts == c.taps);
    // With nothing crafted there is no popup to examine or close, so the row ends here.
    if (c.crafts == 0) {
      EXPECT_EQ(rewardPopup(), nullptr);
      continue;
    }
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_EQ(rewardPopup()->relicAsset(), &relic(9));
    EXPECT_FALSE(rewardPopup()->relicItem->buttonText->interactable()) << "the popup's cell is not tappable";
    EXPECT_EQ(countOf(trace, "\"paid\":\"diamond\""), c.crafts);
    EXPECT_FALSE(cellOf(9)->isOwned()) << "the page waits for the popup";
    closeReward();
    EXPECT_TRUE(cellOf(9)->isOwned());
    EXPECT_EQ(textOf(cellOf(9)->textLevel), "Lv.1");
    // The first craft gives the relic itself and later ones give cards: two crafts leave 2 - 1 = 1
    // in reserve.
    EXPECT_EQ(RelicProgressData::reserveCard().getReservedCards(9), c.crafts - 1) << "the first card owns it";
  }
}

TEST_F(RelicPageTest, CraftingANewRelicOwnsItAndAnOwnedOneGainsACard) {
  forceCraftOf(13);
  // No balance is set for this craft; it spends the 100 diamonds the fixture starts with.
  list->onClickButtonPurchase();
  closeReward();
  const ILvLobbyRelic& fresh = *cellOf(13);
  EXPECT_TRUE(fresh.isOwned());
  EXPECT_EQ(textOf(fresh.textLevel), "Lv.1");
  EXPECT_EQ(cardText(fresh), "0/1");
  EXPECT_EQ(stateShown(fresh), 1) << "owned, not introduced";
  EXPECT_EQ(fresh.icon->material(), nullptr);

  // Owned at level 3 without an event. The cell catches up when the reward closes, where it shows
  // the new card as 1 of 5.
  ownRelic(14, 3, 0);
  forceCraftOf(14);
  // Adds 100 to what the first craft left, so the second can be paid.
  DiamondResource::update(100, true, true);
  list->onClickButtonPurchase();
  closeReward();
  EXPECT_EQ(RelicProgressData::level().getLevel(14, 0), 3);
  EXPECT_EQ(cardText(*cellOf(14)), "1/5");
}

TEST_F(RelicPageTest, AnAdCraftPaysOnlyForAWatchedAd) {
  // The publishing SDK's entry object, whose receiver hands the ad's answers to the ad manager.
  engine::Ref<engine::SceneObject> entry = engine::SceneObject::create("KelvaneSDK");
  // The configuration is in place before the next frames run, so the component finds it when it
  // starts.
  entry->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("test-config", "{}");
  stepFrames(2);
  forceCraftOf(17);
  struct Case {
    const char* name;
    native::AdOutcome outcome;
    int crafts;
  };
  // The refused ad comes first, so a popup left from a paid craft cannot hide a wrong one in its
  // row.
  const Case cases[] = {{"closed early", native::AdOutcome::close, 0}, {"watched", native::AdOutcome::complete, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Queued before the tap, so the answer is ready when the ad is asked for.
    native::DesktopSdk::current()->queueOutcome(c.outcome);
    const std::string trace = traced([&] {
      list->onClickAds();
      // The ad answers later than the tap, so time passes inside the traced block to catch the
      // craft that follows.
      stepSeconds(1);
    });
    EXPECT_EQ(countOf(trace, "\"paid\":\"ad\""), c.crafts);
    EXPECT_EQ(DiamondResource::value(), 100) << "an ad craft spends no diamonds";
    EXPECT_EQ(rewardPopup() != nullptr, c.crafts == 1);
  }
  closeReward();
  EXPECT_TRUE(cellOf(17)->isOwned());
}

TEST_F(RelicPageTest, ManyCraftsComeOutByTheGradeWeightsAndNeverMagicOrMythic) {
  constexpr int crafts = 2000;
  std::map<QualityGrade, int> counts;
  for (int i = 0; i < crafts; ++i) {
    // Draws directly, with no payment and no forced relic, so the grade weights alone decide.
    const RelicAsset* crafted = list->performCraftRelic(nullptr);
    ASSERT_NE(crafted, nullptr);
    ++counts[crafted->grade];
  }
  // count does not add missing keys as operator[] would, so the map still holds drawn grades only.
  EXPECT_EQ(counts.count(QualityGrade::Magic) + counts.count(QualityGrade::Mythic), 0u);
  const std::map<QualityGrade, double> weights = {
      {QualityGrade::Common, 0.5}, {QualityGrade::Rare, 0.3}, {QualityGrade::Epic, 0.15}, {QualityGrade::Legendary, 0.05}};
  // A share may be off by 0.03, or 60 of the 2000 draws. The common share scatters most, with a
  // standard deviation of about 0.011. A grade that was never drawn reads as 0 and fails.
  for (const auto& [grade, share] : weights)
    EXPECT_NEAR(counts[grade] / static_cast<double>(crafts), share, 0.03) << engine::enumName(grade);
}

TEST_F(RelicPageTest, ATapOnARelicNotOwnedSaysSoAndAnOwnedOneOpensItsInfo) {
  cellOf(21)->onClick();
  EXPECT_EQ(toastText(), Texts::relicNotOwnedToast);
  ownRelic(21, 1, 0);
  // The cell has to hear that relic 21 is owned before the second tap, which then opens the info.
  OnRelicDataChanged::trigger(&relic(21));
  cellOf(21)->onClick();
  EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupInfoRelic>());
}

TEST_F(RelicPageTest, ATapOnTheRelicsTabBringsThePageWhosePartsLieInsideIt) {
  // Leaves the relic page first, so that the tab has something to change.
  pager->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
  stepSeconds(1);
  engine::SceneObject* tab = engine::findObject("TabRelics");
  ASSERT_NE(tab, nullptr);
  // Goes through the input system and does not call the tab's handler, so a tab that receives no
  // touches fails here.
  ASSERT_TRUE(input().tap(*tab)) << "the tab bar takes touches";
  stepSeconds(1);
  EXPECT_EQ(pager->currentPageIndex(), LobbyMainPanel::PAGE_RELIC_INDEX);
  engine::Transform& page = pager->pageViews[LobbyMainPanel::PAGE_RELIC_INDEX]->transform();
  // Positions are taken from the page's middle, so a part fits when its centre plus and minus half
  // its height stays within this distance. On a page 1600 high, a part 200 high may be centred at
  // 700 at most. Only the vertical extent is checked.
  const float half = engine::rectOf(page.object())->size().y / 2;
  for (const char* part : {"EquippedRelics", "RelicList/ListView", "RelicList/ButtonCraft", "RelicList/ButtonCraftAd",
                           "RelicList/ButtonAttributes", "RelicList/PriceLine"}) {
    engine::Transform* found = page.find(part);
    ASSERT_NE(found, nullptr) << part;
    const engine::RectTransform& r = *engine::rectOf(found->object());
    EXPECT_LE(r.anchoredPosition().y + r.size().y / 2, half) << part;
    EXPECT_GE(r.anchoredPosition().y - r.size().y / 2, -half) << part;
  }
}

TEST_F(RelicPageTest, EveryTextAndButtonOfThePageAndItsPopupsIsLegible) {
  EXPECT_EQ(Widgets::tooSmall(pager->pageViews[LobbyMainPanel::PAGE_RELIC_INDEX]->object()), std::vector<std::string>{});
  // The info popups get an owned relic, so the texts that go with a level are there to be
  // measured.
  ownRelic(1, 1, 0);
  CanvasGlobal* canvas = CanvasGlobal::instance();
  // The array holds the common base type, so the three different popups can share one check. The
  // reward popup is opened without a relic.
  const engine::Ref<Popup> popups[] = {
      canvas->showPopupCraftRelicReward(nullptr),
      engine::Ref<Popup>(canvas->showPopupInfoRelic(&relic(1))),
      engine::Ref<Popup>(canvas->showPopupInfoArtifact(&relic(1))),
  };
  stepSeconds(0.5f);  // opened: scaled to full size
  for (const engine::Ref<Popup>& popup : popups) {
    ASSERT_TRUE(popup);
    EXPECT_EQ(Widgets::tooSmall(popup->object()), std::vector<std::string>{}) << popup->object().name();
  }
}

}  // namespace
