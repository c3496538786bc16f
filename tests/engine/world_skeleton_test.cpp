/*
 * Plays the hero skeleton's animations in fixed time steps and compares the callbacks with exact
 * expected lists. The fixture subscribes to the animation state's start, event, complete and end
 * signals and writes each one as a line that begins with the frame number. Tests set or queue
 * animations, step the engine and compare those lines, so order, frame and count are all checked
 * together. Table tests rebuild the engine for each row, which restarts the frame numbers. The
 * later tests cover skins, bounds, rejected data, the UI component and skeletons that are
 * destroyed or switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SkeletonGraphic.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Replaces everything after the last slash of this source's path: "a/b.cpp" with "x" gives
// "a/data/x".
std::string dataPath(const char* name) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/data/" + name;
}

class SkeletonTest : public engine::testing::Fixture {
 protected:
  // The base SetUp has to come first, because creating objects and reading the frame count both
  // need a running engine.
  void SetUp() override {
    Fixture::SetUp();
    data = SkeletonData::fromFile(dataPath("hero.skel.json"));
    ASSERT_TRUE(data);
    SceneObject& o = *SceneObject::create("Hero");
    anim = &o.addComponent<SkeletonAnimation>();
    anim->setSkeletonData(data);
    AnimationState& s = anim->state();
    // The frame count is read when a signal fires, not when the handler is added. The handlers
    // copy this lambda because it is a local that is gone once SetUp returns. Event lines carry
    // just the event's name, so "3 hit" is the event hit on frame 3.
    auto f = [this] { return std::to_string(engine().frameCount()) + " "; };
    s.onStart().add([this, f](TrackHandle h) { lines.push_back(f() + "start " + h->animation()); });
    s.onEvent().add([this, f](TrackHandle, const SkeletonEvent& e) { lines.push_back(f() + e.name); });
    s.onComplete().add([this, f](TrackHandle h) { lines.push_back(f() + "complete " + h->animation()); });
    s.onEnd().add([this, f](TrackHandle h) { lines.push_back(f() + "end " + h->animation()); });
  }
  /// A new engine and skeleton for the next case of a table.
  void fresh() {
    // The lines are cleared after TearDown so that nothing logged while the old engine goes away
    // leaks into the next case. SetUp does not clear them itself.
    TearDown();
    lines.clear();
    SetUp();
  }
  std::shared_ptr<SkeletonData> data;
  // Not owned: it points at the component on the Hero object, and SetUp sets it again for each new
  // engine.
  SkeletonAnimation* anim = nullptr;
  Lines lines;
};

TEST_F(SkeletonTest, EventAndCompleteTimingTable) {
  struct Case {
    const char* name;
    bool loop;
    float stateScale, entryScale;
    int frames;
    Lines expected;
  };
  // A step is 0.125 s and attack completes on frame 4, after 0.5 s. At half speed an entry gains
  // 0.0625 s a frame and needs 8 frames. With a state scale of 10, one step covers 1.25 s: two
  // full passes and 0.25 s of a third, which reaches swing but not hit. With a scale of zero,
  // start and the event at time zero still fire. The first row runs two frames past completion to
  // show that nothing repeats.
  const Case cases[] = {
      {"once", false, 1, 1, 6, {"1 start attack", "1 begin", "1 swing", "3 hit", "4 complete attack"}},
      {"loop", true, 1, 1, 5,
       {"1 start attack", "1 begin", "1 swing", "3 hit", "4 complete attack", "4 begin", "5 swing"}},
      {"entry at half speed", false, 1, 0.5f, 8,
       {"1 start attack", "1 begin", "2 swing", "5 hit", "8 complete attack"}},
      {"one large step spans passes", true, 10, 1, 1,
       {"1 start attack", "1 begin", "1 swing", "1 hit", "1 complete attack", "1 begin", "1 swing", "1 hit",
        "1 complete attack", "1 begin", "1 swing"}},
      {"state scale zero", false, 0, 1, 3, {"1 start attack", "1 begin"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fresh();
    anim->state().setTimeScale(k.stateScale);
    anim->setAnimation(0, "attack", k.loop)->setTimeScale(k.entryScale);
    // 0.125 is exact in binary, so the summed steps land on the pass boundary without rounding
    // error.
    stepFrames(k.frames, 0.125f);
    EXPECT_EQ(lines, k.expected);
  }
}

TEST_F(SkeletonTest, ReplacedEntryNeverCompletesAndHandlerChangesWaitForNextFrame) {
  TrackHandle attack = anim->setAnimation(0, "attack", false);
  int completes = 0;
  // This handler sits on the one entry, unlike the fixture's handlers, which hear every entry of
  // the state.
  attack->onComplete().add([&](TrackHandle) { ++completes; });
  stepFrames(2, 0.125f);
  anim->setAnimation(0, "idle", true);
  EXPECT_FALSE(attack);  // the replaced entry is dropped
  stepFrames(10, 0.125f);
  EXPECT_EQ(completes, 0);
  // The end of attack is logged during the setAnimation call, while the frame count is still 2,
  // but idle starts with the next step. Idle then completes on frame 10, its eighth step, after 1
  // s.
  EXPECT_EQ(lines, Lines({"1 start attack", "1 begin", "1 swing", "2 end attack", "3 start idle", "10 complete idle"}));

  // A complete handler that starts another animation: it advances from the next frame.
  lines.clear();
  TrackHandle die = anim->setAnimation(0, "die", false);
  die->onComplete().add([&](TrackHandle) { anim->setAnimation(0, "attack", false); });
  stepFrames(18, 0.125f);
  // Die runs from frame 13 to 28, which is 16 steps or 2 s. Its handler replaces it at once, so
  // its end falls on frame 28 too, while attack waits for frame 29.
  EXPECT_EQ(lines, Lines({"12 end idle", "13 start die", "28 fall", "28 complete die", "28 end die",
                          "29 start attack", "29 begin", "29 swing"}));
}

TEST_F(SkeletonTest, QueueTiming) {
  struct Case {
    const char* name;
    float delay;
    Lines expected;
  };
  // A delay of 0 waits for the pass to complete. A positive delay counts from the start of attack:
  // 0.25 s is frame 2, so hit never fires. A negative one counts back from the end: 0.5 - 0.125 =
  // 0.375 s is frame 3, where hit still fires before the switch. In the last two rows attack ends
  // without completing. The queued idle starts in the same frame that attack ends.
  const Case cases[] = {
      {"after the pass", 0, {"1 start attack", "1 begin", "1 swing", "3 hit", "4 complete attack", "4 end attack", "4 start idle"}},
      {"from the start", 0.25f, {"1 start attack", "1 begin", "1 swing", "2 end attack", "2 start idle"}},
      {"before the end", -0.125f, {"1 start attack", "1 begin", "1 swing", "3 hit", "3 end attack", "3 start idle"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fresh();
    anim->setAnimation(0, "attack", false);
    TrackHandle idle = anim->addAnimation(0, "idle", true, k.delay);
    ASSERT_TRUE(idle);
    stepFrames(4, 0.125f);
    EXPECT_EQ(lines, k.expected);
    // The handle given out while idle was still queued stays valid once idle becomes the current
    // entry.
    EXPECT_EQ(anim->state().current(0), idle);
  }
  fresh();
  // Queued on an empty track: waits its delay, then starts.
  anim->addAnimation(1, "idle", false, 0.25f);
  stepFrames(2, 0.125f);
  EXPECT_EQ(lines, Lines({"2 start idle"}));
}

TEST_F(SkeletonTest, UnknownNameAndStandInThatCompletes) {
  TrackHandle idle = anim->setAnimation(0, "idle", true);
  // Remembered so that both failed calls below can be shown to log nothing and to leave idle
  // playing.
  std::size_t before = log().lines().size();
  EXPECT_FALSE(anim->setAnimation(0, "nope", false));
  EXPECT_FALSE(anim->addAnimation(0, "nope", false, 0));
  EXPECT_EQ(anim->state().current(0), idle);
  EXPECT_EQ(log().lines().size(), before);

  TrackHandle standIn = anim->state().setAnimationOrComplete(0, "nope", false);
  ASSERT_TRUE(standIn);
  EXPECT_TRUE(standIn->isStandIn());
  EXPECT_EQ(log().lines().back().level, LogLevel::Warning);
  bool done = false;
  standIn->onComplete().add([&](TrackHandle) { done = true; });
  step(0.125f);
  EXPECT_TRUE(done);
  // Idle was replaced before the first step, so it reports an end on frame 0 without ever having
  // started. The unknown name then starts and completes within one step, so code waiting for its
  // completion is not left hanging.
  EXPECT_EQ(lines, Lines({"0 end idle", "1 start nope", "1 complete nope"}));
}

TEST_F(SkeletonTest, SkinsAttachmentsBoundsAndBadData) {
  Skeleton& sk = anim->skeleton();
  EXPECT_EQ(sk.attachment("body")->image, "hero/body.png");
  EXPECT_TRUE(sk.setSkin("gold"));
  EXPECT_EQ(sk.attachment("body")->image, "hero/body_gold.png");
  // A failed skin change leaves the previous skin in place.
  EXPECT_FALSE(sk.setSkin("silver"));
  EXPECT_EQ(sk.skin(), "gold");
  EXPECT_TRUE(sk.setAttachmentVisible("weapon", false));
  EXPECT_EQ(sk.attachment("weapon"), nullptr);
  EXPECT_FALSE(sk.setAttachmentVisible("tail", false));
  sk.setSlotsToSetupPose();
  EXPECT_EQ(sk.attachment("weapon")->image, "hero/sword.png");

  anim->transform().setPosition({2, 0, 0});
  anim->transform().setLocalScale({-1, 1, 1});  // flipped
  // The flip swaps left and right, yet min must stay below max. Local edges at -0.5 and 0.5 become
  // 2 + 0.5 = 2.5 and 2 - 0.5 = 1.5.
  Bounds b = anim->bounds();
  EXPECT_FLOAT_EQ(b.min().x, 1.5f);
  EXPECT_FLOAT_EQ(b.max().x, 2.5f);
  EXPECT_FLOAT_EQ(b.max().y, 2.f);

  EXPECT_FALSE(SkeletonData::fromJson("{ not json", "broken"));
  EXPECT_FALSE(SkeletonData::fromJson(R"({"animations": {"walk": {}}})", "noDuration"));
  EXPECT_EQ(log().expect(LogLevel::Error, "SkeletonData"), 2);
}

TEST_F(SkeletonTest, GraphicSharesTimingAndPendingSkeletonGetsNoEvents) {
  SceneObject& ui = *SceneObject::createUi("Portrait");
  auto& g = ui.addComponent<SkeletonGraphic>();
  g.setSkeletonData(data);
  int uiEvents = 0;
  g.state().onEvent().add([&](TrackHandle, const SkeletonEvent&) { ++uiEvents; });
  g.setAnimation(0, "attack", false);
  anim->setAnimation(0, "attack", false);
  stepFrames(3, 0.125f);
  // Begin, swing and hit have fired by frame 3, as they do for the world component.
  EXPECT_EQ(uiEvents, 3);
  // The object is only marked here. Attack would complete on the next step, so an empty list shows
  // that a marked skeleton is no longer advanced.
  destroy(anim->object());
  lines.clear();
  step(0.125f);
  EXPECT_EQ(lines, Lines{});
}

TEST_F(SkeletonTest, ASkeletonSwitchedOffEarlierInThePassDoesNotAdvance) {
  SceneObject& second = *SceneObject::create("Second");
  auto& other = second.addComponent<SkeletonAnimation>();
  other.setSkeletonData(data);
  int otherEvents = 0;
  other.state().onEvent().add([&](TrackHandle, const SkeletonEvent&) { ++otherEvents; });
  // The first skeleton's first mark switches the second off in the same animation pass.
  anim->state().onEvent().add([&](TrackHandle, const SkeletonEvent& e) {
    if (e.name == "begin") second.setActive(false);
  });
  anim->setAnimation(0, "attack", false);
  other.setAnimation(0, "attack", false);
  stepFrames(3, 0.125f);
  // This relies on the Hero skeleton, created first, being advanced first. Its begin event then
  // switches the second one off before that one's turn in frame 1.
  EXPECT_EQ(otherEvents, 0);
  second.setActive(true);
  stepFrames(1, 0.125f);
  // Begin and swing both arrive in this one step, so the entry's time stood still while the object
  // was off.
  EXPECT_EQ(otherEvents, 2) << "back on, it advances again";
}

}  // namespace
