// The relic info popups (levels by cards, arrows, the introduced flag; the artifact's coin
// curve and cap), the formation slots and the selected-relic panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "data/Currencies.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "lobby/PopupInfoArtifact.h"
#include "lobby/PopupInfoRelic.h"
#include "lobby/RelicFixture.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiLobbyEquippedRelic.h"
#include "lobby/UiLobbySelectedRelic.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/LobbyPageView.h"
#include "data/IntroducedFlagStore.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/SliderText.h"

namespace {

using namespace game;
using game::testing::RelicFixture;

/// Every OnRelicDataChanged heard while it lives.
struct RelicEvents : IEventListener<OnRelicDataChanged> {
  int count = 0;
  // The listener adds itself on construction and removes itself on destruction, so the bus holds
  // no pointer to a dead local once the test returns.
  RelicEvents() { EventBus::addListener<OnRelicDataChanged>(*this); }
  ~RelicEvents() override { EventBus::removeListener<OnRelicDataChanged>(*this); }
  // The relic in the event is ignored: a change of any relic counts.
  void onEvent(OnRelicDataChanged) override { ++count; }
};

class RelicInfoTest : public RelicFixture {
 protected:
  // Returns a plain reference, which does not turn empty as a Ref does when its object goes, so
  // use it only while the popup exists.
  PopupInfoRelic& openInfo(int id) {
    engine::Ref<PopupInfoRelic> popup = CanvasGlobal::instance()->showPopupInfoRelic(&relic(id));
    EXPECT_TRUE(popup);
    return *popup;
  }
  static std::string cards(const engine::Ref<UiSliderReservedCard>& bar) { return textOf(bar->sliderReservedCard->textProgress); }
};

TEST_F(RelicInfoTest, ALevelUpSpendsTheCardsOfTheNextLevelOnceAndHasNoCapOfItsOwn) {
  // Level 1 with one card in reserve, exactly what level 2 costs; level 3 then asks for three,
  // hence the "0/3" below.
  ownRelic(1, 1, 1);
  PopupInfoRelic& popup = openInfo(1);
  // Lets the popup finish opening before its button is read and tapped.
  stepSeconds(0.4f);
  ASSERT_TRUE(popup.buttonUpgrade->interactable());
  EXPECT_TRUE(shown(popup.markerUpgradable));
  const std::string trace = traced([&] {
    tap(*popup.buttonUpgrade);
    tap(*popup.buttonUpgrade);  // the button is off before this one
  });
  EXPECT_EQ(countOf(trace, "\"relic.levelup\""), 1);
  EXPECT_EQ(RelicProgressData::level().getLevel(1, 0), 2);
  EXPECT_EQ(RelicProgressData::reserveCard().getReservedCards(1), 0);
  EXPECT_EQ(cards(popup.sliderReservedCard), "0/3");
  EXPECT_EQ(textOf(popup.textLevel), "Lv.2");
  EXPECT_FALSE(popup.buttonUpgrade->interactable());
  // No event is triggered by hand here, so the cell can show the new level only if the level-up
  // itself announced it.
  EXPECT_EQ(textOf(cellOf(1)->textLevel), "Lv.2") << "the page hears the level-up";

  // Past 20 the effect still reads and the cards still level it.
  ownRelic(1, 25, 49);
  // ownRelic changes the data without telling the popup, so the relic is set again to make it read
  // level 25 and 49 cards.
  popup.setData(&relic(1));
  EXPECT_FALSE(textOf(popup.textDescription).empty());
  tap(*popup.buttonUpgrade);
  EXPECT_EQ(RelicProgressData::level().getLevel(1, 0), 26);
  EXPECT_EQ(textOf(popup.textGrade), "Common");
}

TEST_F(RelicInfoTest, TheArrowsStepToTheNearestOwnedRelicsAndStopAtTheEnds) {
  // Relic 3 is left out on purpose: the right arrow of 2 has to jump over it to 4.
  for (int id : {1, 2, 4}) ownRelic(id, 1, 0);
  struct Case {
    int id;
    bool left, right;
    // 0 stands for a missing neighbour, matching the fallback used when leftRelic or rightRelic is
    // null.
    int leftId, rightId;  // 0: none
  };
  const Case cases[] = {
      {2, true, true, 1, 4},
      {4, true, false, 2, 0},   // nothing owned above 4
      {1, false, true, 0, 2},   // id 1 never has a left arrow
  };
  // One popup serves all rows; setData moves it from relic to relic without reopening.
  PopupInfoRelic& popup = openInfo(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    popup.setData(&relic(c.id));
    EXPECT_EQ(shown(popup.arrowLeft), c.left);
    EXPECT_EQ(shown(popup.arrowRight), c.right);
    EXPECT_EQ(popup.leftRelic() ? popup.leftRelic()->id() : 0, c.leftId);
    EXPECT_EQ(popup.rightRelic() ? popup.rightRelic()->id() : 0, c.rightId);
  }
  // From 2 the right arrow leads to 4, and two left steps lead back through 2 to 1, each step
  // starting from the neighbours of the relic just reached.
  popup.setData(&relic(2));
  popup.onClickRight();
  EXPECT_EQ(popup.relicAsset(), &relic(4));
  popup.onClickLeft();
  popup.onClickLeft();
  EXPECT_EQ(popup.relicAsset(), &relic(1));
}

TEST_F(RelicInfoTest, TheFirstOpeningMarksTheRelicIntroducedOnce) {
  ownRelic(6, 1, 0);
  // Created after ownRelic, so it hears only what the openings cause.
  RelicEvents events;
  openInfo(6);
  EXPECT_EQ(events.count, 1);
  // State 2 is owned and introduced; owned but not yet introduced is 1.
  EXPECT_EQ(RelicProgressData::getState(6), 2);
  // Looks the flag up in the saved preferences under the key made from the store's own key and the
  // relic id, so the mark is known to be stored and not just held in memory.
  EXPECT_TRUE(engine::Prefs::hasKey(IntroducedFlagStore::flagKey(RelicProgressData::instance().mPrefKey()->text(), 6)));
  openInfo(6);
  EXPECT_EQ(events.count, 1) << "no second change";
}

TEST_F(RelicInfoTest, TheArtifactLevelsForCoinsByTheHeroCurveUpToTwenty) {
  engine::Ref<PopupInfoArtifact> popup = CanvasGlobal::instance()->showPopupInfoArtifact(&relic(3));
  ASSERT_TRUE(popup);
  // The popup opens for a relic that is not owned as well; only its upgrade button is missing.
  EXPECT_FALSE(shown(popup->buttonUpgrade)) << "hidden while not owned";
  struct Case {
    int level;
    int cost;
    bool interactable;
  };
  // The cost is that of the next level, so level 1 shows 2000. Level 20 still yields a figure,
  // 105000, yet its button is off: the cap comes from the level and not from a missing price.
  const Case cases[] = {{1, 2000, true}, {3, 6000, true}, {19, 100000, true}, {20, 105000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The 50 cards are there to show that the artifact leaves them alone.
    ownRelic(3, c.level, 50);
    // The popup reads level and cost again only when set up anew after the direct data change.
    popup->initUI(&relic(3));
    EXPECT_EQ(popup->coinCost(), c.cost);
    EXPECT_EQ(textOf(popup->textCost), std::to_string(c.cost) + std::string(Texts::relicCoinCostSuffix));
    EXPECT_EQ(popup->buttonUpgrade->interactable(), c.interactable);
  }
  clearToast();
  // The handler is called directly because the button is off at level 20; it has to refuse by
  // itself, with the toast and no level gained.
  popup->onClickButtonUpgrade();
  EXPECT_EQ(toastText(), Texts::relicMaxLevelToast);
  EXPECT_EQ(RelicProgressData::level().getLevel(3, 0), 20);

  // Coins for one level: a double tap levels once; short, the coin toast and no change.
  ownRelic(3, 1, 50);
  popup->initUI(&relic(3));
  // Sets the balance to exactly the price of level 2, so the first press leaves nothing for a
  // second.
  CoinResource::update(2000 - CoinResource::value(), true, true);
  clearToast();
  // Press one pays 2000 and reaches level 2; press two finds 0 coins and gets the toast.
  popup->onClickButtonUpgrade();
  popup->onClickButtonUpgrade();
  EXPECT_EQ(RelicProgressData::level().getLevel(3, 0), 2);
  EXPECT_EQ(CoinResource::value(), 0);
  EXPECT_FALSE(toastText().empty()) << "the second tap is short of coins";
  EXPECT_EQ(RelicProgressData::reserveCard().getReservedCards(3), 50) << "no cards spent";
}

class RelicFormationTest : public RelicFixture {
 protected:
  /// The page's selected-relic panel, switched on (nothing in the game shows it).
  UiLobbySelectedRelic& panel() {
    // Looked up through the current pager on each call, so after saveFormationAndReload call
    // panel() again: a reference taken earlier belongs to the old lobby.
    engine::Transform* found = pager->pageViews[LobbyMainPanel::PAGE_RELIC_INDEX]->transform().find("SelectedRelic");
    EXPECT_NE(found, nullptr);
    found->object().setActive(true);
    return *found->object().getComponent<UiLobbySelectedRelic>();
  }
  // Found anew on each call too, which lets slotIds read the right cells after a reload.
  UiLobbyEquippedRelic& slots() {
    engine::Transform* row = pager->pageViews[LobbyMainPanel::PAGE_RELIC_INDEX]->transform().find("EquippedRelics");
    EXPECT_NE(row, nullptr);
    return *row->object().getComponent<UiLobbyEquippedRelic>();
  }
  // One entry per cell in slot order, with 0 for an empty cell, so holes in the formation stay
  // visible.
  std::vector<int> slotIds() {
    std::vector<int> ids;
    for (const engine::Ref<ILvLobbyEquippedRelic>& cell : slots().listItemEquipped)
      ids.push_back(cell->relicAsset() ? cell->relicAsset()->id() : 0);
    return ids;
  }
  /// A saved formation, as a relaunch reads it, then the lobby again.
  void saveFormationAndReload(std::vector<const RelicAsset*> relics) {
    // Saved before the lobby is opened, since the new cells take their relics from the stored
    // formation.
    RelicProgressData::formation().save(std::move(relics));
    // pager and list are fixture members that still point into the old lobby, so both have to be
    // set again here.
    pager = &openLobby(1);
    pager->goToPage(LobbyMainPanel::PAGE_RELIC_INDEX);
    stepSeconds(1);
    list = UiLobbyListRelic::existing();
  }
};

TEST_F(RelicFormationTest, TheSixCellsShowTheSavedFormationAndTheSlotsFillFromTheFirstFree) {
  // Eight owned relics for six slots, so the formation can be filled and one relic still be left
  // over to refuse.
  for (int id = 1; id <= 8; ++id) ownRelic(id, 1, 0);
  saveFormationAndReload({&relic(1), &relic(2), &relic(3), &relic(4)});
  // Four saved relics fill the first four cells; the other two stay empty.
  EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 3, 4, 0, 0}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(slots().listItemEquipped[i]->frameSelecting), i < 4);

  UiLobbySelectedRelic& selected = panel();
  selected.setData(&relic(3));
  EXPECT_FALSE(selected.nodeButtonEquip->isPositive()) << "already equipped: the unequip button";
  selected.onClickButtonUnequip();
  // Unequipping leaves a hole in the third slot; relic 4 does not move up.
  EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 0, 4, 0, 0}));
  EXPECT_TRUE(selected.nodeButtonEquip->isPositive());
  selected.setData(&relic(5));
  selected.onClickButtonEquip();
  EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 5, 4, 0, 0})) << "the freed slot first";
  // 6 and 7 take the last two free slots. 8 is already refused in this loop, which is why the
  // toast is cleared before it is tried again.
  for (int id : {6, 7, 8}) {
    selected.setData(&relic(id));
    selected.onClickButtonEquip();
  }
  EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 5, 4, 6, 7}));
  clearToast();
  selected.setData(&relic(8));
  selected.onClickButtonEquip();
  EXPECT_EQ(toastText(), Texts::relicFormationFullToast);
  EXPECT_EQ(slotIds(), (std::vector<int>{1, 2, 5, 4, 6, 7}));
  // Reads the formation back from the data, so the stored order is compared and not only what the
  // cells show.
  std::vector<int> saved;
  for (const RelicAsset* r : RelicProgressData::formation().listCurrentAsset()) saved.push_back(r ? r->id() : 0);
  EXPECT_EQ(saved, (std::vector<int>{1, 2, 5, 4, 6, 7}));
}

TEST_F(RelicFormationTest, ThePreviewStaysBetweenTheRelicsLevelAndTwenty) {
  UiLobbySelectedRelic& selected = panel();
  ownRelic(9, 3, 0);
  selected.setData(&relic(9));
  EXPECT_EQ(selected.uiStat->level(), 3);
  selected.onClickButtonSimulateNextLevel();
  // Two steps up from the owned level 3 give 5.
  selected.onClickButtonSimulateNextLevel();
  EXPECT_EQ(selected.uiStat->level(), 5);
  // Down from 5 come 4 and 3; the third press stays at 3, because the preview does not go below
  // the level owned.
  for (int want : {4, 3, 3}) {
    selected.onClickButtonSimulatePrevLevel();
    EXPECT_EQ(selected.uiStat->level(), want);
  }
  // From 3 only 17 steps lead to 20. The other 13 presses reach the handler directly and must not
  // pass the cap.
  for (int i = 0; i < 30; ++i) selected.onClickButtonSimulateNextLevel();
  EXPECT_EQ(selected.uiStat->level(), 20);
  EXPECT_FALSE(shown(selected.buttonSimulateNext));
  selected.onClickButtonResetLevel();
  // The reset goes back to the relic's own level, 3, and not to 1.
  EXPECT_EQ(selected.uiStat->level(), 3);
  EXPECT_TRUE(shown(selected.buttonSimulateNext));

  // Not owned: level 1 shown, the not-owned look, unlock on.
  selected.setData(&relic(10));
  // A relic without a level is previewed as if at level 1.
  EXPECT_EQ(selected.uiStat->level(), 1);
  EXPECT_FALSE(selected.nodeUnlocked->isPositive());
  EXPECT_TRUE(selected.buttonUnlock->interactable());
  EXPECT_FALSE(selected.buttonUpgrade->interactable());
  clearToast();
  // Pressing unlock is expected to answer with a toast.
  selected.onClickButtonUnlock();
  EXPECT_EQ(toastText(), Texts::relicUnlockToast);
}

}  // namespace
