// The animation players of the unit models: facing, the plays and their completion rules, the
// hit flash, and the decoration players.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/BattleSession.h"
#include "battle/units/AnimationDice.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/ItemModel.h"
#include "battle/units/SkeletonAutoPlayer.h"
#include "battle/units/SkeletonTimeScaler.h"
#include "battle/units/Texts.h"
#include "battle/units/TileEventAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Animator.h"
#include "engine/world/Material.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"

namespace {

using namespace game;
using engine::Ref;
using engine::SceneObject;

// The test's own model: what a unit's .skel.json would hold.
constexpr const char* modelSkeleton = R"({
  "slots": [{"name": "body", "attachment": "body", "attachments": {"body": {"width": 1, "height": 2}}}],
  "animations": {"idle": {"duration": 1}, "walk": {"duration": 0.5}, "attack": {"duration": 0.5},
                 "die": {"duration": 0.75}}})";

// The skeleton member is what playing() reads. makeModel sets it, and the tests that build their
// own object must set it themselves before they ask what is playing.
class AnimationPlayers : public engine::testing::Fixture {
 protected:
  /// A model: its root is the flip transform, the skeleton and the player on a child.
  CharacterSkeletonPlayer& makeModel(FaceDirection art = FaceDirection::Right) {
    Ref<SceneObject> root = SceneObject::create("Model");
    // The scale of 2 makes the facing visible: x must change to plus or minus 1 while y stays at 2
    // and z at 1.
    root->transform().setLocalScale({2, 2, 1});
    Ref<SceneObject> body = SceneObject::create("Body", &root->transform());
    // The body stays inactive while its components are added and wired, so that when it is enabled
    // they find the skeleton, the animation records and the flip transform already set.
    body->setActive(false);
    skeleton = &body->addComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonData(engine::SkeletonData::fromJson(modelSkeleton, "unit"));
    auto& player = body->addComponent<CharacterSkeletonPlayer>();
    player.initFaceDirection = art;
    player.skeletonAnimation = Ref<engine::SkeletonAnimation>(*skeleton);
    player.mesh = Ref<engine::Renderer>(*skeleton);
    player.animIdle = {"idle", 1};
    player.animMove = {"walk", 1};
    player.animAttack = {"attack", 1};
    player.animDie = {"die", 1};
    player.setFlipXTransform(root->transform());
    body->setActive(true);
    return player;
  }
  std::string playing() const {
    // The current entry of track 0 can be empty when nothing has been played; that reads as an
    // empty name instead of a dereference.
    engine::TrackHandle entry = skeleton->state().current(0);
    return entry ? entry->animation() : "";
  }
  engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(AnimationPlayers, FacingWritesPlusOrMinusOneAndKeepsTheOtherAxes) {
  using F = FaceDirection;
  struct Row {
    F art;        // the way the art looks at x scale +1
    F faceTo;
    float x;
  };
  const Row rows[] = {
      {F::Left, F::Left, 1},       // the art's own side
      {F::Left, F::Right, -1},
      {F::Left, F::Neutral, -1},   // Neutral is wanted as Right
      {F::Right, F::Left, -1},
      {F::Right, F::Right, 1},
      {F::Right, F::Neutral, 1},
      {F::Neutral, F::Left, -1},   // art facing Neutral matches no wanted side: always mirrored
      {F::Neutral, F::Right, -1},
      {F::Neutral, F::Neutral, -1},
  };
  // Each row builds a fresh model, so neither the scale nor the facing of an earlier row can carry
  // over.
  for (const Row& r : rows) {
    CharacterSkeletonPlayer& player = makeModel(r.art);
    engine::Transform& flip = player.flipXTransform();
    player.faceTo(r.faceTo);
    EXPECT_EQ(flip.localScale(), (engine::Vector3{r.x, 2, 1}))
        << engine::enumName(r.art) << " faceTo " << engine::enumName(r.faceTo);
    // Spawning turns the model back to the side its art looks at: Left art faced Right stands at
    // -1 and returns to 1. Neutral art has no such side and stays mirrored at -1.
    player.onSpawned();
    EXPECT_EQ(flip.localScale().x, r.art == F::Neutral ? -1 : 1) << "spawned " << engine::enumName(r.art);
    EXPECT_TRUE(player.isIdling());
    // The flip transform belongs to the root, so destroying its object takes the body and the
    // skeleton with it.
    engine::destroyImmediate(flip.object());
  }
}

TEST_F(AnimationPlayers, PlaysCompleteAsTheUnitsRelyOn) {
  CharacterSkeletonPlayer& player = makeModel();
  int actions = 0;
  const auto count = [&] { ++actions; };

  // An attack without an action goes back to the idle by itself.
  player.playAnimAttack({});
  EXPECT_FALSE(player.isIdling());
  EXPECT_EQ(player.currentSkeletonAnimation(), &player.animAttack);
  stepFrames(30);  // 0.5 s
  EXPECT_EQ(playing(), "idle");
  EXPECT_TRUE(player.isIdling());

  // With an action, what comes next is the action's to decide.
  player.playAnimAttack(count);
  // 60 frames are 1 s, twice the length of the attack. The count of 1 shows that the held entry
  // does not complete again, and nothing puts the idle back when an action was given.
  stepFrames(60);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(playing(), "attack");
  EXPECT_FALSE(player.isIdling());

  // A replaced entry never completes: its action never runs.
  player.playAnimAttack(count);
  // 10 frames are about 0.17 s of the 0.5 s attack, so the move replaces it before it can
  // complete. The 60 frames that follow run well past the moment it would have ended.
  stepFrames(10);
  player.playAnimMove();
  stepFrames(60);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(playing(), "walk") << "the move loops";

  // A death runs its action once and holds its last pose.
  player.playAnimDie(count);
  // 120 frames are 2 s against a death of 0.75 s, so the track time of exactly 0.75 shows that the
  // entry stops at its end and stays on the track.
  stepFrames(120);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(playing(), "die");
  EXPECT_EQ(skeleton->state().current(0)->trackTime(), 0.75f);
}

TEST_F(AnimationPlayers, AnAnimationTheSkeletonLacksIsReportedAndCompletesAtOnce) {
  CharacterSkeletonPlayer& player = makeModel();
  // A valid idle goes on the track first, so there is something to compare with after the failed
  // death.
  player.playAnimIdle();
  player.animDie = {"explode", 1};
  int actions = 0;
  // No frame is stepped before the count is checked: the action runs inside this call, so a caller
  // waiting on the death is not left hanging by a missing animation.
  player.playAnimDie([&] { ++actions; });
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "Character animation: 'explode' is not an animation of skeleton 'Body'"), 1);
  EXPECT_EQ(playing(), "idle") << "nothing changed on the track";

  // A missing attack falls back to the idle; a missing idle (it loops) does not try itself again.
  player.animAttack = {"swing", 1};
  player.animIdle = {"rest", 1};
  player.playAnimAttack({});
  // The player counts as idling even though 'rest' could not be played either; the state follows
  // the request, not the track.
  EXPECT_TRUE(player.isIdling());
  // The extra frames give a repeated attempt time to log again. The count of 1 for 'rest' then
  // proves that the looping idle was tried once only.
  stepFrames(5);
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "'swing'"), 1);
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "'rest'"), 1);
}

// Two factors multiply: the speed of the whole skeleton state and that of the single entry. The
// checks read them apart, so the entry must hold 0.25 and not the product 0.5.
TEST_F(AnimationPlayers, AnEntryRunsAtTheSkeletonsSpeedTimesItsOwn) {
  CharacterSkeletonPlayer& player = makeModel();
  player.setTimeScale(2);
  EXPECT_FLOAT_EQ(player.timeScale, 2);
  EXPECT_FLOAT_EQ(skeleton->state().timeScale(), 2);
  player.animAttack.timeScale = 0.25f;
  int actions = 0;
  player.playAnimAttack([&] { ++actions; });
  EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 0.25f);
  constexpr float exact = 1.f / 64;  // binary-exact steps, so the pass ends on a known frame
  // After 63 frames the animation has advanced 63/64 x 0.5 = 0.492 s, just short of its 0.5 s; the
  // 64th frame lands on the end exactly.
  stepFrames(63, exact);  // 0.5 s of animation at 2 x 0.25 takes 1 s
  EXPECT_EQ(actions, 0);
  step(exact);
  EXPECT_EQ(actions, 1);
}

TEST_F(AnimationPlayers, TheHitFlashTintsTheModelsOwnMaterial) {
  CharacterSkeletonPlayer& player = makeModel();
  auto shared = std::make_shared<engine::Material>();
  // The tint is deliberately not white. That way the white written when the flash ends can be told
  // from the template's colour, and a write that leaked into the shared material would show.
  shared->setColor(Texts::unitTintProperty, engine::Color(0.5f, 0.8f, 1, 1));  // the template's tint
  skeleton->setSharedMaterial(shared);

  player.setHitting(true);
  EXPECT_EQ(skeleton->material().color(Texts::unitTintProperty), CharacterSkeletonPlayer::hitTint);
  player.setHitting(false);
  // Ending the flash writes plain white and does not restore the template's tint: the model's own
  // material goes from hitTint to (1, 1, 1, 1).
  EXPECT_EQ(skeleton->material().color(Texts::unitTintProperty), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(shared->color(Texts::unitTintProperty), engine::Color(0.5f, 0.8f, 1, 1)) << "the template keeps its own";

  // The hero's flash greys the dark colour only.
  player.setHittingHero(true);
  // The hero's flash writes a different property, so the tint must still be the white left by the
  // ordinary flash above.
  EXPECT_EQ(skeleton->material().color(Texts::unitDarkColorProperty), CharacterSkeletonPlayer::heroHitDarkColor);
  EXPECT_EQ(skeleton->material().color(Texts::unitTintProperty), engine::Color(1, 1, 1, 1));
  player.setHittingHero(false);
  EXPECT_EQ(skeleton->material().color(Texts::unitDarkColorProperty), engine::Color(0, 0, 0, 1));
}

// The two decoration components share one skeleton but write different speeds: the auto player
// sets the entry's own speed of 3, the scaler sets the speed of the whole state to 1.5 x 2 = 3.
TEST_F(AnimationPlayers, DecorationsPlayOnEachEnabling) {
  Ref<SceneObject> obj = SceneObject::create("Flag");
  obj->setActive(false);
  skeleton = &obj->addComponent<engine::SkeletonAnimation>();
  skeleton->setSkeletonData(engine::SkeletonData::fromJson(modelSkeleton, "flag"));
  auto& autoPlayer = obj->addComponent<SkeletonAutoPlayer>();
  autoPlayer.skeleton = Ref<engine::SkeletonAnimation>(*skeleton);
  autoPlayer.anim = {"walk", 3};
  auto& scaler = obj->addComponent<SkeletonTimeScaler>();
  scaler.skeleton = Ref<engine::SkeletonAnimation>(*skeleton);
  scaler.baseTimeScale = 1.5f;
  // The game speed is set before the object is enabled, because the scaler takes it over once per
  // enabling.
  BattleSession::setTimeScale(2);

  for (int enabling = 0; enabling < 2; ++enabling) {
    obj->setActive(true);
    EXPECT_EQ(playing(), "walk");
    EXPECT_FALSE(skeleton->state().current(0)->loop());
    EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 3);
    // In the first round the state still has its default speed of 1 right after enabling. In the
    // second it still has the 3 from the round before, since disabling does not reset it.
    EXPECT_FLOAT_EQ(skeleton->state().timeScale(), enabling == 0 ? 1 : 3) << "the speed waits a frame";
    step();
    EXPECT_FLOAT_EQ(skeleton->state().timeScale(), 3) << "base x game speed";
    // Following this change would give 1.5 x 1 = 1.5; the value must stay at 3.
    BattleSession::setTimeScale(1);
    step();
    EXPECT_FLOAT_EQ(skeleton->state().timeScale(), 3) << "later speed changes are not followed";
    // The speed goes back to 2 so that the second enabling again works out to 3.
    BattleSession::setTimeScale(2);
    obj->setActive(false);
  }
}

TEST_F(AnimationPlayers, BoardPiecesPlayOnlyWithTheirRecords) {
  Ref<SceneObject> obj = SceneObject::create("Tile");
  obj->setActive(false);
  skeleton = &obj->addComponent<engine::SkeletonAnimation>();
  skeleton->setSkeletonData(engine::SkeletonData::fromJson(modelSkeleton, "tile"));
  auto& tile = obj->addComponent<TileEventAnimation>();
  tile.skeleton = Ref<engine::SkeletonAnimation>(*skeleton);
  // The play's own speed of 5 differs from the idle's 2, so the check further down can tell which
  // of them the entry runs at.
  tile.play = ScaledSkeletonAnimation{"attack", 5};
  auto& dice = obj->addComponent<AnimationDice>();
  auto& animator = obj->addComponent<engine::Animator>();
  auto states = std::make_shared<engine::AnimatorController>();
  // The animator does know the state "roll", so the empty current state below is due to the
  // missing action record alone.
  states->states = {{"roll", 1, false, ""}};
  animator.setController(states);
  dice.animatorModel = Ref<engine::Animator>(animator);
  obj->setActive(true);

  // Without an idle record neither the idle nor the play runs.
  step();
  // The play record is set here, yet the track stays empty: the missing idle record is enough to
  // stop it.
  tile.playAnimPlay();
  EXPECT_EQ(playing(), "");
  dice.playAnimAction();
  EXPECT_EQ(animator.currentState(), "") << "no clip, no play";

  // The play runs at the idle's speed, the idle loops after it.
  tile.idle = ScaledSkeletonAnimation{"idle", 2};
  tile.playAnimPlay();
  EXPECT_EQ(playing(), "attack");
  EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 2);
  // 16 frames are about 0.27 s, or 0.53 s of animation at speed 2, just past the end of the 0.5 s
  // attack. At speed 1 the attack would still be on the track.
  stepFrames(16);  // 0.5 s at speed 2
  EXPECT_EQ(playing(), "idle");
  EXPECT_TRUE(skeleton->state().current(0)->loop());

  dice.animationAction = {"roll", 0.5f};
  dice.setTimeScale(3);
  dice.playAnimAction();
  EXPECT_EQ(animator.currentState(), "roll");
  // The animator runs at the record's speed times the time scale: 0.5 x 3 = 1.5.
  EXPECT_FLOAT_EQ(animator.speed(), 1.5f);
}

TEST_F(AnimationPlayers, APickUpModelAttacksOnceThenIdlesEachAtItsOwnSpeed) {
  Ref<SceneObject> body = SceneObject::create("Pickup");
  skeleton = &body->addComponent<engine::SkeletonAnimation>();
  skeleton->setSkeletonData(engine::SkeletonData::fromJson(modelSkeleton, "pickup"));
  ItemModel& model = body->addComponent<ItemModel>();
  model.skeletonAnimation = Ref<engine::SkeletonAnimation>(*skeleton);
  // The idle and the attack get different speeds, 0.5 and 2, so a speed carried over from one
  // entry to the next would be noticed.
  model.animIdle = {"idle", 0.5f};
  model.animAttack = {"attack", 2};

  model.setTimeScale(1.5f);
  EXPECT_FLOAT_EQ(model.timeScale, 1.5f);
  EXPECT_FLOAT_EQ(skeleton->state().timeScale(), 1.5f);
  // Back to 1, so that the frame count further down depends only on the entry's own speed.
  model.setTimeScale(1);

  model.playAnimIdle();
  ASSERT_EQ(playing(), "idle");
  EXPECT_TRUE(skeleton->state().current(0)->loop());
  EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 0.5f);

  bool completed = false;
  model.playAnimAttack([&] { completed = true; });
  ASSERT_EQ(playing(), "attack");
  EXPECT_FALSE(skeleton->state().current(0)->loop());
  EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 2);
  // 16 frames are about 0.27 s, just past the 0.25 s the attack needs, so the queued idle has
  // taken over by then.
  stepFrames(16);  // 0.5 s of attack at speed 2 is 0.25 s
  ASSERT_EQ(playing(), "idle") << "the idle queued after the attack";
  EXPECT_TRUE(skeleton->state().current(0)->loop());
  EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 0.5f);
  EXPECT_FALSE(completed) << "the attack's action goes to the base step, which runs nothing";
}

}  // namespace
