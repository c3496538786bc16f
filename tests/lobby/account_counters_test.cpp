// The level badge, the nickname check and save, the lobby's six counters, the discount-card bonus
// and the loading popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/UserProfile.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyCounters.h"
#include "lobby/LobbyFixture.h"
#include "lobby/UiUserProfile.h"
#include "meta/PopupListPackageReward.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"

namespace {

using namespace game;
using game::testing::LobbyFixture;

// Checks small account and currency widgets by setting a stored value or calling a widget
// directly, stepping the engine's time, then reading labels and active flags. Tests that need the
// lobby's own widgets or popups call openLobby first, while the two effect tests build a bare
// scene object and attach the component by hand. Profile and currency values live in shared
// stores, so a test sets its value or reads the starting one before it compares.
class AccountTest : public LobbyFixture {};

TEST_F(AccountTest, TheBadgeBarUsesTheLevelAndTheOneBefore) {
  struct Row {
    std::int64_t xp;
    int level;
    float bar;
  };
  // Level 1 fills over 62 xp, so 31 gives 0.5, and 70 is still level 1 with a bar of about 1.13:
  // barValue does not clamp at 1. At 74 the level is 2 and the bar is (74 - 62) / 74, about 0.16.
  const Row rows[] = {{31, 1, 0.5f}, {70, 1, 70.f / 62}, {74, 2, (74.f - 62) / 74}, {0, 1, 0}};
  for (const Row& r : rows) {
    UserProfile::mainUser()->xp = r.xp;
    EXPECT_EQ(UserProfile::mainUser()->levelRounded(), r.level) << r.xp;
    EXPECT_FLOAT_EQ(UiUserProfile::barValue(r.xp, r.level), r.bar) << r.xp;
  }
  UserProfile::mainUser()->xp = 110;
  openLobby();
  stepSeconds(0.6f);
  UiUserProfile* badge = engine::findObjectOfType<UiUserProfile>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->textLevel->text(), "3");
  UserProfile::mainUser()->xp = 422;
  // Changing xp alone is not enough here. The label is read with no step after the event, so the
  // badge has to redraw inside the event call.
  EventBus::triggerEvent<OnUserDataUpdated>(OnUserDataUpdated{});
  EXPECT_EQ(badge->textLevel->text(), "10");
}

TEST_F(AccountTest, OnlyANameOfThreeToTwentyLettersOrDigitsIsSaved) {
  struct Row {
    std::string name;
    bool valid;
  };
  const Row rows[] = {
      {"ab", false},
      {"abc", true},
      {std::string(20, 'a'), true},
      {std::string(19, 'a') + "9", true},
      {std::string(21, 'a'), false},
      {"ab c", false},
      {"ab_c", false},
      {"abc!", false},
      {"Jos\xC3\xA9", true},                 // José
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", true},  // Иван
      {"\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA", true},  // CJK
      {"", false},
  };
  openLobby();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A known name goes in before each row, so a refused save shows as "Before" still standing.
    UserProfile::mainUser()->saveUsername("Before");
    engine::Ref<PopupNickName> popup = CanvasGlobal::instance()->showPopup<PopupNickName>();
    ASSERT_TRUE(popup);
    stepFrames(2);
    EXPECT_FALSE(popup->notiInvalid->activeSelf());
    popup->inputField->setText(r.name);
    EXPECT_EQ(popup->isInputFieldValid(), r.valid);
    popup->onClickButtonSave();
    EXPECT_EQ(UserProfile::mainUser()->userName, r.valid ? r.name : "Before");
    EXPECT_EQ(popup->notiInvalid->activeSelf(), !r.valid);
    if (!r.valid) {
      EXPECT_FALSE(popup->onBackPress()) << "the back key does not close it";
      // The longer text may still be invalid ("ab c" becomes "ab cx"), so it is the edit itself
      // that hides the notice, not a passed check.
      popup->inputField->setText(r.name + "x");
      EXPECT_FALSE(popup->notiInvalid->activeSelf()) << "a change hides the notice";
      popup->Close();
    }
    // Gives the popup time to close before the next row opens a new one.
    stepSeconds(1);
  }
}

TEST_F(AccountTest, LobbyCountersShowTheirCurrencyAndRedrawTogether) {
  openLobby();
  engine::RectTransform& canvas = engine::ui::canvas("Extra");
  UiResourceRedBean& second = canvas.object().addComponent<UiResourceRedBean>();
  // The label is wired before the step that lets the new counter start.
  second.textValue = engine::Ref<engine::Text>(engine::ui::text(canvas, "Value", ""));
  step();
  RedBeanResource::setValue(1500, true);
  RedBeanResource::instance().refreshDisplay();
  const std::string shown = NumberFormatter::shortenAmountLong(1500, NumberFormatter::noText, 1000);
  // One refreshDisplay has to reach both the lobby's counter and the one added by hand.
  for (UiResourceRedBean* counter : {engine::findObjectOfType<UiResourceRedBean>(), &second})
    EXPECT_EQ(counter->textValue->text(), shown);
  GoldenKeyResource::setValue(7, true);
  GoldenKeyResource::instance().refreshDisplay();
  EXPECT_EQ(engine::findObjectOfType<UiResourceGoldenKey>()->textValue->text(), "7");
  UndoResource::setValue(3, true);
  UndoResource::instance().refreshDisplay();
  EXPECT_EQ(engine::findObjectOfType<UiResourceUndo>()->textValue->text(), "3");
}

TEST_F(AccountTest, TheDiscountCardBonusRunsItsActionOnceAfterTwoSecondsAndGoes) {
  engine::Ref<engine::SceneObject> vfx = engine::SceneObject::create("Vfx");
  VfxBonusDiscountCard& bonus = vfx->addComponent<VfxBonusDiscountCard>();
  bonus.cardDiscount = engine::Ref<engine::Transform>(engine::SceneObject::create("Card", &vfx->transform())->transform());
  int calls = 0;
  bonus.startAnim([&calls] { ++calls; });
  stepSeconds(1.9f);
  EXPECT_EQ(calls, 0);
  stepSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  // One more step lets the removal finish; the Ref then tests false.
  step();
  EXPECT_FALSE(vfx);
}

TEST_F(AccountTest, TheLoadingPopupShowsItsLineAndIgnoresTheBackKey) {
  openLobby();
  engine::Ref<Popup> shown = CanvasGlobal::instance()->showPopupLoading("Loading shop");
  auto* popup = dynamic_cast<PopupLoading*>(shown.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->textContent->text(), "Loading shop");
  EXPECT_FALSE(popup->onBackPress());
}

TEST_F(AccountTest, TheDiamondEffectRisesToItsHeightAndStartsAgainOnlyAfterSetData) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::create("VfxDiamond");
  VfxDiamond& vfx = root->addComponent<VfxDiamond>();
  vfx.move = engine::Ref<engine::Transform>(engine::SceneObject::create("Move", &root->transform())->transform());
  int calls = 0;
  vfx.setData(250);
  EXPECT_EQ(vfx.amount, 250);
  vfx.showVfx({5, 5, 0}, {9, 9, 0}, [&calls] { ++calls; });
  stepSeconds(1.1f);
  // The height is read as local y, and 150 is neither of the points passed in.
  EXPECT_FLOAT_EQ(vfx.move->localPosition().y, 150);
  vfx.showVfx({}, {}, [&calls] { ++calls; });
  step();
  EXPECT_FLOAT_EQ(vfx.move->localPosition().y, 150) << "no setData: no new start";
  vfx.setData(250);
  // setData puts the effect back at 0 at once, with no step needed.
  EXPECT_FLOAT_EQ(vfx.move->localPosition().y, 0);
  // Waits long enough to catch a late callback from either showVfx call.
  stepSeconds(2);
  EXPECT_EQ(calls, 0) << "the callback never runs";
}

TEST_F(AccountTest, TheRewardListShowsARowPerRewardAndGrantsOnlyWhenAsked) {
  openLobby();
  for (bool grant : {false, true}) {
    SCOPED_TRACE(grant);
    // Read again on each pass, because diamonds carry over from one pass to the next.
    const int before = DiamondResource::value();
    engine::Ref<Popup> shown = CanvasGlobal::instance()->showPopupListPackageReward(
        std::make_shared<std::vector<PackageItem>>(
            std::vector<PackageItem>{PackageItem(RewardType::Diamond, 30), PackageItem(RewardType::Gold, 5)}),
        "", grant);
    auto* popup = dynamic_cast<PopupListPackageReward*>(shown.get());
    ASSERT_NE(popup, nullptr);
    // No step has run since the popup was shown, so the grant must happen within that call. With
    // 30 diamonds in the list, the total rises by 30 or stays as it was.
    EXPECT_EQ(DiamondResource::value(), before + (grant ? 30 : 0)) << "granted before the first row";
    stepSeconds(1);  // the rows pop in one by one
    EXPECT_EQ(popup->rows.size(), 2u);
    EXPECT_EQ(popup->textDescription->text(), Texts::rewardListTitle) << "an empty description keeps the line";
    EXPECT_EQ(DiamondResource::value(), before + (grant ? 30 : 0));
    popup->onClickButtonClose();
    stepSeconds(1);
    // Checked again after closing, since a second grant there would give before + 60.
    EXPECT_EQ(DiamondResource::value(), before + (grant ? 30 : 0)) << "granted once";
  }
}

}  // namespace
