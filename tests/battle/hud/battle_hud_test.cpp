// The battle screen's display on a started battle: counters and the level bar, the speed button,
// the crystal tap, flags, the hurt flash and home arrow, drop flights, floating numbers, the
// reward effects, the loading label and the pause and toast popups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleSession.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/DamageNumberDirector.h"
#include "battle/hud/IngameCounters.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/hud/MetaFightHurt.h"
#include "battle/hud/MetaFlagBuff.h"
#include "battle/hud/MetaGameSpeed.h"
#include "battle/hud/MetaShowVfxReward.h"
#include "battle/hud/PopupGamePaused.h"
#include "battle/hud/Texts.h"
#include "battle/hud/UiTextLoading.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/TraceCapture.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "data/config/FlagAsset.h"
#include "engine/platform/Screen.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/ItemText.h"
#include "ui/ResourceCounters.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
using game::testing::TraceCapture;
using engine::Vector3;

// Fixture with a started battle and its display for each test. A test raises an event or calls a
// widget directly, steps simulated time with step, stepFrames or stepSeconds, then reads the
// widget's state. Checks made before a step prove that the change came at once; checks after a
// step cover what runs on frames or timers.
class BattleHudTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    registerBattleHud();
    engine::Ref<engine::SceneObject> cam = engine::SceneObject::create("Main Camera");
    cam->setTag("MainCamera");
    // The camera stands at z -10 and sees the origin, so a point at z -20 lies behind it. The home
    // arrow test relies on both facts.
    cam->transform().setPosition({0, 0, -10});
    camera = &cam->addComponent<engine::Camera>();
    camera->setOrthographicSize(12);
    CanvasGlobal::instance();
    screen = &engine::ui::canvas("BattleScreen");
    hero = &makeHero({0, 0, 0});
    hud = std::make_unique<BattleHud>(buildBattleHud(*screen));
    controller = &startBattle();
    // The extra 0.1 s puts the battle clock past its start. Without this step the first second of
    // a test would not count on that clock, and the flag test's 5 s would empty less than half the
    // fill.
    stepSeconds(1.1f);  // the battle clock runs from 1 s after the start
  }
  // The display is released before the base fixture tears down the battle, the reverse of the
  // order in SetUp.
  void TearDown() override {
    hud.reset();
    BattleFixture::TearDown();
  }
  static float battleTime() { return BattleSession::timeGetter()(); }

  // The raw pointers refer to objects made in SetUp and own nothing. The display itself is owned
  // here, through hud.
  engine::Camera* camera = nullptr;
  engine::RectTransform* screen = nullptr;
  game::testing::FakeHero* hero = nullptr;
  std::unique_ptr<BattleHud> hud;
  BattleController* controller = nullptr;
};

// An empty reference gives an empty string, so a missing label fails as a text mismatch instead of
// crashing the test.
std::string textOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string(); }

// The ledger calls with true raise the event that redraws the labels, and no frame is stepped in
// the whole test. A counter that waited for the next frame would fail on the first row.
TEST_F(BattleHudTest, CountersRedrawOnEachLedgerEventAndTheBarShowsTheLevelFraction) {
  // Several changes in one frame: each event redraws at once, none waits for a poll.
  struct Change {
    int gold;
    float logs;
  };
  for (const Change& c : {Change{5, 3}, Change{7, 2.5f}, Change{0, -1}}) {
    // The last row has no gold, so it changes the logs alone and the gold label must keep matching
    // the ledger.
    if (c.gold) player->updateGold(BigNumber(c.gold), true);
    player->updateLog(c.logs, true);
    EXPECT_EQ(textOf(hud->gold.textValue), player->currencyGold.toString());
    EXPECT_EQ(textOf(hud->log.textValue), std::to_string(player->currencyLogRounded));
  }
  // The rows add 3 + 2.5 - 1 = 4.5 logs, while the label shows the rounded whole count, 5.
  EXPECT_EQ(player->currencyLogRounded, 5);
  player->updateLog(1, false);
  EXPECT_EQ(textOf(hud->log.textValue), "5") << "no event, no redraw";

  struct Level {
    float level;
    int whole;
    float bar;  // a whole level shows an empty bar and that level
  };
  // The bar shows the part of the level after the point: 3.25 gives level 3 and a quarter of the
  // bar. The event is sent without values, so the bar has to read both fields from the player. The
  // last row drops from 4 to 1.5, so a lower level must redraw as well.
  for (const Level& l : {Level{3.25f, 3, 0.25f}, Level{4.f, 4, 0.f}, Level{1.5f, 1, 0.5f}}) {
    player->level = l.level;
    player->levelRounded = l.whole;
    EventBus::triggerEvent(IngameExpUpdatedEvent{});
    EXPECT_NEAR(hud->expBar.bar->value(), l.bar, 1e-5f) << l.level;
    EXPECT_EQ(textOf(hud->expBar.textLevel), std::string(Texts::hudLevelPrefix) + std::to_string(l.whole));
  }
}

// The button is no plain switch between two speeds: from 0 or 0.5 it goes to 1, and 1 is the one
// factor here that leads to 2.
TEST_F(BattleHudTest, TheSpeedButtonSetsTwoFromOneAndOneFromAnyOtherFactor) {
  TraceCapture trace("hud_speed");
  ItemNodeText& node = *hud->speed.nodeSpeed;
  struct Row {
    float from, to;
  };
  for (const Row& r : {Row{1, 2}, Row{2, 1}, Row{0, 1}, Row{0.5f, 1}}) {
    BattleSession::setTimeScale(r.from);
    // The node is put back to positive before each tap, so the tap has to turn it off in each row.
    node.setPositive(true);
    hud->speed.onClick();
    EXPECT_EQ(BattleSession::timeScale(), r.to) << r.from;
    EXPECT_FALSE(node.isPositive()) << "the node toggles whatever the factor";
  }
  BattleSession::setTimeScale(1);
  node.setPositive(true);
  hud->speed.onClick();
  hud->speed.onClick();
  EXPECT_EQ(BattleSession::timeScale(), 1.f) << "two taps come back";
  EXPECT_TRUE(node.isPositive());
  const std::string text = trace.close();
  // Of the four taps in the loop, the one from factor 1 logs factor 2 with the node off. The first
  // tap of the pair after the loop does the same, and the second logs factor 1, which makes 2.
  EXPECT_EQ(TraceCapture::count(text, {"hud.speed", "\"factor\":2", "\"positive\":false"}), 2);
}

TEST_F(BattleHudTest, TappingTheCrystalCounterInBattleIsALoggedNoOp) {
  const int before = CanvasGlobal::instance()->transform().childCount();
  // The tap goes in through the injected input instead of a direct onClick call, so the counter
  // must also be reachable on the screen. The child count is taken before it, and the three frames
  // give a popup time to appear.
  ASSERT_TRUE(input().tap(hud->crystal.object()));
  stepFrames(3);
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "lobby pager"), 1);
  EXPECT_EQ(CanvasGlobal::instance()->transform().childCount(), before) << "nothing opens";
}

// Two flag assets that last 10 s each. The events and the items refer to them by address, so a
// test keeps this object alive for as long as it looks at the items.
struct Flags {
  FlagAsset attack;
  FlagAsset recovery;
  Flags() {
    attack.buffFlag.buffTarget = {BuffEntity::Hero, StatType::Atk};
    attack.duration = 10;
    recovery.buffFlag.buffTarget = {BuffEntity::Building, StatType::Recovery};
    recovery.duration = 10;
  }
};

// Follows one item through its life: slide in, drain, pause, restart, expiry, slide out. The steps
// build on each other, so a changed wait shifts the checks after it.
TEST_F(BattleHudTest, AFlagItemEmptiesOnTheBattleClockAndSlidesOutWhenItExpires) {
  TraceCapture trace("flag_items");
  Flags flags;
  EventBus::triggerEvent(FlagBuffEvent{&flags.attack});
  ASSERT_EQ(hud->flags.listItem.size(), 1u);
  // Held as a Ref because it turns false once the item is destroyed, which the end of the test
  // checks. A plain pointer would dangle there.
  engine::Ref<ILvFlagBuff> item = hud->flags.listItem[0];
  EXPECT_FLOAT_EQ(item->container->localPosition().x, ILvFlagBuff::slideDistance) << "slides in from the right";
  // 5 s of the 10 s duration leave 1 - 5 / 10 = 0.5 of the fill. The tolerance of 0.02 allows for
  // 0.2 s.
  stepSeconds(5);
  EXPECT_NEAR(item->fill->fillAmount(), 0.5f, 0.02f) << "half the time, half the fill";
  EXPECT_NEAR(item->container->localPosition().x, 0, 1e-3f);

  controller->pause(PauseHolder::Settings);
  const float frozen = item->fill->fillAmount();
  // 5 s were used before the pause, so 8 more would pass the 10 s limit. If the item ran on a
  // clock that ignores the pause, it would have expired here.
  stepSeconds(8);
  EXPECT_FLOAT_EQ(item->fill->fillAmount(), frozen) << "frozen through a pause";
  EXPECT_EQ(item->flagAsset(), &flags.attack) << "no expiry while paused";
  controller->resume(PauseHolder::Settings);

  EventBus::triggerEvent(FlagBuffEvent{&flags.attack});
  // The restart reuses the item, and one frame is enough for its fill to be drawn again from the
  // new start time.
  step();
  EXPECT_EQ(hud->flags.listItem.size(), 1u) << "the same flag restarts its item";
  EXPECT_GT(item->fill->fillAmount(), 0.99f);
  EventBus::triggerEvent(FlagBuffEvent{&flags.recovery});
  EXPECT_EQ(hud->flags.listItem.size(), 1u) << "a Recovery flag shows nothing";

  // Counted from the restart, 10.1 s is just past the end. Expiry has two stages: the item drops
  // its flag and empties at once, but its object lives on until the slide out is over.
  stepSeconds(10.1f);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->flagAsset(), nullptr) << "expired";
  EXPECT_FLOAT_EQ(item->fill->fillAmount(), 0);
  stepSeconds(ILvFlagBuff::slideTime + 0.05f);
  EXPECT_FALSE(item) << "slid out and removed itself";
  EventBus::triggerEvent(FlagBuffEvent{&flags.attack});
  // The size of 2 shows that the list keeps the entry of the item that removed itself. Code that
  // walks listItem must therefore expect references that have gone empty.
  EXPECT_EQ(hud->flags.listItem.size(), 2u) << "taken again after expiry: a new item";
  const std::string text = trace.close();
  for (std::string_view state : {"shown", "restarted", "expired"})
    EXPECT_GE(TraceCapture::count(text, {"flag.item", "\"flag\":\"Atk\"", state}), 1) << state;
}

// The description grows from scale 0 to 1 within 0.15 s and hides after a wait that each tap
// begins again.
TEST_F(BattleHudTest, TheFlagDescriptionShowsForTwoSecondsAndASecondTapStartsOver) {
  Flags flags;
  EventBus::triggerEvent(FlagBuffEvent{&flags.attack});
  ILvFlagBuff& item = *hud->flags.listItem[0];
  ItemText& description = *item.description;
  EXPECT_FALSE(description.activeSelf());
  item.onClick();
  EXPECT_TRUE(description.activeSelf());
  EXPECT_FLOAT_EQ(description.transform().localScale().x, 0);
  stepSeconds(0.15f);
  EXPECT_FLOAT_EQ(description.transform().localScale().x, 1);
  stepSeconds(1.5f);
  // The second tap comes 1.65 s after the first. The next check is at 3.15 s, when the first tap's
  // wait would long be over, yet only 1.5 s after the second. Another 0.8 s makes 2.3 s and the
  // description is gone.
  item.onClick();
  stepSeconds(1.5f);
  EXPECT_TRUE(description.activeSelf()) << "the second tap restarted the wait";
  stepSeconds(0.8f);
  EXPECT_FALSE(description.activeSelf());
}

TEST_F(BattleHudTest, AHitDuringAFlashQueuesItsExtensionForWhenTheFlashEnds) {
  // The extension a hit queues, t seconds into a fresh 6-half-period flash.
  struct Row {
    // The time is divided by the 0.4 s half-period, rounded down, and an odd result goes up to the
    // next even number. At 2.3 s: 5.75, then 5, then 6. At 0.1 s: 0.25, then 0, so such an early
    // hit queues nothing. The count must be even because the marker goes up in one half-period and
    // down in the next.
    double t;
    int halfPeriods;
  };
  const double flashEnd = MetaFightHurt::flashHalfPeriods * static_cast<double>(MetaFightHurt::halfPeriod);
  for (const Row& r : {Row{1.0, 2}, Row{1.2, 4}, Row{0.1, 0}, Row{2.3, 6}})
    EXPECT_EQ(MetaFightHurt::extensionFor(r.t, flashEnd), r.halfPeriods) << r.t;

  MetaFightHurt& hurt = hud->hurt;
  engine::Image& marker = *hurt.hitMarker;
  hurt.alarm();
  EXPECT_TRUE(hurt.running());
  stepSeconds(0.4f);
  EXPECT_NEAR(marker.color().a, 1, 0.05f) << "up in one half-period";
  stepSeconds(0.5f);  // 0.9 s in: (0.9 / 0.4) = 2.25 -> 2
  hurt.alarm();
  EXPECT_EQ(hurt.pendingHalfPeriods(), 2);
  stepSeconds(0.4f);  // 1.3 s in: 3.25 -> 3, odd -> 4; the last hit's value stands
  hurt.alarm();
  EXPECT_EQ(hurt.pendingHalfPeriods(), 4);
  // The waits so far add up to 2.35 s, just short of the 6 x 0.4 = 2.4 s of the first flash. The
  // hits taken meanwhile did not restart it.
  stepSeconds(1.05f);  // 2.35 s: the first flash still runs
  EXPECT_TRUE(hurt.running());
  stepSeconds(0.1f);  // the first flash ended, the extension took over
  EXPECT_TRUE(hurt.running());
  // The queued count is used up as the extension starts, so the same hits cannot extend the flash
  // twice.
  EXPECT_EQ(hurt.pendingHalfPeriods(), 0);
  // The extension began at 2.4 s and lasts 1.6 s, so it ends at 4.0 s. This check is at 3.95 s and
  // the next at 4.15 s.
  stepSeconds(1.5f);
  EXPECT_TRUE(hurt.running()) << "4 half-periods: 1.6 s";
  stepSeconds(0.2f);
  EXPECT_FALSE(hurt.running());
  EXPECT_NEAR(marker.color().a, 0, 0.05f) << "an even count ends where it began";

  // A single hit flashes 3 times, 2.4 s in all, also while the battle is paused.
  controller->pause(PauseHolder::Settings);
  // This time the alarm comes over the event bus, which proves that the display listens for it,
  // and the flash must run although the battle clock stands still.
  EventBus::triggerEvent(HurtAlarmEvent{});
  stepSeconds(2.35f);
  EXPECT_TRUE(hurt.running());
  stepSeconds(0.1f);
  EXPECT_FALSE(hurt.running());
}

TEST_F(BattleHudTest, TheHomeArrowShowsAtTheNearestEdgeWhileTheHomeIsOutOfView) {
  auto& home = makeHome({0, 0, 0});
  engine::RectTransform& arrow = *hud->homeAlert.iconAlertHome;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  struct Row {
    Vector3 home;
    bool shown;
    float x, y;
  };
  // Positions count from the centre of the screen, and the arrow stays 50 inside the edge. On a
  // screen 1000 wide, a home far to the right puts it at 500 - 50 = 450. The first row has the
  // home in view and the arrow hidden. In the last row the home is behind the camera: the arrow
  // must show, but its place is not checked.
  for (const Row& r : {Row{{0, 0, 0}, false, 0, 0}, Row{{100, 0, 0}, true, w / 2 - 50, 0},
                       Row{{0, -100, 0}, true, 0, -h / 2 + 50}, Row{{0, 0, -20}, true, 0, 0}}) {
    home.transform().setPosition(r.home);
    // The home moves without any event, so the arrow has to find it by itself in the next frame.
    step();
    EXPECT_EQ(arrow.object().activeSelf(), r.shown) << r.home.x << "," << r.home.y << "," << r.home.z;
    if (r.shown && r.home.z >= 0) {
      EXPECT_NEAR(arrow.anchoredPosition().x, r.x, 0.5f);
      EXPECT_NEAR(arrow.anchoredPosition().y, r.y, 0.5f);
    }
  }
}

/// The item a pooler handed out last (its newest child).
engine::Ref<ItemCurveTransition> newestItem(ObjectPooler& pooler) {
  engine::Transform& t = pooler.transform();
  // The walk starts at the last child and passes over children that are switched off or carry no
  // curve item.
  for (int i = t.childCount() - 1; i >= 0; --i)
    if (auto* item = t.child(i).object().getComponent<ItemCurveTransition>(); item && item->object().activeSelf())
      return engine::Ref<ItemCurveTransition>(*item);
  // With no active item the result is an empty Ref, which the callers catch with ASSERT_TRUE.
  return {};
}

TEST_F(BattleHudTest, GoldLandsOnItsCounterWhileTheCameraMoves) {
  TraceCapture trace("drops");
  MetaDroppingRes& drops = hud->drops;
  bool landed = false;
  Vector3 landedAt, counterAt;
  engine::Ref<ItemCurveTransition> item;
  // The callback captures item by reference, and item is filled in only after dropGold returns.
  // The check for an empty Ref keeps a landing inside that call from reading through it. The
  // counter's world point is taken in the callback because it moves with the camera, so a later
  // reading could differ.
  drops.dropGold({5, 5, 0}, [&] {
    landed = true;
    landedAt = item ? item->transform().position() : Vector3{};
    counterAt = MetaDroppingRes::iconWorldPoint(*hud->gold.iconPoint);
  });
  item = newestItem(*drops.poolerGold);
  ASSERT_TRUE(item);
  // The loop ends at the landing or after 60 frames, so a drop that never lands fails the test
  // instead of hanging it. The camera must pass x = 1 at 0.1 per frame, which takes about ten
  // frames of flight.
  for (int frame = 0; frame < 60 && !landed; ++frame) {
    camera->transform().translate({0.1f, 0.05f, 0});
    step();
  }
  ASSERT_TRUE(landed);
  EXPECT_GT(camera->transform().position().x, 1) << "the camera moved during the flight";
  EXPECT_NEAR(landedAt.x, counterAt.x, 1e-3f);
  EXPECT_NEAR(landedAt.y, counterAt.y, 1e-3f);
  EXPECT_EQ(TraceCapture::count(trace.close(), {"drop.land", "\"drop\":\"Gold\""}), 1);
}

TEST_F(BattleHudTest, ExperienceFollowsARunningHeroIntoIt) {
  MetaDroppingRes& drops = hud->drops;
  bool landed = false;
  Vector3 landedAt;
  engine::Ref<ItemCurveTransition> item;
  drops.dropExp({0, 6, 0}, [&] {
    landed = true;
    landedAt = item ? item->transform().position() : Vector3{};
  });
  item = newestItem(*drops.poolerExp);
  ASSERT_TRUE(item);
  for (int frame = 0; frame < 60 && !landed; ++frame) {
    // The hero moves before the frame is stepped, so the item has to aim at his present place. A
    // target fixed at the drop would miss by more than 2 units.
    hero->transform().translate({0.2f, 0, 0});
    step();
  }
  ASSERT_TRUE(landed);
  // The loop stops in the landing frame, so the hero has not moved since. The item aims at his
  // centre point, or at his own position if he has none.
  const engine::Transform* centre = hero->centerPoint();
  const Vector3 target = centre ? centre->position() : hero->transform().position();
  EXPECT_GT(target.x, 2) << "the hero ran";
  EXPECT_NEAR(landedAt.x, target.x, 1e-3f);
  EXPECT_NEAR(landedAt.y, target.y, 1e-3f);
}

TEST_F(BattleHudTest, EachFloatTextKindSpawnsOneNumberOfItsLook) {
  DamageNumberDirector& numbers = hud->numbers;
  struct Row {
    FloatTextType type;
    const engine::FloatingNumberStyle* style;
  };
  // The value 9 has no style, so its event must spawn nothing. The styles are compared by address:
  // another style with equal settings would not pass.
  for (const Row& r : {Row{FloatTextType::NormalDamage, &numbers.normalDamage}, Row{FloatTextType::CritDamage, &numbers.critDamage},
                       Row{FloatTextType::Heal, &numbers.hpHero}, Row{FloatTextType::Gold, &numbers.goldInGame},
                       Row{static_cast<FloatTextType>(9), nullptr}}) {
    EXPECT_EQ(numbers.styleFor(r.type), r.style);
    // No time passes between the rows, so earlier numbers are still active and the count is taken
    // afresh for each row.
    const int before = numbers.display()->activeCount();
    ShowingFloatTextEvent::trigger(r.type, {1, 2, 0}, "12");
    EXPECT_EQ(numbers.display()->activeCount(), before + (r.style ? 1 : 0));
  }
}

TEST_F(BattleHudTest, RewardEffectsFollowTheirTimelines) {
  MetaShowVfxReward& rewards = hud->rewards;
  for (RewardVfxType type : {RewardVfxType::HeroCard, RewardVfxType::MagicCard, RewardVfxType::BonusCard})
    EXPECT_EQ(rewards.effectFor(type), rewards.bonusCard.get());

  // The standard motion: pop 0.5 s, wait 0.5 s, fly 0.6 s with a hop of 400 and a shrink to 0.3.
  VfxReward& diamond = *rewards.vfxDiamond;
  bool called = false;
  const Vector3 from{100, 200, 0}, to{600, 1500, 0};
  rewards.showReward(RewardVfxType::Diamond, 50, from, to, [&] { called = true; });
  EXPECT_TRUE(diamond.object().activeSelf());
  EXPECT_FLOAT_EQ(diamond.transform().localScale().x, 0);
  stepSeconds(0.9f);
  EXPECT_FLOAT_EQ(diamond.transform().localScale().x, 1);
  EXPECT_NEAR(diamond.move->position().x, from.x, 1e-3f) << "still waiting";
  stepSeconds(0.4f);  // 0.3 s into the flight: the hop's top
  // Two transforms share the flight: move carries the effect along the line while jump lifts it in
  // local space. The tolerance of 5 in 400 allows for a frame that falls beside the exact top.
  EXPECT_NEAR(diamond.jump->localPosition().y, VfxReward::jumpHeight, 5);
  // The clock now stands at 1.55 s, just before the end at 1.6 s, and the next wait takes it to
  // 1.65 s.
  stepSeconds(0.25f);
  EXPECT_FALSE(called);
  stepSeconds(0.1f);
  EXPECT_TRUE(called) << "1.6 s in all";
  EXPECT_FALSE(diamond.object().activeSelf()) << "hidden before the callback";
  EXPECT_NEAR(diamond.move->position().x, to.x, 1e-3f);
  EXPECT_NEAR(diamond.move->localScale().x, VfxReward::endScale, 1e-4f);

  // The coin only rises by 150 after 0.2 s, ignores the positions and never calls back.
  VfxCoin& coin = static_cast<VfxCoin&>(*rewards.vfxCoin);
  bool coinCalled = false;
  rewards.showReward(RewardVfxType::Coin, 120, from, to, [&] { coinCalled = true; });
  EXPECT_EQ(coin.textCoinValue->text(), std::string(Texts::hudCoinPrefix) + "120");
  stepSeconds(1.3f);
  EXPECT_NEAR(coin.move->localPosition().y, VfxCoin::rise, 1e-3f);
  // The rise is over by now. The further 2 s would reveal a late callback or a late hide.
  stepSeconds(2);
  EXPECT_FALSE(coinCalled);
  EXPECT_TRUE(coin.object().activeSelf()) << "a coin effect stays shown";
}

TEST_F(BattleHudTest, TheLoadingLabelCyclesItsDots) {
  engine::Text& text = engine::ui::text(*screen, "Loading", "", 40);
  text.object().addComponent<UiTextLoading>();
  step();
  const std::string base(Texts::hudLoadingBase);
  EXPECT_EQ(text.text(), base) << "set in the first frame, no dots";
  struct Row {
    float after;  // seconds since the previous row
    int dots;
  };
  // The dots change every 0.3 s and go 0, 1, 2, 3 and back to 0. The first wait is 0.31 s so that
  // the checks fall just after a change and not on it, where rounding could decide the result.
  for (const Row& r : {Row{0.31f, 1}, Row{0.3f, 2}, Row{0.3f, 3}, Row{0.3f, 0}, Row{0.3f, 1}}) {
    stepSeconds(r.after);
    EXPECT_EQ(text.text(), base + std::string(static_cast<std::size_t>(r.dots), '.')) << r.dots;
  }
}

TEST_F(BattleHudTest, ThePausePopupPausesNothingAndItsBackKeyResumesTheSettingsHold) {
  ASSERT_TRUE(input().tap(*engine::findObject("BattleScreen/Hud/Buttons/Pause")));
  stepFrames(3);
  ASSERT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupGamePaused>());
  EXPECT_FALSE(controller->isPaused()) << "opening it pauses nothing";
  // The two holds are set by hand because the popup sets none. The second one shows that the back
  // key releases the Settings hold and leaves the battle paused by the other.
  controller->pause(PauseHolder::Settings);
  controller->pause(PauseHolder::Quiz);
  // Takes the first entry of the cache, which works while the pause popup is the one popup this
  // test has opened. With another popup in first place the component would be missing and the next
  // check would stop the test.
  auto* popup = CanvasGlobal::instance()->GOCache().begin()->second->getComponent<PopupGamePaused>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->onBackPress());
  EXPECT_FALSE(controller->isPausedBy(PauseHolder::Settings));
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Quiz)) << "only its own holder";
  // The popup counts as shown until its closing animation is over. The wait gives up at its limit,
  // so the state is checked once more after it.
  stepUntil([] { return !CanvasGlobal::instance()->isAlreadyShown<PopupGamePaused>(); }, 30);
  EXPECT_FALSE(CanvasGlobal::instance()->isAlreadyShown<PopupGamePaused>());

  // The toast: its text, and a back key that leaves it open. The boss event raises it.
  EventBus::triggerEvent(OnBossSpawnedEvent{});
  ASSERT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupIngameToast>());
  // Asking for the toast again is a way to get hold of the one already open, and its text must
  // still be the boss line.
  auto toast = CanvasGlobal::instance()->showPopup<PopupIngameToast>();
  EXPECT_EQ(toast->textContent->text(), Texts::hudBossToast);
  EXPECT_FALSE(toast->onBackPress());
  stepFrames(20);
  EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupIngameToast>());
}

}  // namespace
