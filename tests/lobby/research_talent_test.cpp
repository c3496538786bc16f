// The research rings and their item, the talent tree, and the enhancement guide popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroFixture.h"
#include "LobbyFixture.h"
#include "core/Testing.h"
#include "data/BuffTextFormatter.h"
#include "data/Currencies.h"
#include "data/ResearchRitualData.h"
#include "data/StageProgressData.h"
#include "data/TalentData.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "lobby/AbilityHolder.h"
#include "lobby/ILvResearchAbility.h"
#include "lobby/ILvTalent.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/PageHero.h"
#include "lobby/PageResearch.h"
#include "lobby/PageResearchSubAbility.h"
#include "lobby/PanelAbilityInfo.h"
#include "lobby/PanelTalentDetail.h"
#include "lobby/PopupGuideEnhancement.h"
#include "lobby/ResearchTalentBuild.h"
#include "lobby/Texts.h"
#include "lobby/UiListItemAbility.h"
#include "lobby/UiListTalent.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/NotificationNode.h"
#include "ui/Widgets.h"

namespace game::testing {
namespace {

// Null while there is no canvas, no toast or no label, so the two helpers below work before a
// lobby or a toast exists.
engine::Text* toastLabel() {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  Toast* toast = canvas ? canvas->toast.get() : nullptr;
  return toast ? toast->textMessage.get() : nullptr;
}
// A missing toast and an empty one both read as "", so an empty result means that no message is
// showing.
std::string toastText() { return toastLabel() ? toastLabel()->text() : std::string(); }
// Call it before the action under test; text found afterwards then belongs to that action.
void clearToast() {
  if (engine::Text* label = toastLabel()) label->setText("");
}

// ---- Research ------------------------------------------------------------------------------------

class Research : public HeroFixture {
 protected:
  /// The research screen as the lobby builds it, shown and through its first frame.
  UiListItemAbility& openScreen() {
    PageResearch& page = ResearchTalentBuild::buildPageResearch(*canvas);
    // Kept so that closeScreen can destroy this page before a test builds the next one.
    page_ = engine::Ref<PageResearch>(page);
    page.show();
    stepFrames(2);
    // The list is reached through its static lookup, so only one research screen should exist at a
    // time.
    UiListItemAbility* list = UiListItemAbility::existing();
    EXPECT_NE(list, nullptr);
    return *list;
  }
  void closeScreen() {
    // The Ref turns empty when the page is destroyed, so a second call destroys nothing. The step
    // afterwards lets the destruction take effect before another screen is opened.
    if (page_) engine::destroy(page_->object());
    step();
  }
  // The index is the position in listHolder, and the tests also pass an ability id here, so the
  // two have to agree. at() throws when the index is out of range.
  static AbilityHolder& node(UiListItemAbility& list, std::size_t k) { return *list.listHolder.at(k); }
  /// The first node of a ring in the graph.
  static AbilityHolder& firstOnRing(UiListItemAbility& list, int ring) {
    for (const auto& n : list.listHolder)
      if (n->ringIndex == ring) return *n;
    // The failure is recorded and the first node returned, because a reference must refer to
    // something; the test goes on with the wrong node but is already failed.
    ADD_FAILURE() << "no node on ring " << ring;
    return *list.listHolder.front();
  }
  // Looked up on every call, so it follows a rebuilt screen and does not keep the destroyed one's
  // panel.
  static PanelAbilityInfo& panel() { return *PageResearchSubAbility::existing()->panelAbilityInfo; }
  // update takes a difference, so the current value is subtracted to end at the exact amounts,
  // whether that means adding or taking away.
  static void setWallet(int redBeans, int coins) {
    RedBeanResource::update(redBeans - RedBeanResource::value(), false, true);
    CoinResource::update(coins - CoinResource::value(), false, true);
  }
  engine::Ref<PageResearch> page_;
};

TEST_F(Research, PricesGoByRing) {
  struct Case {
    int ring, redBeans, coins;
  };
  const Case cases[] = {{0, 10, 1500}, {1, 10, 10000}, {2, 20, 18500}, {3, 20, 27000}};
  UiListItemAbility& list = openScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring);
    // The panel is filled directly from the node, without a tap on its item, since only the prices
    // matter here.
    panel().show(firstOnRing(list, c.ring));
    EXPECT_EQ(textOf(panel().textAbilityPointPrice), std::to_string(c.redBeans));
    EXPECT_EQ(textOf(panel().textGoldPrice), std::to_string(c.coins));
  }
}

TEST_F(Research, AFreshGraphOffersItsRootsAndLearningOpensTheNeighbours) {
  UiListItemAbility& list = openScreen();
  for (const auto& n : list.listHolder) {
    // The roots: a ring-0 node offers learn without a learned neighbour.
    EXPECT_EQ(n->isUpgradable, n->ringIndex == 0) << n->abilityId;
    EXPECT_TRUE(shown(n->item->markerLocked));
    EXPECT_EQ(shown(n->item->markerUpgradable), n->ringIndex == 0);
  }
  // Ring 2 is away from the roots, so on a fresh graph none of this node's neighbours is learned.
  AbilityHolder& outer = firstOnRing(list, 2);
  panel().show(outer);
  EXPECT_FALSE(shown(panel().buttonLearn)) << "every neighbour unlearned: no learn button";

  AbilityHolder& root = firstOnRing(list, 0);
  // Called on the node itself, past the panel that asks for the price, so no wallet has to be
  // filled.
  root.learnAbility();
  EXPECT_TRUE(root.isUnlocked);
  EXPECT_FALSE(root.isUpgradable);
  EXPECT_FALSE(shown(root.item->markerLocked));
  // Learning one node makes its direct neighbours upgradable.
  for (const auto& around : root.listAroundHolder) EXPECT_TRUE(around->isUpgradable) << around->abilityId;
  // Learning a neighbour leaves the learned root learned and not upgradable.
  AbilityHolder& next = *root.listAroundHolder.front();
  // The root is itself a neighbour of this node, so opening the neighbours must pass over those
  // already learned, or the root would be offered again.
  next.learnAbility();
  EXPECT_TRUE(root.isUnlocked);
  EXPECT_FALSE(root.isUpgradable);
  // The flags must also reach the saved data, which is what a rebuilt screen and the buff table
  // read.
  EXPECT_TRUE(ResearchRitualData::isAbilityUnlocked(root.abilityId));
  EXPECT_TRUE(ResearchRitualData::isAbilityUnlocked(next.abilityId));
}

TEST_F(Research, LearningTakesBothPricesOrNothing) {
  struct Case {
    const char* why;
    int redBeans, coins;
    bool learned;
  };
  // A ring-1 node costs 10 red beans and 10,000 coins.
  const Case cases[] = {
      {"enough of both", 10, 10000, true},
      {"one coin short", 10, 9999, false},
      {"one red bean short", 9, 10000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Clears the flags of the previous row before the screen is built, since the nodes read them
    // while it opens.
    engine::Prefs::deleteAll();
    UiListItemAbility& list = openScreen();
    // A ring-1 node needs a learned neighbour before it can be learned, so its root goes first.
    firstOnRing(list, 0).learnAbility();
    AbilityHolder& target = *firstOnRing(list, 0).listAroundHolder.front();
    // The expected prices hold only for ring 1, so the test stops if the first neighbour lies
    // elsewhere.
    ASSERT_EQ(target.ringIndex, 1);
    // Set after the root was learned, so the amounts are exact at the moment of the purchase.
    setWallet(c.redBeans, c.coins);
    clearToast();
    panel().show(target);
    // Pressed through the button's own event, so the wiring between button and panel is covered
    // too.
    panel().buttonLearn->onClick().invoke();
    EXPECT_EQ(target.isUnlocked, c.learned);
    EXPECT_EQ(ResearchRitualData::isAbilityUnlocked(target.abilityId), c.learned);
    // When one currency is short, the other must stay whole as well: 9 red beans and 10000 coins
    // are both still there afterwards.
    EXPECT_EQ(RedBeanResource::value(), c.learned ? 0 : c.redBeans);
    EXPECT_EQ(CoinResource::value(), c.learned ? 0 : c.coins);
    EXPECT_EQ(toastText(), c.learned ? "" : std::string(Texts::researchLearnShort));
    log().expect(engine::LogLevel::Warning, "");
    // Removes this screen so that the next row's static lookups find the new one.
    closeScreen();
  }
}

TEST_F(Research, ASecondTapOnLearnPaysNothing) {
  UiListItemAbility& list = openScreen();
  // Enough for several purchases at 10 red beans and 1500 coins, so the second tap cannot fail for
  // lack of money; only the node being learned already can stop it.
  setWallet(100, 50000);
  AbilityHolder& root = firstOnRing(list, 0);
  panel().show(root);
  const std::string trace = traced([&] {
    panel().onClickButtonLearn();
    panel().onClickButtonLearn();  // the panel is not refreshed by learning: its button is still there
  });
  EXPECT_TRUE(root.isUnlocked);
  EXPECT_EQ(RedBeanResource::value(), 90);
  EXPECT_EQ(CoinResource::value(), 50000 - 1500);
  // Both taps are traced, but only one as paid: the refused tap leaves an entry too.
  EXPECT_EQ(countOf(trace, "\"research.learn\""), 2);
  EXPECT_EQ(countOf(trace, "\"paid\":true"), 1);
  // Matches the fields in this order and without spaces, so renaming or reordering them in the
  // trace breaks the test.
  EXPECT_NE(trace.find("\"node\":" + std::to_string(root.abilityId) + ",\"ring\":0,\"paid\":true"), std::string::npos);
}

TEST_F(Research, SavedFlagsShowAgainOnARebuiltScreenAndAfterARestart) {
  // The id is copied out because the node itself goes away with the screen.
  const int learned = firstOnRing(openScreen(), 0).abilityId;
  firstOnRing(*UiListItemAbility::existing(), 0).learnAbility();
  closeScreen();
  for (const char* when : {"rebuilt", "after a restart"}) {
    SCOPED_TRACE(when);
    // Reopens the preferences while no screen is open, so the next one can show only what was
    // stored.
    if (std::string(when) == "after a restart") engine::Prefs::reopen();
    UiListItemAbility& list = openScreen();
    // Uses the saved ability id as the list index.
    EXPECT_TRUE(node(list, learned).isUnlocked);
    EXPECT_FALSE(shown(node(list, learned).item->markerLocked));
    // A neighbour later in the list than the learned node is upgradable too.
    for (const auto& around : node(list, learned).listAroundHolder) EXPECT_TRUE(around->isUpgradable) << around->abilityId;
    closeScreen();
  }
}

TEST_F(Research, TheInfoPanelShowsTheNodesEffectAndALearnButtonWhileUpgradable) {
  UiListItemAbility& list = openScreen();
  EXPECT_FALSE(panel().object().activeSelf());
  AbilityHolder& root = firstOnRing(list, 0);
  // A tap on the item both selects it and opens the panel for its node.
  root.item->onClick();
  EXPECT_TRUE(panel().object().activeSelf());
  EXPECT_EQ(panel().holder.get(), &root);
  // The expected text comes from the same formatter, so this checks that the right buff reaches
  // the panel, not how it is worded.
  EXPECT_EQ(textOf(panel().textEffect), BuffTextFormatter::getStringBuffEffect(root.buffFormation, {}));
  EXPECT_TRUE(shown(panel().buttonLearn));
  panel().hide();
  EXPECT_FALSE(panel().object().activeSelf());
}

TEST_F(Research, OneItemIsSelectedAcrossTheScreen) {
  UiListItemAbility& list = openScreen();
  ILvResearchAbility& a = *node(list, 0).item;
  ILvResearchAbility& b = *node(list, 5).item;
  // Counts the marks over the whole graph, so a mark left on some third item would show up as
  // well.
  const auto marks = [&] {
    int n = 0;
    for (const auto& h : list.listHolder) n += shown(h->item->markerSelected) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(marks(), 0);
  a.onClick();
  // Selecting an item first clears the previous one; when both are the same item, the mark still
  // has to be there at the end.
  a.onClick();  // the same item twice stays selected
  EXPECT_TRUE(shown(a.markerSelected));
  EXPECT_EQ(ILvResearchAbility::selected(), &a);
  EXPECT_EQ(marks(), 1);
  b.onClick();
  EXPECT_FALSE(shown(a.markerSelected));
  EXPECT_TRUE(shown(b.markerSelected));
  EXPECT_EQ(marks(), 1);
  // The panel moves along with the selection and does not stay on the first node.
  EXPECT_EQ(panel().holder.get(), &node(list, 5));
}

TEST_F(Research, TheResearchBuffComesFromTheSavedFlagsWithOrWithoutTheScreen) {
  const auto content = ContentLoader::content();
  // Nodes 0, 1 and 4 are read below, so at least five have to exist.
  ASSERT_TRUE(content && content->listResearchNode.size() > 4);
  const std::size_t learned[] = {0, 4};
  // The reference table is built from the same content entries, so the test does not depend on
  // their values.
  BuffTable expected;
  for (std::size_t k : learned) BuffTextFormatter::addBuffTo(expected, content->listResearchNode[k]->buffFormation);
  // Written straight to the saved flags with the content index as ability id; no screen takes
  // part.
  for (std::size_t k : learned) ResearchRitualData::setAbilityUnlocked(static_cast<int>(k));
  const auto sameAs = [&](const BuffTable& table) {
    for (std::size_t k : learned) {
      const BuffTarget& t = content->listResearchNode[k]->buffFormation.target;
      EXPECT_EQ(table.getBuffValue(t.entity, t.stat), expected.getBuffValue(t.entity, t.stat)) << k;
    }
    // Node 1 is not learned, but a learned node may raise the same stat. It is therefore compared
    // with the reference table and not with zero.
    const BuffTarget& other = content->listResearchNode[1]->buffFormation.target;
    EXPECT_EQ(table.getBuffValue(other.entity, other.stat), expected.getBuffValue(other.entity, other.stat));
  };
  sameAs(ResearchRitualData::buildResearchBuff());  // from the template: no screen yet
  openScreen();
  // With the screen open the result must be the same, and no node may be counted twice.
  sameAs(ResearchRitualData::buildResearchBuff());  // from the open screen
}

// ---- Talents -------------------------------------------------------------------------------------

class Talents : public HeroFixture {
 protected:
  // Builds a row independent of the shipped content: ids 901 and 902 for left and right, one price
  // for both. The right talent is filled in even when hasRight is false, so hiding it depends on
  // the flag alone.
  static std::shared_ptr<TalentAsset> rowAsset(int requireReached, int price, CurrencyType currency = CurrencyType::Diamond,
                                               bool hasRight = true) {
    auto a = std::make_shared<TalentAsset>();
    a->talentLeft.id = 901;
    a->talentLeft.pricing = PackagePricing(currency, price);
    a->talentLeft.buff = BuffFormation({BuffEntity::Hero, StatType::Atk}, 0.05f, true);
    a->hasRight = hasRight;
    a->talentRight.id = 902;
    a->talentRight.pricing = PackagePricing(currency, price);
    a->talentRight.buff = BuffFormation({BuffEntity::Hero, StatType::MaxHp}, 0.05f, true);
    a->requireReached = requireReached;
    return a;
  }
  // Every call makes a new row from the template under the canvas, so a test can hold several side
  // by side.
  ILvTalent& row() {
    engine::Ref<ILvTalent> r =
        engine::instantiate(engine::Resources::loadTemplate<ILvTalent>(ResearchTalentBuild::talentRowPath), canvas);
    EXPECT_TRUE(r);
    return *r;
  }
  /// The talent screen as the lobby builds it, shown and through its first frame.
  UiListTalent& openScreen() {
    PageTalent& page = ResearchTalentBuild::buildPageTalent(*canvas);
    page.show();
    stepFrames(2);
    UiListTalent* list = UiListTalent::existing();
    EXPECT_NE(list, nullptr);
    return *list;
  }
  static void setDiamonds(int n) { DiamondResource::update(n - DiamondResource::value(), false, true); }
};

TEST_F(Talents, TheLeftTalentOpensByStageAndTheRightOneAfterTheLeft) {
  struct Case {
    const char* why;
    int reached, diamonds;
    // Whether each talent's flag is saved before the row is set up; the right one can be saved
    // without the left.
    bool leftOwned, rightSaved;
    // Paying says that the talent is open for purchase, the dot that it can also be afforded.
    bool payLeft, dotLeft, payRight, dotRight;
  };
  const Case cases[] = {
      {"stage below the rule: no dot, no paying", 4, 500, false, false, false, false, false, false},
      {"stage met, diamonds enough: dot and paying", 5, 500, false, false, true, true, false, false},
      {"stage met, diamonds short: paying without a dot", 5, 49, false, false, true, false, false, false},
      {"right saved but the left not owned: the right stays shut", 5, 500, false, true, true, true, false, false},
      {"left owned: the right opens", 5, 500, true, false, false, false, true, true},
      {"left owned, stage below: the right stays shut", 4, 500, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Prefs::deleteAll();
    // Progress, diamonds and flags are all in place before setRow, which works out the paying and
    // dot values from them.
    StageProgressData::setReached(c.reached);
    setDiamonds(c.diamonds);
    if (c.leftOwned) TalentData::setTalentUnlocked(901);
    if (c.rightSaved) TalentData::setTalentUnlocked(902);
    // The row needs stage 5 and each talent costs 50, so reaching 4 or holding 49 is just short.
    ILvTalent& r = row().setRow(rowAsset(5, 50), true);
    // A short balance does not close the purchase: with 49 diamonds the left talent is still
    // payable and only its dot is missing.
    EXPECT_EQ(r.canPayLeft, c.payLeft);
    EXPECT_EQ(r.itemLeft->hasNotification(), c.dotLeft);
    EXPECT_EQ(r.canPayRight, c.payRight);
    EXPECT_EQ(r.itemRight->hasNotification(), c.dotRight);
    EXPECT_EQ(r.itemLeft->nodeBgActive->isPositive(), c.leftOwned);
    EXPECT_FALSE(r.itemRight->nodeBgActive->isPositive()) << "a right talent counts as owned only with its left";
    // The icon has no material once owned and a grey one before that.
    EXPECT_EQ(r.itemLeft->icon->material() == nullptr, c.leftOwned) << "grey while not owned";
  }
}

TEST_F(Talents, ARowWithoutARightTalentHidesItAndTheLineFollowsTheFlag) {
  ILvTalent& r = row().setRow(rowAsset(0, 10, CurrencyType::Diamond, false), true).setLine(false);
  EXPECT_FALSE(shown(r.itemRight));
  // The right talent's data exists in the asset, but without the flag it must not become payable
  // either.
  EXPECT_FALSE(r.canPayRight);
  EXPECT_FALSE(shown(r.groupLine));
  EXPECT_EQ(textOf(r.textWave), "Stages cleared: 0");
  // The counterpart: with a right talent and the line switched on, both line parts are visible.
  ILvTalent& withRight = row().setRow(rowAsset(3, 10), true).setLine(true);
  EXPECT_TRUE(shown(withRight.groupLine));
  EXPECT_TRUE(shown(withRight.lineRight));
  EXPECT_EQ(textOf(withRight.textWave), "Stages cleared: 3");
}

TEST_F(Talents, TheScreenBuildsOneRowPerContentRowAndGathersTheirDots) {
  // Plenty of diamonds, so a missing dot cannot come from the price.
  setDiamonds(1000);
  UiListTalent& list = openScreen();
  const auto content = ContentLoader::content();
  ASSERT_EQ(list.rows.size(), content->listTalentAsset.size());
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    // The rows keep the content's order and point at the very same assets, not copies.
    EXPECT_EQ(list.rows[i]->talentAsset, content->listTalentAsset[i]) << i;
    EXPECT_EQ(shown(list.rows[i]->groupLine), i + 1 < list.rows.size()) << "a line to the next row but on the last";
  }
  // Two dots per row with a right talent, one without, gathered under the list's node.
  EXPECT_EQ(list.notificationNode->listSubNode.size(), 2 * list.rows.size());
  // The gathering node is refreshed explicitly before its dot is read.
  list.notificationNode->refreshNotification();
  EXPECT_TRUE(list.notificationNode->hasNotification()) << "the first row's left talent is payable";
}

TEST_F(Talents, PayingGoesThroughTheRewardService) {
  Testing own;
  // The local object is set up only if no instance exists yet; it lives to the end of the test and
  // so covers all rows.
  if (!Testing::instance()) own.init();
  struct Case {
    const char* why;
    CurrencyType currency;
    int diamonds;
    bool bought;
  };
  const Case cases[] = {
      {"diamonds enough", CurrencyType::Diamond, 100, true},
      {"diamonds short: the toast, the panel stays", CurrencyType::Diamond, 19, false},
      {"an ad price: paid after the ad", CurrencyType::Ad, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Prefs::deleteAll();
    // Set in every row, so the switch for the ad row does not carry over to another.
    Testing::instance()->skipAllAds = c.currency == CurrencyType::Ad;
    setDiamonds(c.diamonds);
    clearToast();
    UiListTalent& list = openScreen();
    ILvTalent& first = *list.rows.front();
    // A copy, so that the price and currency can be changed without touching the loaded content
    // that later tests share.
    TalentWave talent = first.talentAsset->talentLeft;
    talent.pricing = PackagePricing(c.currency, 20);
    list.showTalentDetail(talent, first.itemLeft->transform().position(), true);
    // Held apart from the list's own reference, to see below whether the panel object itself is
    // gone.
    engine::Ref<PanelTalentDetail> panel = list.detailPanel;
    ASSERT_TRUE(panel);
    ASSERT_TRUE(shown(panel->buttonPay));
    // The button can be pressed even with 19 diamonds for a price of 20; the refusal comes only
    // when paying.
    EXPECT_TRUE(panel->buttonPay->interactable());
    panel->buttonPay->onClick().invoke();
    stepFrames(3);  // an ad answers the frame after its reward
    EXPECT_EQ(TalentData::isTalentUnlocked(talent.id), c.bought);
    EXPECT_EQ(bool(panel), !c.bought) << "a payment closes the panel";
    // Only a successful diamond purchase costs anything: 100 becomes 80, while the refused 19 and
    // the ad row's 0 stay.
    EXPECT_EQ(DiamondResource::value(), c.currency == CurrencyType::Diamond && c.bought ? c.diamonds - 20 : c.diamonds);
    EXPECT_EQ(toastText().empty(), c.bought);
    // The page is destroyed so that openScreen can build a new one for the next row.
    engine::destroy(PageTalent::current()->object());
    step();
  }
}

TEST_F(Talents, ABoughtTalentHidesItsPayButtonAndAStageBelowTheRuleLocksIt) {
  UiListTalent& list = openScreen();
  TalentWave bought = list.rows.front()->talentAsset->talentLeft;
  TalentData::setTalentUnlocked(bought.id);
  // The payable flag is passed as true, yet the button stays hidden: a talent already owned
  // outranks it.
  list.showTalentDetail(bought, {0, 0, 0}, true);
  EXPECT_FALSE(shown(list.detailPanel->buttonPay));
  TalentWave locked = list.rows.back()->talentAsset->talentLeft;
  // Here the flag comes from the last row itself. It is false on a new game, which leaves the
  // button visible but switched off.
  list.showTalentDetail(locked, {0, 0, 0}, list.rows.back()->canPayLeft);
  EXPECT_TRUE(shown(list.detailPanel->buttonPay));
  EXPECT_FALSE(list.detailPanel->buttonPay->interactable()) << "the last row's stage is not reached on a new game";
  EXPECT_EQ(textOf(list.detailPanel->textDescription), BuffTextFormatter::getStringBuffEffect(locked.buff, {}));
  EXPECT_EQ(textOf(list.detailPanel->textPrice), std::to_string(locked.pricing.price));
  // A touch on the list closes it.
  engine::Ref<PanelTalentDetail> panel = list.detailPanel;
  list.onTouchDown();
  // Closing takes effect with the next step; only then do both references read as empty.
  step();
  EXPECT_FALSE(panel);
  EXPECT_FALSE(list.detailPanel);
}

TEST_F(Talents, ThePanelIsHeldBelowTheCamerasTop) {
  engine::Ref<engine::SceneObject> cam = engine::SceneObject::create("Camera");
  cam->setTag("MainCamera");
  // An orthographic size is half the visible height, so this camera at the origin ends at y = 5.
  // The MainCamera tag lets it be found as the main camera.
  cam->addComponent<engine::Camera>().setOrthographicSize(5);
  UiListTalent& list = openScreen();
  const TalentWave& talent = list.rows.front()->talentAsset->talentLeft;
  // Below the edge, on it and far above it: 2 stays 2, 5 stays 5 and 40 is pulled down to 5.
  for (float y : {2.f, 5.f, 40.f}) {
    list.showTalentDetail(talent, {1, y, 0}, true);
    EXPECT_FLOAT_EQ(list.detailPanel->transform().position().y, std::min(y, 5.f)) << y;
    // Only the height is limited; the sideways position is kept.
    EXPECT_FLOAT_EQ(list.detailPanel->transform().position().x, 1.f);
  }
}

TEST_F(Talents, TheChainsFollowTheLastOwnedRowsOrSitBelowTheFirst) {
  // With one row the first is also the last; with three the chains have to tell them apart.
  for (int rows : {1, 3}) {
    SCOPED_TRACE(rows);
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::createUi("List", canvas);
    holder->setActive(false);  // laid out by hand: the list's first frame does not run
    UiListTalent& list = holder->addComponent<UiListTalent>();
    engine::RectTransform& layout = engine::ui::fill(*engine::rectOf(*holder), "Rows");
    // A real layout group places the rows, so the positions compared below come from the layout.
    layout.object().addComponent<engine::VerticalLayoutGroup>();
    list.layout = engine::Ref<engine::RectTransform>(layout);
    list.chainLeft = engine::Ref<engine::Transform>(engine::SceneObject::createUi("ChainLeft", &holder->transform())->transform());
    list.chainRight = engine::Ref<engine::Transform>(engine::SceneObject::createUi("ChainRight", &holder->transform())->transform());
    for (int i = 0; i < rows; ++i) {
      engine::Ref<ILvTalent> r = engine::instantiate(engine::Resources::loadTemplate<ILvTalent>(ResearchTalentBuild::talentRowPath), &layout);
      r->setRow(rowAsset(0, 10), true);
      list.rows.push_back(r);
    }
    // Neither last owned row is set yet, so both chains take their place 5 units below the first
    // row.
    list.layoutChains();
    const float firstY = list.rows.front()->transform().position().y;
    EXPECT_FLOAT_EQ(list.chainLeft->position().y, firstY - 5);
    EXPECT_FLOAT_EQ(list.chainRight->position().y, firstY - 5);
    ILvTalent& last = *list.rows.back();
    // Both sides point at the last row, which with three rows is far from the default place.
    list.lastItemOwnedLeft = engine::Ref<ILvTalent>(last);
    list.lastItemOwnedRight = engine::Ref<ILvTalent>(last);
    list.layoutChains();
    // The two sides use different anchors: the left chain follows the left item, the right chain
    // the row itself.
    EXPECT_FLOAT_EQ(list.chainLeft->position().y, last.itemLeft->transform().position().y);
    EXPECT_FLOAT_EQ(list.chainRight->position().y, last.transform().position().y);
    list.onTalentPaid();  // clears both: back below the first row
    EXPECT_FLOAT_EQ(list.chainLeft->position().y, firstY - 5);
    EXPECT_FALSE(list.lastItemOwnedLeft);
    // This list was put together by hand outside the fixture's page, so the test removes it before
    // the next round.
    engine::destroy(*holder);
    step();
  }
}

// ---- The lobby: the screens from the hero page, and the enhancement guide ------------------------

class LobbyScreens : public LobbyFixture {};

TEST_F(LobbyScreens, TheHeroPageShowsEachScreenOverThePagerAndItsCloseHidesIt) {
  openLobby(3);
  struct Case {
    const char* button;
    // A function and not a pointer to the page, so the page is looked up inside the loop, once the
    // lobby has built it.
    LobbyPageView* (*screen)();
  };
  // The casts give both lambdas the same return type, as the shared function pointer needs.
  const Case cases[] = {{"ButtonResearch", [] { return static_cast<LobbyPageView*>(PageResearch::current()); }},
                        {"ButtonTalents", [] { return static_cast<LobbyPageView*>(PageTalent::current()); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    LobbyPageView* screen = c.screen();
    ASSERT_NE(screen, nullptr);
    // The lobby builds both screens in advance and keeps them switched off.
    EXPECT_FALSE(screen->object().activeSelf());
    ASSERT_NE(PageHero::instance(), nullptr);
    engine::Transform* found = PageHero::instance()->transform().find(c.button);
    ASSERT_NE(found, nullptr);
    engine::SceneObject* button = &found->object();
    button->getComponent<engine::Button>()->onClick().invoke();
    step();
    // Checks the parents too, since a screen that is active under an inactive parent would not be
    // seen.
    EXPECT_TRUE(screen->object().activeInHierarchy());
    engine::Transform* close = screen->transform().find("ButtonClose");
    ASSERT_NE(close, nullptr);
    close->object().getComponent<engine::Button>()->onClick().invoke();
    stepFrames(2);
    // Closing only switches the screen off; the object stays for the next opening.
    EXPECT_FALSE(screen->object().activeSelf());
  }
}

TEST_F(LobbyScreens, BothScreensAreLegibleWithTheirItemsAndPanels) {
  openLobby(3);
  PageResearch::current()->show();
  PageTalent::current()->show();
  stepFrames(2);
  UiListItemAbility* rings = UiListItemAbility::existing();
  UiListTalent* talents = UiListTalent::existing();
  ASSERT_TRUE(rings && talents);
  // Opens the info panel, so that its texts are measured along with the rings.
  rings->listHolder.front()->item->onClick();  // the info panel
  const TalentWave& talent = talents->rows.front()->talentAsset->talentLeft;
  talents->showTalentDetail(talent, talents->rows.front()->itemLeft->transform().position(), true);
  // Lets both panels be laid out before their sizes are read.
  step();
  // tooSmall returns the names of the offending parts, so a failure lists them and an empty list
  // passes.
  EXPECT_EQ(Widgets::tooSmall(PageResearch::current()->object()), std::vector<std::string>{});
  EXPECT_EQ(Widgets::tooSmall(PageTalent::current()->object()), std::vector<std::string>{});
  EXPECT_EQ(Widgets::tooSmall(PageHero::instance()->object()), std::vector<std::string>{});
}

TEST_F(LobbyScreens, TheGuideOffersOnlyUnlockedPagesAndGoesToThem) {
  struct Case {
    int reached;
    bool hero, building, relic;
  };
  // Hero and relic open with the first stage, the build page only with the second, so reached 1
  // shows two of the three entries.
  const Case cases[] = {{0, false, false, false}, {1, true, false, true}, {2, true, true, true}, {5, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reached);
    // Set before the popup is shown, because it decides on opening which entries to offer.
    StageProgressData::setReached(c.reached);
    engine::Ref<Popup> popup = CanvasGlobal::instance()->showPopupGuideEnhancement();
    ASSERT_TRUE(popup);
    step();
    auto* guide = dynamic_cast<PopupGuideEnhancement*>(popup.get());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->itemHero->activeSelf(), c.hero);
    EXPECT_EQ(guide->itemBuilding->activeSelf(), c.building);
    EXPECT_EQ(guide->itemRelic->activeSelf(), c.relic);
    // Destroyed so that the next row gets a popup built for its own stage.
    engine::destroy(guide->object());
    step();
  }

  LobbyMainPanel& pager = openLobby(5);
  engine::Ref<Popup> popup = CanvasGlobal::instance()->showPopupGuideEnhancement();
  stepFrames(2);
  auto* guide = dynamic_cast<PopupGuideEnhancement*>(popup.get());
  ASSERT_NE(guide, nullptr);
  // Pointers to the entry methods, so one loop can press all three on the same popup.
  struct Go {
    void (PopupGuideEnhancement::*go)();
    int page;
  };
  const Go gos[] = {{&PopupGuideEnhancement::goHero, LobbyMainPanel::PAGE_HERO_INDEX},
                    {&PopupGuideEnhancement::goBuilding, LobbyMainPanel::PAGE_BUILD_INDEX},
                    {&PopupGuideEnhancement::goRelic, LobbyMainPanel::PAGE_RELIC_INDEX}};
  for (const Go& g : gos) {
    (guide->*g.go)();
    // Gives the pager time to move to the page before its index is read.
    stepFrames(40);
    EXPECT_EQ(pager.currentPageIndex(), g.page);
    EXPECT_TRUE(guide->object().activeSelf()) << "the entries do not close the popup";
  }
}

}  // namespace
}  // namespace game::testing
