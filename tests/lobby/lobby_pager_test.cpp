// The lobby pager on the lobby scene as the game builds it: start-up, tabs by the reached stage,
// drags that end on locked pages, the music table and the tab and handle geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/LobbyFixture.h"
#include "lobby/Texts.h"
#include "meta/shop/ItemPackageDailyShop.h"
#include "meta/shop/PageShop.h"
#include "engine/io/Prefs.h"
#include "ui/LobbyPageView.h"
#include "ui/MusicPlayer.h"
#include "ui/ResourceCounters.h"

namespace {

using namespace game;
using game::testing::LobbyFixture;
using game::testing::PageEvents;

// Runs on the loaded lobby scene. In the tables below, pages count from the left: shop 0, hero 1,
// world 2 and build 3, with one more page at 4. The world page is where each lobby starts.
class LobbyPagerTest : public LobbyFixture {
 protected:
  static std::vector<bool> pagesShown(LobbyMainPanel& pager) {
    std::vector<bool> shown;
    for (const engine::Ref<LobbyPageView>& page : pager.pageViews) shown.push_back(page->object().activeSelf());
    return shown;
  }
};

TEST_F(LobbyPagerTest, StartsOnTheWorldPageWithTheListenerFadingIn) {
  BattleSession::setTimeScale(2);
  engine::SceneManager::loadScene(SceneTransition::SCENE_LOBBY);
  // One frame is enough to reset the game speed but not to finish the start-up, so the checks up
  // to the next step see the pager halfway.
  step();
  engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  ASSERT_TRUE(pager);
  EXPECT_EQ(BattleSession::timeScale(), 1) << "game speed back to normal";
  EXPECT_FALSE(pager->isInitialized);
  EXPECT_LT(engine::AudioListener::volume(), 0.1f);
  // Recording starts before the pager is initialized, so the page event of the start-up itself is
  // caught, and it must come exactly once.
  PageEvents events;
  stepFrames(12);
  EXPECT_TRUE(pager->isInitialized);
  EXPECT_EQ(pager->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
  EXPECT_EQ(events.pages, std::vector<int>{2});
  EXPECT_EQ(pagesShown(*pager), (std::vector<bool>{false, false, true, false, false})) << "one page at a time";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pager->pageViews[i]->pageIndex(), i);
  // The fade outlasts the initialization, so full volume is checked half a second later.
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(LobbyPagerTest, TabsOpenByTheReachedStageAndGuideOtherwise) {
  const std::string stage1 = "Clear Stage 1 to unlock this page";
  const std::string stage2 = "Clear Stage 2 to unlock this page";
  struct Row {
    int reached;
    int tab;
    int pageAfter;
    std::string toast;
  };
  // Tabs 1 and 4 need stage 1, tab 3 needs stage 2, and the shop has a text of its own. A
  // pageAfter of 2 means the tap was refused, because the lobby starts on page 2 and no row taps
  // tab 2.
  const Row rows[] = {
      {0, 0, 2, std::string(Texts::lobbyShopLocked)},
      {0, 1, 2, stage1},
      {0, 3, 2, stage2},
      {0, 4, 2, stage1},
      {1, 1, 1, ""},
      {1, 3, 2, stage2},
      {1, 4, 4, ""},
      {2, 3, 3, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("reached " + std::to_string(r.reached) + " tab " + std::to_string(r.tab));
    // The stage is set before the lobby opens, so the tabs start with the locks that belong to it.
    StageProgressData::setReached(r.reached);
    LobbyMainPanel& pager = openLobby();
    // A toast left over from the row before would otherwise be read as this row's answer.
    clearToast();
    // Created after openLobby, so the page event of the start-up is not counted.
    PageEvents events;
    pager.scrollBarItems[r.tab]->onClickTab();
    EXPECT_EQ(pager.currentPageIndex(), r.pageAfter);
    EXPECT_EQ(toastText(), r.toast);
    EXPECT_EQ(events.pages.size(), r.pageAfter == 2 ? 0u : 1u) << "no page event when refused";
    // The icon is checked against the rule itself, not a column of the table, so the picture and
    // the rule cannot drift apart.
    const bool locked = !LobbyMainPanel::checkPageUnlocked(r.tab);
    EXPECT_EQ(pager.scrollBarItems[r.tab]->iconLocked->activeSelf(), locked);
  }
}

TEST_F(LobbyPagerTest, ADragEndingOnALockedPageGoesToTheNearestOpenPageThatWay) {
  struct Row {
    int reached;
    int from;
    int draggedTo;
    int landsOn;
  };
  // At stage 1, pages 1, 2 and 4 are open. A drag from 2 that ends on 3 goes on to the right and
  // finds 4, and one from 4 that ends on 3 goes on to the left and finds 2. At stage 0 only page 2
  // is open, so the search runs out and the pager stays.
  const Row rows[] = {
      {1, 2, 3, 4},  // right past the locked build page
      {1, 4, 3, 2},  // left past it
      {0, 2, 3, 2},  // nothing open that way: snaps back
      {0, 2, 1, 2},
      {0, 2, 0, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.from) + " -> " + std::to_string(r.draggedTo));
    StageProgressData::setReached(r.reached);
    LobbyMainPanel& pager = openLobby();
    pager.goToPage(r.from);
    pager.EndDragItem(r.draggedTo);
    EXPECT_EQ(pager.currentPageIndex(), r.landsOn);
  }
}

TEST_F(LobbyPagerTest, TheMusicFollowsThePageTableEvenWhenTheMoveIsRefused) {
  LobbyMainPanel& pager = openLobby(4);
  // Each clip lasts 60 s, far longer than the 6 x 0.6 = 3.6 s of the moves below, so no player
  // falls silent because its clip ran out.
  for (engine::Ref<MusicPlayer>* player : {&pager.bgmHero, &pager.bgmBattle, &pager.bgmBuild})
    (*player)->soundBuilder.clip = engine::AudioClip::withLength((*player)->object().name(), 60);
  // Joins the names of all players that sound, so two at once, such as BgmHeroBgmBattle, match no
  // row.
  auto playing = [&pager] {
    std::string who;
    for (engine::Ref<MusicPlayer>* player : {&pager.bgmHero, &pager.bgmBattle, &pager.bgmBuild})
      if ((*player)->audioSource->isPlaying()) who += (*player)->object().name();
    return who;
  };
  struct Row {
    int to;
    std::string playing;
  };
  // The rows run in sequence on one pager, each from the page where the row before ended, so their
  // order matters.
  const Row rows[] = {
      {3, "BgmBuild"},   // world to build
      {4, "BgmBuild"},   // within 3-4: unchanged
      {1, "BgmHero"},    // build to hero
      {0, "BgmHero"},    // within 0-1 (and the shop is refused)
      {2, "BgmBattle"},  // to the world
      {0, "BgmHero"},    // refused, but the music switches
  };
  for (const Row& r : rows) {
    pager.goToPage(r.to);
    // The wait covers the change of music, so that the old player is silent before the names are
    // read.
    stepSeconds(0.6f);
    EXPECT_EQ(playing(), r.playing) << "to " << r.to;
  }
  // The last move asked for page 0. The music follows the page asked for, while the page itself
  // obeys the lock, so the two differ here.
  EXPECT_EQ(pager.currentPageIndex(), 2) << "the shop stays closed";
}

TEST_F(LobbyPagerTest, TabsAndHandleSitByTheTabWidth) {
  // An extended bar: the focused tab is two widths wide and the tabs right of it move one width on.
  {
    StageProgressData::setReached(4);
    engine::RectTransform& canvas = engine::ui::canvas("Bar");
    engine::Ref<engine::SceneObject> root = engine::SceneObject::create("Pager", &canvas);
    // The object stays inactive until the pages, tabs and hand are assigned, so the pager does not
    // start on empty lists.
    root->setActive(false);
    LobbyMainPanel& pager = root->addComponent<LobbyMainPanel>();
    pager.extendScrollbarMainPage = true;
    pager.scrollbarHandPadding = 10;
    pager.scrollBarHand = engine::Ref<engine::RectTransform>(engine::ui::panel(canvas, "Hand", {}, {1, 12}));
    for (int i = 0; i < 5; ++i) {
      engine::RectTransform& page = engine::ui::panel(canvas, "Page" + std::to_string(i), {}, {100, 100});
      pager.pageViews.push_back(engine::Ref<LobbyPageView>(page.object().addComponent<LobbyPageView>()));
      engine::RectTransform& tab = engine::ui::panel(canvas, "Tab" + std::to_string(i), {}, {100, 100});
      pager.scrollBarItems.push_back(
          engine::Ref<LobbyPageScrollbarItem>(tab.object().addComponent<LobbyPageScrollbarItem>()));
    }
    root->setActive(true);
    stepFrames(12);
    stepSeconds(0.5f);
    ASSERT_TRUE(pager.isInitialized);
    // The bar is 1080 wide and holds five tabs plus one extra width for the focused one: 1080 / 6
    // = 180.
    EXPECT_FLOAT_EQ(pager.pageButtonWidth(), 180);
    // The padding counts on both sides of the doubled tab: 20 + 360 = 380.
    EXPECT_FLOAT_EQ(pager.scrollBarHand->sizeDelta().x, 2 * 10 + 2 * 180);
    // Centres are measured from the middle of the bar, whose left edge is at -540. Tab 0 sits at
    // -540 + 90 = -450, the focused tab 2 covers -180 to 180, and tab 3 follows at 180 + 90 = 270.
    const float xs[] = {-450, -270, 0, 270, 450};
    const float widths[] = {180, 180, 360, 180, 180};
    for (int i = 0; i < 5; ++i) {
      engine::RectTransform* tab = engine::rectOf(pager.scrollBarItems[i]->object());
      EXPECT_NEAR(tab->anchoredPosition().x, xs[i], 1e-3) << i;
      EXPECT_FLOAT_EQ(tab->sizeDelta().x, widths[i]) << i;
    }
    // The hand-built pager is removed before the lobby scene brings its own.
    engine::destroy(*root);
    step();
  }
  // Plain bar as the scene builds it.
  LobbyMainPanel& pager = openLobby(4);
  // Here the focused tab is no wider than the others: 1080 / 5 = 216.
  EXPECT_FLOAT_EQ(pager.pageButtonWidth(), 216);
  stepSeconds(0.5f);
  for (int i = 0; i < 5; ++i) {
    engine::RectTransform* tab = engine::rectOf(pager.scrollBarItems[i]->object());
    // The centres run from 0.5 x 216 - 540 = -432 to 4.5 x 216 - 540 = 432.
    EXPECT_NEAR(tab->anchoredPosition().x, 216 * (i + 0.5f) - 540, 1e-3) << i;
    EXPECT_FLOAT_EQ(tab->sizeDelta().x, 216);
  }
  // Scroll values from 0 to 1 carry the handle across four tab widths, from the centre of tab 0 at
  // -432 to the centre of tab 4 at 432.
  pager.onScrollValueChanged({0, 0});
  EXPECT_FLOAT_EQ(pager.scrollBarHand->anchoredPosition().x, -2 * 216);
  pager.onScrollValueChanged({1, 0});
  EXPECT_FLOAT_EQ(pager.scrollBarHand->anchoredPosition().x, 2 * 216);
}

TEST_F(LobbyPagerTest, GoldAndDiamondTapsOpenTheWorldPage) {
  LobbyMainPanel& pager = openLobby(4);
  // The pager leaves page 2 before each tap, as otherwise a tap that did nothing would pass too.
  pager.goToPage(4);
  UiResourceDiamond* diamond = engine::findObjectOfType<UiResourceDiamond>();
  ASSERT_NE(diamond, nullptr);
  diamond->onClick();
  EXPECT_EQ(pager.currentPageIndex(), 2);
  pager.goToPage(1);
  engine::findObjectOfType<UiResourceBigCoin>()->onClick();
  EXPECT_EQ(pager.currentPageIndex(), 2);
}

TEST_F(LobbyPagerTest, TheLockedShopPageIsTheShopScreenAndItsDailyShopRenewsOncePerDay) {
  const std::vector<PackageType>& slots = PageShop::dailyShopSlots();
  // Reads the saved record of each slot, with -1 for one that was never written.
  const auto records = [&] {
    std::vector<int> out;
    for (std::size_t i = 0; i < slots.size(); ++i)
      out.push_back(engine::Prefs::getInt(ItemPackageDailyShop::recordKey(static_cast<int>(i), slots[i]), -1));
    return out;
  };
  LobbyMainPanel& pager = openLobby();
  ASSERT_NE(dynamic_cast<PageShop*>(pager.pageViews[LobbyMainPanel::PAGE_SHOP_INDEX].get()), nullptr);
  EXPECT_FALSE(LobbyMainPanel::checkPageUnlocked(LobbyMainPanel::PAGE_SHOP_INDEX)) << "locked for players";
  const std::vector<int> first = records();
  // A record that was never written fails here too, since -1 % 100 is -1 in C++.
  for (int value : first) EXPECT_GT(value % 100, 10) << "renewed on the first start: a full count and the flag";
  // Passing through the battle scene makes the next openLobby a second start, with the saved
  // records still in place.
  engine::SceneManager::loadScene(std::string(SceneTransition::SCENE_BATTLE));
  stepFrames(3);
  openLobby();
  EXPECT_EQ(records(), first) << "a second start the same day renews nothing";
}

}  // namespace
