// The lobby's free diamonds: five rewarded ads a calendar day, 50 diamonds each, paid in the ad's
// success action; through the shared grant checks, and the toast, no-ad and closed-ad cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DailyFixture.h"
#include "data/Currencies.h"
#include "data/TimedRewardScheduler.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/MetaLobbyAlerts.h"
#include "meta/Texts.h"
#include "meta/support/GrantChecks.h"
#include "platform/sdk/KelvaneSDK.h"
#include "ui/Toast.h"

namespace {

using namespace game;

int viewsLeft() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DiamondLobbyFree).availableCount; }
// Puts both stores in one string, so a check sees the payment and the used view together. The
// grant tests build their expected strings by hand in this format and must change with it.
std::string stores() {
  return "diamonds=" + std::to_string(DiamondResource::value()) + " left=" + std::to_string(viewsLeft());
}

/// A free-diamond button with its count, group and shine, as the lobby builds it.
GetFreeDiamondMeta& makeButton() {
  engine::RectTransform& canvas = engine::ui::canvas("FreeDiamondCanvas");
  engine::RectTransform& button = engine::ui::fill(canvas, "GetFreeDiamond");
  GetFreeDiamondMeta& meta = button.object().addComponent<GetFreeDiamondMeta>();
  engine::RectTransform& group = engine::ui::fill(button, "GroupCount");
  meta.groupCount = engine::Ref<engine::SceneObject>(group.object());
  meta.textCountLeft = engine::Ref<engine::Text>(group.object().addComponent<engine::Text>());
  meta.fxShine = engine::Ref<engine::SceneObject>(engine::ui::fill(button, "Shine").object());
  meta.textMenu = engine::Ref<engine::Text>(engine::ui::fill(button, "Menu").object().addComponent<engine::Text>());
  return meta;
}

// Looked up at each use, since the button is destroyed and rebuilt between openings; null when
// there is none.
GetFreeDiamondMeta* findButton() { return engine::findObjectOfType<GetFreeDiamondMeta>(); }

void adWorld() {
  auto sdk = engine::SceneObject::create("KelvaneSDK");
  sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("free-config", R"({"desktop":{}})");
}

class FreeDiamondGrants : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    adWorld();
    stepFrames(30);  // the ads set up
  }
};

TEST_F(FreeDiamondGrants, GrantsOncePerPress) {
  const int d0 = DiamondResource::value();
  metatest::GrantPath path;
  path.open = [] {
    if (GetFreeDiamondMeta* old = findButton()) engine::destroy(old->object());
    makeButton();
  };
  path.tap = [] {
    if (GetFreeDiamondMeta* b = findButton()) b->onClick();
  };
  path.finishAd = [this] { stepSeconds(1.5f); };
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = stores;
  // The button re-arms after each watched view (five a day), so the check's late tap in the first
  // showing is a second view of its own: two grants there, one more after the reopen.
  path.afterOpenings = [d0](int n) {
    // n is the number of openings: 0 gives 0 views, 1 gives 2 and 2 gives 3. After the second
    // opening that is d0 + 150 diamonds and 5 - 3 = 2 views left.
    const int views = n == 0 ? 0 : n + 1;
    return "diamonds=" + std::to_string(d0 + 50 * views) + " left=" + std::to_string(5 - views);
  };
  metatest::expectOneGrantPerOpening(path);
}

TEST_F(FreeDiamondGrants, AGrantSurvivesAKillRightAfterIt) {
  // Shared by pointer because tap writes the snapshot and granted reads it; a string captured by
  // value would give each lambda its own copy.
  auto before = std::make_shared<std::string>();
  metatest::KillPath kill;
  kill.setUp = [] {
    metatest::registerMetaWorld();
    adWorld();
    makeButton();
  };
  kill.warmFrames = 30;
  kill.tap = [before] {
    *before = stores();
    findButton()->onClick();
  };
  kill.granted = [before] { return stores() != *before; };
  kill.stores = stores;
  // Worked out before the kill run starts, while the balance is still unpaid: 50 more diamonds and
  // one of five views used.
  kill.expected = "diamonds=" + std::to_string(DiamondResource::value() + 50) + " left=4";
  metatest::expectGrantSurvivesKill(config(), kill);
}

}  // namespace

namespace game::testing {
namespace {

class FreeDiamondTest : public DailyFixture {
 protected:
  GetFreeDiamondMeta& button() {
    GetFreeDiamondMeta& b = makeButton();
    // One frame lets the button fill in its texts, which the tests read right after.
    step();
    return b;
  }
  static std::string countText(GetFreeDiamondMeta& b) { return b.textCountLeft->text(); }
};

TEST_F(FreeDiamondTest, TwoPressesInOneFrameGiveOnePayment) {
  GetFreeDiamondMeta& b = button();
  EXPECT_EQ(countText(b), "5/5");
  EXPECT_EQ(b.textMenu->text(), "50");
  const int d0 = diamonds();
  // One answer is queued for two presses made with no frame between them. The second press must
  // add nothing: 50 paid and not 100, and one view used.
  queueAd(native::AdOutcome::complete);
  b.onClick();
  b.onClick();
  letAdAnswer();
  EXPECT_EQ(diamonds() - d0, 50);
  EXPECT_EQ(viewsLeft(), 4);
  EXPECT_EQ(countText(b), "4/5");
}

TEST_F(FreeDiamondTest, FiveViewsADayThenTheToastUntilTheNextDay) {
  GetFreeDiamondMeta& b = button();
  const int d0 = diamonds();
  // Each view is answered before the next press, because a second press before the answer is not
  // paid separately. 5 x 50 gives the 250 below.
  for (int i = 0; i < 5; ++i) {
    queueAd(native::AdOutcome::complete);
    b.onClick();
    letAdAnswer();
  }
  EXPECT_EQ(diamonds() - d0, 250);
  EXPECT_EQ(countText(b), "0/5");
  EXPECT_FALSE(b.groupCount->activeSelf());
  EXPECT_FALSE(b.fxShine->activeSelf());
  // An ad is queued for the sixth press as well, so it is the day's limit that stops the payment
  // and not a missing ad.
  queueAd(native::AdOutcome::complete);
  b.onClick();
  letAdAnswer();
  EXPECT_EQ(diamonds() - d0, 250) << "a sixth press shows the toast only";
  EXPECT_EQ(canvas().toast->textMessage->text(), std::string(Texts::freeDiamondNoneLeft));

  nextDay();
  // The old button is destroyed and a frame run before a new one is built, so the texts below come
  // from a button started on the new day. b must not be used after this.
  engine::destroy(b.object());
  step();
  GetFreeDiamondMeta& tomorrow = button();
  EXPECT_EQ(viewsLeft(), 5);
  EXPECT_EQ(countText(tomorrow), "5/5");
  EXPECT_TRUE(tomorrow.groupCount->activeSelf());
}

TEST_F(FreeDiamondTest, NoAdReadyOrAnAdClosedEarlyGivesAndUsesNothing) {
  GetFreeDiamondMeta& b = button();
  const int d0 = diamonds();
  sim->setFill(false);
  b.onClick();
  letAdAnswer();
  queueAd(native::AdOutcome::close);
  b.onClick();
  letAdAnswer();
  // Checked once after both cases, against the balance from before them, so a payment or a used
  // view in either would show.
  EXPECT_EQ(diamonds(), d0);
  EXPECT_EQ(viewsLeft(), 5);
  EXPECT_EQ(countText(b), "5/5");
}

}  // namespace
}  // namespace game::testing
