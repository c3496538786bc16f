// The hero items, cards and lists, the hero previews, and the hero page with its tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "LobbyFixture.h"
#include "core/FaceDirection.h"
#include "core/LobbyEvents.h"
#include "data/config/PersistenceAsset.h"
#include "data/StageProgressData.h"
#include "data/Currencies.h"
#include "core/EventBus.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Image.h"
#include "lobby/HeroPageBuild.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/ILvHero.h"
#include "lobby/ILvLobbyHero.h"
#include "lobby/ILvLobbyHeroCard.h"
#include "lobby/ItemUnlockHero.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/PageHero.h"
#include "lobby/PageHeroButtonTab.h"
#include "lobby/PageHeroSubHero.h"
#include "lobby/PageHeroTabUpgrade.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/UiListHeroCard.h"
#include "lobby/UiTitleHeroCount.h"
#include "lobby/ItemLobbyHeroEquipment.h"
#include "ui/ButtonText.h"
#include "ui/Markers.h"
#include "ui/SliderText.h"

namespace game::testing {
namespace {

// Makes hero items and cards from the templates the hero page uses, under the fixture's canvas. A
// test sets the progress first and then creates the view or sends OnHeroDataChanged, because a
// view shows what it read at its last refresh.
class HeroLists : public HeroFixture {
 protected:
  // Each call adds another item and leaves it under the canvas, so items of earlier calls stay in
  // the scene beside the new one. The null check is an EXPECT because ASSERT only works in
  // functions that return void.
  ILvLobbyHero& item(int heroId) {
    auto tpl = engine::Resources::loadTemplate<ILvLobbyHero>(HeroPageBuild::heroItemTemplatePath);
    engine::Ref<ILvLobbyHero> i = engine::instantiate(tpl, canvas);
    EXPECT_TRUE(i);
    i->setData(&hero(heroId));
    return *i;
  }
  ILvLobbyHeroCard& card(int heroId) {
    auto tpl = engine::Resources::loadTemplate<ILvLobbyHeroCard>(HeroPageBuild::heroCardTemplatePath);
    engine::Ref<ILvLobbyHeroCard> c = engine::instantiate(tpl, canvas);
    EXPECT_TRUE(c);
    c->setData(&hero(heroId));
    return *c;
  }
};

TEST_F(HeroLists, ItemsShowOwnershipAndTheAlarmOfALevelUpReady) {
  struct Case {
    int level, cards;
    bool alarm;
    const char* why;
  };
  // Going up from level 3 takes 12 cards, so the rows with 12 and 11 cards sit on either side of
  // the limit. The last row has cards in plenty, which leaves the level cap as the one thing that
  // keeps the alarm off.
  const Case cases[] = {
      {0, 0, false, "not owned: no alarm"},
      {3, 12, true, "level 3 with 12 cards: ready"},
      {3, 11, false, "one card short"},
      {25, 500, false, "at the top level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ownHero(6, c.level, c.cards);
    ILvLobbyHero& i = item(6);
    EXPECT_EQ(shown(i.markerAlarm), c.alarm);
    EXPECT_EQ(shown(i.markerLocked), c.level == 0);
    EXPECT_EQ(shown(i.buttonPrice), c.level == 0);
    EXPECT_EQ(shown(i.sliderLevel), c.level > 0);
    EXPECT_EQ(i.listTintLockingGraphic[0]->material() != nullptr, c.level == 0) << "grey while not owned";
    // The bar is checked at level 3 alone, as the expected 12 is the cost at that level: 11 cards
    // give 11 / 12 = 0.917 and the text "11/12". The float divisor keeps the division from
    // truncating to 0.
    if (c.level == 3) {
      EXPECT_EQ(i.sliderLevel->getValue(), c.cards / 12.f);
      EXPECT_EQ(textOf(i.sliderLevel->textProgress), std::to_string(c.cards) + "/12");
    }
    // A card reports 99, not 0, for a hero that is not owned, so shownLevel must not be used as
    // the stored level.
    EXPECT_EQ(card(6).shownLevel(), c.level == 0 ? 99 : c.level);
  }
}

TEST_F(HeroLists, ItemsFollowTheirHeroesEventsUntilDisabledAndDestroyed) {
  ownHero(2, 1, 0);
  ILvLobbyHero& i = item(2);
  ILvLobbyHero& other = item(3);
  EXPECT_FALSE(shown(i.markerAlarm));
  // Storing the cards redraws nothing by itself. Code that changes the reserve has to trigger
  // OnHeroDataChanged afterwards, or the alarm stays as it was.
  HeroProgressData::reserveCard().updateReservedCard(2, 4);
  // The event takes a non-const pointer while hero() gives const access, hence the cast. Item 2
  // ignores hero 3's event and so still shows its old state, although its own cards have changed
  // by now.
  OnHeroDataChanged::trigger(const_cast<HeroAsset*>(&hero(3)));
  EXPECT_FALSE(shown(i.markerAlarm)) << "another hero's event";
  OnHeroDataChanged::trigger(const_cast<HeroAsset*>(&hero(2)));
  EXPECT_TRUE(shown(i.markerAlarm));
  EXPECT_EQ(textOf(i.textName), hero(2).displayName);

  // The item listens only until it is disabled, so that comes first. The step then gives the
  // destruction a frame before the last event goes out.
  other.object().setActive(false);
  engine::destroy(other.object());
  step();
  OnHeroDataChanged::trigger(const_cast<HeroAsset*>(&hero(3)));  // reaches no destroyed item
  // There is no value left to compare: reaching this line without a crash is the result.
  SUCCEED();
}

TEST_F(HeroLists, ATapOnAnItemOrACardOpensTheHeroInfo) {
  ownHero(4, 2, 3);
  item(4).onClick();
  // The popup is looked up two frames after the tap, not within the same call.
  stepFrames(2);
  engine::Ref<PopupHeroInfo> popup = PopupHeroInfo::instance();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->heroAsset(), &hero(4));
  // The count comes from the hero's card reserve, here the 3 cards given with ownHero.
  EXPECT_EQ(popup->reservedCardCount(), 3);
}

TEST_F(HeroLists, CardListsSplitByOwnershipAndSortByGradeThenLevel) {
  // The fixture already owns one hero at level 1. With these three that makes four owned of eight,
  // and the expected levels read 1, 2, 5, 9.
  ownHero(2, 5, 0);
  ownHero(7, 2, 0);
  ownHero(3, 9, 0);
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Cards", canvas);
  // The object stays inactive until the template and both layouts are assigned, because enabling
  // it is what fills and sorts the list.
  obj->setActive(false);
  auto& list = obj->addComponent<UiListHeroCard>();
  list.cardTemplate = engine::Resources::loadTemplate<ILvLobbyHeroCard>(HeroPageBuild::heroCardTemplatePath);
  list.layoutListOwnedHeroCard = engine::Ref<engine::Transform>(engine::ui::verticalList(*engine::rectOf(*obj), "Owned").transform());
  list.layoutListNotOwnedHeroCard = engine::Ref<engine::Transform>(engine::ui::verticalList(*engine::rectOf(*obj), "NotOwned").transform());
  obj->setActive(true);
  const auto levels = [](const std::vector<const HeroAsset*>& heroes) {
    std::vector<int> out;
    for (const HeroAsset* h : heroes) out.push_back(HeroProgressData::getHeroLevel(h));
    return out;
  };
  EXPECT_EQ(levels(list.ownedHeroes()), (std::vector<int>{1, 2, 5, 9})) << "after an enable: level order";
  EXPECT_EQ(list.notOwnedHeroes().size(), 4u);
  // Index 2 is the hero at level 5, whose place comes from the sort, so cards and heroes must have
  // been ordered together.
  EXPECT_EQ(list.ownedCards()[2]->heroAsset(), list.ownedHeroes()[2]) << "card k shows hero k";
  EXPECT_EQ(list.notOwnedCards()[0]->shownLevel(), 99);

  list.onClickSortingByGrade();  // ascending -> descending
  EXPECT_FALSE(list.isGradeAscending());
  // The comparator is strict, so heroes of equal grade may stand in either order. The check fails
  // only where a higher grade follows a lower one.
  EXPECT_TRUE(std::is_sorted(list.ownedHeroes().begin(), list.ownedHeroes().end(),
                             [](const HeroAsset* a, const HeroAsset* b) { return b->grade < a->grade; }));
  EXPECT_EQ(list.ownedHeroes().front()->grade, QualityGrade::Legendary);

  // Switching the list off and on drops the grade order, since enabling ends with the level sort.
  // An order chosen by a click does not outlive the page being hidden.
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_EQ(levels(list.ownedHeroes()), (std::vector<int>{1, 2, 5, 9})) << "an enable sorts by level last";
}

TEST_F(HeroLists, TheTitleCountsOwnedHeroesAndFollowsHeroEvents) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Title", canvas);
  auto& title = obj->addComponent<UiTitleHeroCount>();
  title.textTitle = engine::Ref<engine::Text>(engine::ui::text(obj->transform(), "Text", ""));
  // The component was added to an active object before it had its text, so the first refresh is
  // called by hand. The second count below comes from the event.
  title.updateUi();
  EXPECT_EQ(textOf(title.textTitle), "Heroes 1/8");
  ownHero(5, 1, 0);
  OnHeroDataChanged::trigger(const_cast<HeroAsset*>(&hero(5)));
  EXPECT_EQ(textOf(title.textTitle), "Heroes 2/8");
}

TEST_F(HeroLists, TheSelectionItemIntroducesAnOwnedHeroOnItsFirstTap) {
  ownHero(2, 1, 0);
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Hero", canvas);
  obj->addComponent<MarkerManager>();
  engine::Ref<engine::SceneObject> dot = engine::SceneObject::createUi("Dot", &obj->transform());
  // The dot is the object that the alarm switches, so its active flag is what the checks below
  // read.
  obj->addComponent<MarkerAlarm>().alarm = dot;
  auto& i = obj->addComponent<ILvHero>();
  int selected = 0;
  i.setHero(&hero(2), [&](ILvHero&) { ++selected; });
  EXPECT_TRUE(dot->activeSelf()) << "owned, not yet introduced";
  i.onClick();
  EXPECT_FALSE(dot->activeSelf());
  // The first tap marked the hero as introduced and cleared the dot. This one has nothing left to
  // clear but must still reach the callback.
  i.onClick();
  EXPECT_EQ(selected, 2) << "every tap runs the callback";
  // A null callback is enough here, as no tap follows.
  i.setHero(&hero(8), nullptr);
  EXPECT_FALSE(dot->activeSelf()) << "not owned: no alarm";
}

TEST_F(HeroLists, PreviewFacingFollowsTheArtsDirection) {
  // The scale is relative to the side the art is drawn on: 1 when the facing matches it, -1 when
  // the picture has to be mirrored. Art drawn to the left and facing right gives -1. Neutral art
  // is treated as drawn to the right, so its reset to the left gives -1 too.
  struct Case {
    FaceDirection art;
    void (*act)(HeroSkeletonPreview&);
    FaceDirection facing;
    float scale;
    const char* why;
  };
  const Case cases[] = {
      {FaceDirection::Left, [](HeroSkeletonPreview& p) { p.faceRight(); }, FaceDirection::Right, -1, "art left, face right"},
      {FaceDirection::Right, [](HeroSkeletonPreview& p) { p.faceRight(); }, FaceDirection::Right, 1, "art right, face right"},
      {FaceDirection::Left,
       [](HeroSkeletonPreview& p) {
         p.faceRight();
         p.flipFace(FaceDirection::Neutral);
       },
       FaceDirection::Right, -1, "Neutral is ignored"},
      {FaceDirection::Right,
       [](HeroSkeletonPreview& p) {
         p.faceRight();
         // The new x is compared with the last position, which starts at 0. Since -5 lies to the
         // left of it, the facing changes from Right to Left.
         p.trackFaceDirection({-5, 0, 0});
       },
       FaceDirection::Left, -1, "a move to the left turns it"},
      {FaceDirection::Right,
       [](HeroSkeletonPreview& p) {
         p.faceLeft();
         // Only y changes, so there is no sideways move to read a facing from, and the Left set
         // before it stays.
         p.trackFaceDirection({0, 3, 0});
       },
       FaceDirection::Left, -1, "equal x keeps the facing"},
      {FaceDirection::Neutral, [](HeroSkeletonPreview& p) { p.resetSpawningState(); }, FaceDirection::Left, -1,
       "a neutral art resets to left, mirrored"},
      {FaceDirection::Left, [](HeroSkeletonPreview& p) { p.resetSpawningState(); }, FaceDirection::Left, 1,
       "reset to the art's own side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Preview", canvas);
    auto& p = obj->addComponent<HeroSkeletonPreview>();
    engine::Ref<engine::SceneObject> flip = engine::SceneObject::createUi("Flip", &obj->transform());
    p.flipXTransform = engine::Ref<engine::Transform>(flip->transform());
    // The art's side has to be set before the action runs, because the action works out the facing
    // and the scale from it.
    p.initFaceDirection = c.art;
    c.act(p);
    EXPECT_EQ(p.currentFaceDirection(), c.facing);
    EXPECT_EQ(flip->transform().localScale().x, c.scale);
  }
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("Preview", canvas);
  auto& p = obj->addComponent<HeroSkeletonPreview>();
  // No flip transform is set on this preview. The x stays at 0, so just the stored position
  // changes, and the next move is measured from there.
  p.trackFaceDirection({0, 7, 0});
  EXPECT_EQ(p.lastPos().y, 7) << "the position is kept even when nothing turns";
}

// Builds the hero page alone on the fixture's canvas, without the lobby pager around it.
class HeroPage : public HeroFixture {
 protected:
  PageHero& page() {
    PageHero& p = HeroPageBuild::buildPageHero(*canvas);
    // Two frames let the page's components start before a test reads their rows and tabs.
    stepFrames(2);
    return p;
  }
  // Reads the group's own flag, so a group under an inactive parent would still count as shown.
  static bool groupShown(PageHero& p, int i) { return p.listTabGroup[static_cast<std::size_t>(i)]->activeSelf(); }
};

TEST_F(HeroPage, TheLadderHasOneRowFewerThanItsListAndABuyMakesTheNextRowBuyable) {
  StageProgressData::setReached(4);
  PageHero& p = page();
  EXPECT_EQ(PageHero::instance(), &p);
  const auto entries = PersistenceAsset::instance()->listHeroUnlockingAsset.size();
  ASSERT_EQ(p.listItemUnlock().size(), entries - 1);
  // With n entries the rows run from 0 to n - 2, so n - 1 is the first index past them, and the
  // page has to ignore it.
  p.updateItemUnlock(static_cast<int>(entries - 1));  // past the rows: nothing
  ItemUnlockHero& row1 = *p.listItemUnlock()[1];
  ItemUnlockHero& row2 = *p.listItemUnlock()[2];
  // The purse holds exactly both prices. Row 2 is therefore affordable from the start and is held
  // back only because row 1 is not bought yet. Paying for row 1 leaves just row 2's price.
  BigCoinResource::setValue(row1.price() + row2.price());
  // The row is refreshed by hand so that its button reflects the coins just set.
  row1.updateUi();
  ASSERT_TRUE(shown(row1.buttonUnlock));
  EXPECT_FALSE(shown(row2.buttonUnlock));
  tap(*row1.buttonUnlock);
  EXPECT_TRUE(shown(row2.buttonUnlock)) << "the next row re-evaluates at once";
  // Row 3 waits for row 2, so one buy opens one step of the ladder and no more.
  EXPECT_FALSE(shown(p.listItemUnlock()[3]->buttonUnlock));
}

TEST_F(HeroPage, TabsSwitchTheGroupsAtOnceAndTheHandArrivesInAFifthOfASecond) {
  PageHero& p = page();
  EXPECT_TRUE(groupShown(p, 0)) << "the ladder before any tap";
  EXPECT_FALSE(groupShown(p, 1));
  EXPECT_FALSE(groupShown(p, 2));
  PageHeroButtonTab& tabs = *p.buttonTab;
  // The groups switch within the call, while the hand travels for 0.2 s. Its text and place are
  // therefore read again after 0.25 s, once it has arrived.
  tabs.onClickTab(2);
  EXPECT_FALSE(groupShown(p, 0));
  EXPECT_TRUE(groupShown(p, 2));
  EXPECT_EQ(textOf(tabs.tabHand), textOf(tabs.listText[0])) << "the hand keeps its text while it moves";
  stepSeconds(0.25f);
  EXPECT_EQ(textOf(tabs.tabHand), textOf(tabs.listText[2]));
  EXPECT_NEAR(tabs.tabHand->transform().position().x, tabs.listText[2]->transform().position().x, 1e-3);
  tabs.onClickTab(2);
  EXPECT_TRUE(groupShown(p, 2)) << "the same tab again";
  // The sub-page gets two frames after its group turns active before its instance and its items
  // are read.
  stepFrames(2);
  ASSERT_NE(PageHeroSubHero::instance(), nullptr);
  EXPECT_EQ(PageHeroSubHero::instance()->listHeroItem().size(), PersistenceAsset::instance()->listHero.size());
}

TEST_F(HeroPage, TheEquipmentTabShowsTheCurrentHeroOnceAndItsBadgeStaysOn) {
  PageHero& p = page();
  p.buttonTab->onClickTab(1);
  stepFrames(2);
  auto* tab = engine::findObjectOfType<PageHeroTabUpgrade>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->shownHeroId(), HeroProgressData::currentHeroId());
  ASSERT_EQ(tab->heroHolder->childCount(), 1);
  // The address tells a rebuild from a refresh: a rebuilt preview would also leave one child in
  // the holder, but a different object.
  engine::SceneObject* shownPreview = &tab->heroHolder->child(0).object();
  // The event is sent although the current hero has not changed, so the tab has to compare it with
  // the hero it already shows.
  EventBus::triggerEvent<CurrentHeroChangedEvent>(CurrentHeroChangedEvent{});
  step();
  ASSERT_EQ(tab->heroHolder->childCount(), 1);
  EXPECT_EQ(&tab->heroHolder->child(0).object(), shownPreview) << "the same hero: no rebuild";
  EXPECT_TRUE(tab->hasNotification());
  EXPECT_TRUE(tab->isNotificationEnabled());
  EXPECT_EQ(textOf(tab->itemMelee->textLevel), "Lv.1") << "slots set on the first frame";
}

class HeroPageInLobby : public LobbyFixture {};

TEST_F(HeroPageInLobby, PageOneOfTheLobbyIsTheHeroPage) {
  LobbyMainPanel& pager = openLobby(1);
  // The size is asserted first, because indexing a vector past its end is undefined.
  ASSERT_GT(pager.pageViews.size(), static_cast<std::size_t>(LobbyMainPanel::PAGE_HERO_INDEX));
  // The pager keeps its pages as base-class views. The cast gives null if another kind of page
  // sits at this index.
  auto* page = dynamic_cast<PageHero*>(pager.pageViews[LobbyMainPanel::PAGE_HERO_INDEX].get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(PageHero::instance(), page);
  EXPECT_EQ(page->listItemUnlock().size(), PersistenceAsset::instance()->listHeroUnlockingAsset.size() - 1);
}

}  // namespace
}  // namespace game::testing
