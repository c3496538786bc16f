// The claim popups: the icon of each kind, the button that only closes, the back key left alone,
// and the in-game claim popups' amount and PopupCurrency's rise and self-close.
#include <gtest/gtest.h>

#include <string>

#include "data/Currencies.h"
#include "data/config/RewardInGameAsset.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/PopupClaim.h"
#include "meta/PopupClaimReward.h"

namespace {
using namespace game;

// Fixture that opens claim popups through the canvas. The tests check what a popup shows
// separately from what the player owns, since the claim reward popup itself grants nothing.
class Claim : public metatest::MetaFixture {
 protected:
  PopupClaimReward* open(ClaimRewardType kind, int amount) {
    return dynamic_cast<PopupClaimReward*>(canvas->showPopupClaimReward(kind, amount).get());
  }
  // An icon that is not set counts as not shown.
  static bool shown(const engine::Ref<engine::SceneObject>& icon) { return icon && icon->activeSelf(); }
};

TEST_F(Claim, EachKindShowsOnlyItsIcon_AndInGameGoldLeavesThemAsTheyAre) {
  struct Row {
    ClaimRewardType kind;
    bool diamond, energy, ticket;
  };
  // The order of the rows matters: in-game gold changes no icon, so it is expected to show the
  // ticket that the row before it turned on.
  const Row rows[] = {
      {ClaimRewardType::Diamond, true, false, false},
      {ClaimRewardType::Energy, false, true, false},
      {ClaimRewardType::FreeAdTicket, false, false, true},
      {ClaimRewardType::IngameGold, false, false, true},  // as the last showing left them
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::enumName(r.kind));
    // The popup is not closed between rows, so the icon of the previous kind has to be switched
    // off by the new one.
    PopupClaimReward* popup = open(r.kind, 7);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textAmount->text(), "+7");
    EXPECT_EQ(shown(popup->iconDiamond), r.diamond);
    EXPECT_EQ(shown(popup->iconEnergy), r.energy);
    EXPECT_EQ(shown(popup->iconFreeAdTicket), r.ticket);
    // Reused while it is up, as a cached popup is.
  }
}

TEST_F(Claim, TheFreeDiamondClaimShowsFiftyAndItsButtonOnlyCloses) {
  const int diamonds = DiamondResource::value();
  DiamondResource::update(50, true, true);  // the opener grants first
  PopupClaimReward* popup = open(ClaimRewardType::Diamond, 50);
  ASSERT_NE(popup, nullptr);
  engine::Ref<PopupClaimReward> ref(*popup);
  EXPECT_EQ(popup->textAmount->text(), "+50");
  EXPECT_TRUE(shown(popup->iconDiamond));
  // Half a minute's worth is not needed here: 30 frames let the popup come up before the key is
  // pressed.
  stepFrames(30);
  input().key(engine::KeyCode::Escape);
  stepFrames(30);
  ASSERT_TRUE(ref) << "the back key leaves it open";
  EXPECT_FALSE(ref->isAnimating());
  ref->onClick();
  stepSeconds(1);
  EXPECT_FALSE(ref);
  // The 50 come from the update before the opening; a second grant by the popup or its button
  // would make it 100.
  EXPECT_EQ(DiamondResource::value(), diamonds + 50) << "50 in all";
}

// The fixed amount 12 lies outside the range 20 to 40, so the shown number tells which of the two
// was used.
RewardInGameAsset asset(bool random) {
  RewardInGameAsset a;
  a.randomAmount = random;
  a.amount = 12;
  a.rangedAmount = MinMaxInt(20, 40);
  return a;
}

TEST_F(Claim, AnInGameClaimShowsItsFixedOrDrawnAmountAndItsEffect) {
  for (bool random : {false, true}) {
    SCOPED_TRACE(random);
    engine::Ref<PopupClaim> popup = canvas->showPopup<PopupClaim>();
    ASSERT_TRUE(popup);
    popup->setData(asset(random));
    if (random) {
      // Both ends of the range count as valid draws.
      EXPECT_GE(popup->amount(), 20);
      EXPECT_LE(popup->amount(), 40);
    } else {
      EXPECT_EQ(popup->amount(), 12);
    }
    EXPECT_EQ(popup->textAmount->text(), "+" + std::to_string(popup->amount()));
    EXPECT_TRUE(popup->effect->activeSelf());
    // The first call runs the callback; the second passes null and has to be harmless, leaving the
    // count at 1.
    int given = 0;
    popup->giveReward([&] { ++given; });
    popup->giveReward(nullptr);
    EXPECT_EQ(given, 1);
    popup->Close();
    // Gives the closing time to finish before the next pass asks for the same popup type.
    stepSeconds(1);
  }
}

TEST_F(Claim, TheCurrencyPopupRaisesItsAmountAndClosesItselfHalfASecondLater) {
  engine::Ref<PopupCurrency> popup = canvas->showPopup<PopupCurrency>();
  ASSERT_TRUE(popup);
  popup->setData(asset(false));
  engine::Transform* layout = popup->layoutText.get();
  ASSERT_NE(layout, nullptr);
  stepFrames(49, 0.01f);
  EXPECT_FALSE(popup->isAnimating()) << "0.49 s: still up";
  const float y = layout->localPosition().y;
  // Strictly between the start and the full height, so the text is still on its way up at 0.49 s.
  EXPECT_GT(y, 0.f);
  EXPECT_LT(y, PopupCurrency::risenHeight);
  // Two more frames bring the time to 0.51 s, just past the half second.
  stepFrames(2, 0.01f);
  EXPECT_TRUE(popup->isAnimating()) << "0.5 s: closing";
  EXPECT_FALSE(popup->effect->activeSelf());
  stepSeconds(1);
  // Nothing in this test calls Close, so an empty Ref shows that the popup ended by itself.
  EXPECT_FALSE(popup);
}

}  // namespace
