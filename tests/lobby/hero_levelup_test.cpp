// The hero info popup: its two level-up buttons, the talent and stat rows, and the card slider.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "HeroFixture.h"
#include "data/Currencies.h"
#include "data/HeroEquipmentData.h"
#include "data/UserProfile.h"
#include "engine/ui/Slider.h"
#include "lobby/ILvHeroEquipment.h"
#include "lobby/IlvHeroTalent.h"
#include "lobby/PanelEquipment.h"
#include "lobby/PanelTalents.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/SliderText.h"

namespace game::testing {
namespace {

// The popup has two level-up buttons, its own and the one on the talents panel. They charge the
// same but differ in account experience, so tests name the one they tap.
enum class Path { Popup, Talents };

class HeroLevelUp : public HeroFixture {
 protected:
  // Shows the popup for a hero and runs two frames before handing it out. Ownership, cards and
  // coins are set before the call, so that the popup opens with them.
  PopupHeroInfo& open(int heroId) {
    engine::Ref<PopupHeroInfo> p = CanvasGlobal::instance()->showPopupHeroInfo(&hero(heroId));
    EXPECT_TRUE(p);
    stepFrames(2);
    return *p;
  }
  static ButtonText& button(PopupHeroInfo& p, Path path) {
    return path == Path::Popup ? *p.buttonUpgrade : *p.panelTalents->buttonUpgrade;
  }
  static std::int64_t xp() { return UserProfile::mainUser()->xp; }
  static std::string sliderText(PopupHeroInfo& p) { return textOf(p.uiSliderReservedCard->sliderReservedCard->textProgress); }
};

TEST_F(HeroLevelUp, BothButtonsLevelUpWithJustEnoughAndRefuseOneShort) {
  struct Case {
    Path path;
    int cards, coins;
    bool levels;
    const char* why;
  };
  // Level 1 costs 4 cards and 500 coins. Each refused case is short of one of the two by one, so a
  // check that looked at just one of them would be caught.
  const Case cases[] = {
      {Path::Popup, 4, 500, true, "popup: just enough"},      {Path::Talents, 4, 500, true, "talents: just enough"},
      {Path::Popup, 3, 500, false, "popup: one card short"},  {Path::Talents, 3, 500, false, "talents: one card short"},
      {Path::Popup, 4, 499, false, "popup: one coin short"},  {Path::Talents, 4, 499, false, "talents: one coin short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    relaunchFresh();
    ownHero(3, 1, c.cards);
    CoinResource::setValue(c.coins, true);
    PopupHeroInfo& p = open(3);
    const std::string trace = traced([&] {
      tap(button(p, c.path));
      tap(button(p, c.path));  // a double tap pays once
    });
    EXPECT_EQ(HeroProgressData::level().getLevel(3, 0), c.levels ? 2 : 1);
    EXPECT_EQ(HeroProgressData::reserveCard().getReservedCards(3), c.levels ? 0 : c.cards);
    EXPECT_EQ(CoinResource::value(), c.levels ? 0 : c.coins);
    EXPECT_EQ(countOf(trace, "hero.levelup"), c.levels ? 1 : 0);
    if (c.levels) {
      EXPECT_EQ(p.cardCost(), 8) << "the next level's cards";
      EXPECT_EQ(p.coinPrice(), 1000) << "the next level's coins";
      EXPECT_EQ(sliderText(p), "0/8");
    }
    if (c.path == Path::Talents) {
      // Holds in all three talents cases: after a level-up cards and coins are both 0, and in the
      // other two the price was never met.
      EXPECT_FALSE(p.panelTalents->buttonUpgrade->interactable());
    }
    engine::destroyImmediate(p.object());  // the next case starts a new game and a new event bus
  }
}

TEST_F(HeroLevelUp, OnlyTheTalentsPathAddsAccountXpByGrade) {
  struct Case {
    Path path;
    std::int64_t xp;
  };
  // The talents button adds 15 experience for each of the eight cards spent, 120 in all. The
  // popup's button makes the same level-up and adds none.
  for (const Case& c : {Case{Path::Talents, 15 * 8}, Case{Path::Popup, 0}}) {
    relaunchFresh();
    ownHero(5, 2, 8);  // Epic, level 2: eight cards
    CoinResource::setValue(1000, true);
    PopupHeroInfo& p = open(5);
    // Experience is compared as a difference, so the amount a new game starts with doesn't matter.
    const std::int64_t before = xp();
    tap(button(p, c.path));
    EXPECT_EQ(HeroProgressData::level().getLevel(5, 0), 3);
    EXPECT_EQ(xp() - before, c.xp);
    engine::destroyImmediate(p.object());
  }
}

TEST_F(HeroLevelUp, APriceAboveAnyCoinBalanceIsNeverPaid) {
  struct Case {
    int level;
    const char* toast;
  };
  // At level 24 the price is larger than an int can hold, so even the largest balance falls short.
  // Level 25 is refused for another reason, with its own toast.
  const Case cases[] = {{24, "Not enough"}, {25, "highest level"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    relaunchFresh();
    // Four cards per level is the full cost, 96 at level 24, so a refusal can't come from the
    // cards.
    ownHero(1, c.level, 4 * c.level);
    CoinResource::setValue(INT_MAX, true);
    PopupHeroInfo& p = open(1);
    EXPECT_FALSE(p.panelTalents->buttonUpgrade->interactable()) << "64-bit price against the int balance";
    const std::string trace = traced([&] {
      tap(button(p, Path::Popup));
      tap(button(p, Path::Talents));
    });
    EXPECT_EQ(HeroProgressData::level().getLevel(1, 0), c.level);
    EXPECT_EQ(CoinResource::value(), INT_MAX);
    EXPECT_EQ(HeroProgressData::reserveCard().getReservedCards(1), 4 * c.level);
    EXPECT_NE(trace.find(c.toast), std::string::npos) << trace;
    engine::destroyImmediate(p.object());
  }
}

TEST_F(HeroLevelUp, TalentRowsUnlockByLevelAndSaveTheFlagOfTheLevelReached) {
  ownHero(2, 10, 0);
  PopupHeroInfo& p = open(2);
  const auto& rows = p.panelTalents->listItemTalent;
  ASSERT_GE(rows.size(), 3u);
  const int unlock[] = {5, 10, 15};
  // A row unlocks once the hero's level is at or above its own, so level 10 opens the rows for 5
  // and 10. The stored flag is narrower: it is set for 10 and not for 5.
  const bool locked[] = {false, false, true};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->unlockLevel(), unlock[i]);
    EXPECT_EQ(textOf(rows[i]->textLevel), "Lv." + std::to_string(unlock[i]));
    EXPECT_EQ(rows[i]->makerLocked->activeSelf(), locked[i]) << i;
  }
  EXPECT_TRUE(HeroProgressData::isHeroTalentUnlocked(10));
  EXPECT_FALSE(HeroProgressData::isHeroTalentUnlocked(5)) << "only the level reached exactly";
}

TEST_F(HeroLevelUp, StatRowsCapByHeroLevelAndTheBatchStopsAtTheCapWithOneSave) {
  struct Case {
    int level, cap;
  };
  // The cap is five times the hero's level but no more than 20: level 3 gives 15, level 4 gives
  // 20, and level 9 stays at 20 instead of 45.
  for (const Case& c : {Case{3, 15}, Case{4, 20}, Case{9, 20}}) {
    ownHero(4, c.level, 0);
    PopupHeroInfo& p = open(4);
    EXPECT_EQ(p.panelEquipment->listILvEquipment[0]->maxLevel(), c.cap) << c.level;
    p.Close();
    // Gives the closed popup time to go before the next one opens for the same hero.
    stepFrames(30);
  }
  // Level 2 puts the cap at 10, so the batch climbs from 1 to 10 and stops.
  ownHero(4, 2, 0);
  PopupHeroInfo& p = open(4);
  ILvHeroEquipment& row = *p.panelEquipment->listILvEquipment[1];
  EXPECT_EQ(row.level(), 1);
  // Lets saves still waiting from opening the popup go through before the count is taken. The step
  // after the batch does the same for its own save.
  step();
  const auto saves = commits();
  const std::string trace = traced([&] { row.onClickBatchLevelUp(); });
  step();
  EXPECT_EQ(commits() - saves, 1) << "one save for the whole batch";
  EXPECT_EQ(HeroEquipmentData::getLevel(4, StatType::Def), 10);
  EXPECT_EQ(row.level(), 10);
  EXPECT_EQ(row.nodeUpgrade->item3->activeSelf(), true) << "at the cap";
  EXPECT_EQ(countOf(trace, "hero.stat"), 1);
  row.onClickBatchLevelUp();
  EXPECT_EQ(HeroEquipmentData::getLevel(4, StatType::Def), 10) << "nothing past the cap";

  // Row 0 raises attack and row 1 defence. Attack was left alone by the batch, so a single click
  // takes it from 1 to 2.
  ILvHeroEquipment& attack = *p.panelEquipment->listILvEquipment[0];
  attack.onClickLevelUp();
  EXPECT_EQ(HeroEquipmentData::getLevel(4, StatType::Atk), 2) << "one level, no stones";
}

TEST_F(HeroLevelUp, AHeroNotOwnedShowsZerosAHiddenButtonAndOneCardToGo) {
  // Hero 8 is never given to the player here, so everything below is the look of a hero not owned.
  // The slider's 0/1 asks for the single card that is needed.
  PopupHeroInfo& p = open(8);
  EXPECT_FALSE(p.isOwned());
  EXPECT_FALSE(shown(p.panelTalents->buttonUpgrade));
  EXPECT_EQ(textOf(p.textLevelEquipmentAttack), "Lv.0");
  for (auto& row : p.panelEquipment->listILvEquipment) {
    EXPECT_EQ(row->level(), 0);
    EXPECT_TRUE(row->nodeUpgrade->item1->activeSelf()) << "node state 0";
  }
  EXPECT_EQ(sliderText(p), "0/1");
  EXPECT_TRUE(shown(p.panelTalents->panelRoot)) << "the talents tab first";
  EXPECT_FALSE(shown(p.panelEquipment->panelRoot));
}

TEST_F(HeroLevelUp, TheCardSliderShowsTheNoCostTextForNoCost) {
  engine::Ref<engine::SceneObject> o = engine::SceneObject::createUi("Cards", canvas);
  auto& cards = o->addComponent<UiSliderReservedCard>();
  engine::Ref<engine::SceneObject> s = engine::SceneObject::createUi("Slider", &o->transform());
  s->addComponent<engine::Slider>();
  // The slider and its text are made before wireDefaults runs, so that it has both to connect.
  engine::ui::text(s->transform(), "Text", "");
  auto& slider = s->addComponent<SliderText>();
  slider.wireDefaults();
  cards.sliderReservedCard = engine::Ref<SliderText>(slider);
  // A cost of 0 means there is no next level: the bar stays empty and the label reads MAX,
  // whatever the number of cards.
  cards.setData(0, 5);
  EXPECT_EQ(slider.getValue(), 0.f);
  EXPECT_EQ(textOf(slider.textProgress), "MAX");
  // 6 of 4 would be 1.5. The bar stops at 1 while the label keeps the real numbers.
  cards.setData(4, 6);
  EXPECT_EQ(slider.getValue(), 1.f) << "clamped by the slider";
  EXPECT_EQ(textOf(slider.textProgress), "6/4");
}

}  // namespace
}  // namespace game::testing
