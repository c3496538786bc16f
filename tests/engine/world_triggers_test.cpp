/*
 * Checks 2D trigger callbacks by writing each one down as text and comparing whole lists, so that
 * order, count and receiver are all tested. Listener components append to the fixture's list
 * through a shared pointer, and take() hands the list over and empties it. A typical test places
 * colliders, calls step() so that the engine works out contacts, and compares what arrived. Lines
 * read receiver first: "enter A<B" means that A was told about B. The later tests aim at state
 * kept between steps, such as the grid, slots, receivers and parents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/TriggerWorld.h"
#include "engine/world/Triggers2D.h"

using namespace engine;

namespace {

// Components are created by type alone, so they reach the running test's list through this
// pointer. It is used without a null check: callbacks to a Listener must fall between the
// fixture's SetUp and the end of the base TearDown.
std::vector<std::string>* journal = nullptr;

class Listener : public Behaviour {
 protected:
  void onTriggerEnter2D(Collider2D& o) override { note("enter", o); }
  void onTriggerExit2D(Collider2D& o) override { note("exit", o); }
  void note(const char* what, Collider2D& o) {
    journal->push_back(std::string(what) + " " + object().name() + "<" + o.object().name());
  }
};

// Kept apart from Listener so that tests can tell receivers that handle stay from those that do
// not. Enter and exit are inherited.
class StayListener : public Listener {
 protected:
  void onTriggerStay2D(Collider2D& o) override { note("stay", o); }
};

class TriggersTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    journal = &events;
  }
  void TearDown() override {
    // The base goes first because destroying objects can still deliver exits, and those would
    // otherwise write through a null pointer.
    Fixture::TearDown();
    journal = nullptr;
  }
  // Only sets the object up. Contacts are found by the next step, so a test can place several
  // circles before anything is reported.
  SceneObject& circle(const char* name, Vector2 at, float r, bool trigger, bool stay = false) {
    SceneObject& o = *SceneObject::create(name);
    o.transform().setPosition({at.x, at.y, 0});
    auto& c = o.addComponent<CircleCollider2D>();
    c.setRadius(r);
    c.setTrigger(trigger);
    if (stay)
      o.addComponent<StayListener>();
    else
      o.addComponent<Listener>();
    return o;
  }
  // Emptying the list here means that each check sees just the callbacks since the previous one.
  // Calling it without using the result discards the noise of setup or cleanup.
  std::vector<std::string> take() {
    auto out = events;
    events.clear();
    return out;
  }
  std::vector<std::string> events;
};

using Lines = std::vector<std::string>;

TEST_F(TriggersTest, ContactRulesTable) {
  // A always sits at the origin, unrotated and unscaled. Only B takes a position, rotation and
  // scale. Contact needs real overlap: shapes that merely touch, at distance 1 with half-widths of
  // 0.5, do not count.
  struct Case {
    const char* name;
    bool trigA, trigB;
    int layerA, layerB;
    bool boxA, boxB;
    Vector2 posB;
    float rotB;
    Vector3 scaleB;
    bool contact;
  };
  // Turned by 45 degrees, a unit box reaches 0.707 along x, so with A's 0.5 the limit is about
  // 1.207: 1.2 touches and 1.22 does not. A circle takes its larger scale, so 0.5 x 3 + 0.5 = 2
  // exceeds 1.9. In the corner row the box's nearest corner is at (0.4, 0.4), about 0.57 from the
  // centre and outside the radius of 0.5. In the side row the gap is 0.45, which is inside.
  const Case cases[] = {
      {"two triggers overlap", true, true, 0, 0, false, false, {0.9f, 0}, 0, {1, 1, 1}, true},
      {"one trigger", true, false, 0, 0, false, false, {0.9f, 0}, 0, {1, 1, 1}, true},
      {"no trigger", false, false, 0, 0, false, false, {0.9f, 0}, 0, {1, 1, 1}, false},
      {"circles touching", true, true, 0, 0, false, false, {1, 0}, 0, {1, 1, 1}, false},
      {"layers masked", true, true, 3, 4, false, false, {0.5f, 0}, 0, {1, 1, 1}, false},
      {"layers open", true, true, 3, 5, false, false, {0.5f, 0}, 0, {1, 1, 1}, true},
      {"boxes touching", true, true, 0, 0, true, true, {1, 0}, 0, {1, 1, 1}, false},
      {"boxes overlap", true, true, 0, 0, true, true, {0.99f, 0}, 0, {1, 1, 1}, true},
      {"box rotated 45 reaches", true, true, 0, 0, true, true, {1.2f, 0}, 45, {1, 1, 1}, true},
      {"box rotated 45 misses", true, true, 0, 0, true, true, {1.22f, 0.0f}, 45, {1, 1, 1}, false},
      {"box scaled reaches", true, true, 0, 0, true, true, {1.9f, 0}, 0, {3.0f, 1, 1}, true},
      {"box negative scale", true, true, 0, 0, true, true, {1.9f, 0}, 0, {-3.0f, 1, 1}, true},
      {"circle scaled by max axis", true, true, 0, 0, false, false, {1.9f, 0}, 0, {0.5f, 3, 1}, true},
      {"circle vs box corner miss", true, true, 0, 0, false, true, {0.9f, 0.9f}, 0, {1, 1, 1}, false},
      {"circle vs box side", true, true, 0, 0, false, true, {0.95f, 0}, 0, {1, 1, 1}, true},
  };
  Triggers2D::setLayerCollision(3, 4, false);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto make = [&](const char* n, bool box, bool trig, int layer, Vector2 p) -> SceneObject& {
      SceneObject& o = *SceneObject::create(n);
      o.setLayer(layer);
      o.transform().setPosition({p.x, p.y, 0});
      Collider2D* c;
      if (box)
        c = &o.addComponent<BoxCollider2D>();
      else
        c = &o.addComponent<CircleCollider2D>();
      c->setTrigger(trig);
      o.addComponent<Listener>();
      return o;
    };
    SceneObject& a = make("A", k.boxA, k.trigA, k.layerA, {0, 0});
    SceneObject& b = make("B", k.boxB, k.trigB, k.layerB, k.posB);
    b.transform().setEulerAngles({0, 0, k.rotB});
    b.transform().setLocalScale(k.scaleB);
    step();
    EXPECT_EQ(take(), k.contact ? Lines({"enter A<B", "enter B<A"}) : Lines{});
    destroyImmediate(a);
    destroyImmediate(b);
    // Destroying A while the two are in contact sends B an exit, which must not show up in the
    // next row.
    take();
  }
}

TEST_F(TriggersTest, LifecycleTableAndReceivers) {
  // The two lists separate what the action delivers by itself from what waits for the next step.
  // The actions capture nothing, so plain function pointers can hold them.
  struct Case {
    const char* name;
    void (*act)(SceneObject& a, SceneObject& b);
    Lines atOnce;
    Lines nextStep;
  };
  // A disabled collider leaves its object's listener active, so both sides hear the exit. A
  // deactivated or destroyed object hears nothing, and only A is told. Immediate destruction
  // reports during the call, while the other changes wait for a step. The flag row clears both
  // flags because one remaining trigger is enough to keep the contact.
  const Case cases[] = {
      {"move apart", [](SceneObject&, SceneObject& b) { b.transform().setPosition({5, 0, 0}); }, {},
       {"exit A<B", "exit B<A"}},
      {"disable collider", [](SceneObject&, SceneObject& b) { b.getComponent<Collider2D>()->setEnabled(false); },
       {}, {"exit A<B", "exit B<A"}},
      {"deactivate object", [](SceneObject&, SceneObject& b) { b.setActive(false); }, {}, {"exit A<B"}},
      {"destroy now", [](SceneObject&, SceneObject& b) { destroyImmediate(b); }, {"exit A<B"}, {}},
      {"layer change", [](SceneObject&, SceneObject& b) { b.setLayer(7); }, {}, {"exit A<B", "exit B<A"}},
      {"trigger flag off", [](SceneObject& a, SceneObject& b) {
         a.getComponent<Collider2D>()->setTrigger(false);
         b.getComponent<Collider2D>()->setTrigger(false);
       }, {}, {"exit A<B", "exit B<A"}},
      {"stay put", [](SceneObject&, SceneObject&) {}, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Makes the move to layer 7 end the contact in the layer row. It is undone at the end of each
    // round.
    Triggers2D::setLayerCollision(0, 7, false);
    SceneObject& a = circle("A", {0, 0}, 0.5f, true);
    SceneObject& b = circle("B", {0.5f, 0}, 0.5f, true);
    step();
    EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));
    // One action destroys B, after which the plain reference must not be used. This one tests
    // false then, so the cleanup below does not destroy B twice.
    Ref<SceneObject> bRef(b);
    k.act(a, b);
    EXPECT_EQ(take(), k.atOnce);
    step();
    EXPECT_EQ(take(), k.nextStep);
    // A second step shows that an exit is not delivered again.
    step();
    EXPECT_EQ(take(), Lines{});
    destroyImmediate(a);
    if (bRef) destroyImmediate(*bRef);
    take();
    Triggers2D::setLayerCollision(0, 7, true);
  }
}

TEST_F(TriggersTest, DestroyInPhaseTwelveExitsDuringTeardown) {
  SceneObject& a = circle("A", {0, 0}, 0.5f, true);
  SceneObject& b = circle("B", {0.5f, 0}, 0.5f, true);
  step();
  take();
  // Only marks B, so nothing is reported yet. The exit comes during the next step, and to A alone.
  destroy(b);
  EXPECT_EQ(take(), Lines{});
  step();  // the trigger step of this frame runs before the teardown
  EXPECT_EQ(take(), Lines({"exit A<B"}));
  (void)a;
}

TEST_F(TriggersTest, ADestroyBeforeTheTriggerStepBringsNoEnterAndNoExit) {
  SceneObject& a = circle("A", {0, 0}, 0.5f, true);
  SceneObject& b = circle("B", {3, 0}, 0.5f, true);
  step();
  take();
  // Moved into contact and destroyed before the step of this frame (as from an update or a tap).
  b.transform().setPosition({0.5f, 0, 0});
  destroy(b);
  // The trigger step passes over B, which is already marked. No contact is recorded, so the
  // teardown has no exit to report either.
  step();
  EXPECT_EQ(take(), Lines{});
  step();
  EXPECT_EQ(take(), Lines{});
  (void)a;
}

// The grid finds exactly the contacts of a test of every pair: crowded cells, colliders wider
// than a cell, moves within a cell and across cells, circles and boxes of many sizes.
TEST_F(TriggersTest, TheGridAgreesWithTestingEveryPair) {
  // Runs one scripted scene and returns all its callbacks. Both runs use the same seed, names and
  // order of calls, so the search method is the only difference between them.
  auto runScene = [&](bool bruteForce) {
    engine().module<detail::TriggerWorld>().setBruteForce(bruteForce);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-6, 6), size(0.05f, 1.5f), nudge(-0.4f, 0.4f);
    std::vector<SceneObject*> all;
    for (int i = 0; i < 120; ++i) {
      SceneObject& o = *SceneObject::create(("c" + std::to_string(i)).c_str());
      // The values inside braces are evaluated from left to right, so the random draws keep a
      // fixed order.
      o.transform().setPosition({pos(rng), pos(rng), 0});
      if (i % 3 == 0) {
        o.addComponent<BoxCollider2D>().setSize({size(rng) * 3, size(rng)});
      } else {
        // Most radii stay below 1.5, but when i is a multiple of 17 the radius can reach 4.5, as
        // can the width of a box.
        o.addComponent<CircleCollider2D>().setRadius(size(rng) * (i % 17 == 0 ? 3 : 1));
      }
      o.getComponent<Collider2D>()->setTrigger(i % 2 == 0);
      o.addComponent<Listener>();
      all.push_back(&o);
    }
    for (int frame = 0; frame < 40; ++frame) {
      // Moves a different third of the colliders each frame: 0, 3, 6 and so on in frame 0, then 1,
      // 4, 7. Each collider therefore also rests for two frames between moves.
      for (std::size_t i = frame % 3; i < all.size(); i += 3) {
        Vector3 p = all[i]->transform().position();
        all[i]->transform().setPosition({p.x + nudge(rng), p.y + nudge(rng), 0});
      }
      step();
    }
    // Leaves the world empty for the second run. The exits sent by this teardown are part of the
    // compared result.
    for (SceneObject* o : all) destroy(*o);
    step();
    return take();
  };
  const Lines everyPair = runScene(true);
  const Lines grid = runScene(false);
  // Guards against a scene with so few contacts that two equal lists would prove little. The
  // comparison below covers order as well as content.
  EXPECT_GT(everyPair.size(), 200u);
  EXPECT_EQ(grid, everyPair);
}

TEST_F(TriggersTest, SpawnedInsideEntersOnFirstStepAndReactivationReenters) {
  SceneObject& a = circle("A", {0, 0}, 1, true);
  step();
  SceneObject& b = circle("B", {0.2f, 0}, 0.2f, false);
  // Creating B inside A reports nothing until a step has run.
  EXPECT_EQ(take(), Lines{});
  step();
  EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));
  b.setActive(false);
  // The step while B is off is what ends the contact, so switching B on again counts as a new
  // enter.
  step();
  EXPECT_EQ(take(), Lines({"exit A<B"}));
  b.setActive(true);
  step();
  EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));
  (void)a;
}

TEST_F(TriggersTest, ChildColliderRoutesToBodyOnceAndStayOnlyToDeclaring) {
  SceneObject& body = *SceneObject::create("Body");
  body.addComponent<TriggerBody2D>();
  body.addComponent<StayListener>();
  SceneObject& hand = *SceneObject::create("Hand", &body.transform());
  hand.addComponent<CircleCollider2D>().setTrigger(true);
  hand.addComponent<Listener>();
  SceneObject& foot = *SceneObject::create("Foot", &body.transform());  // second collider, same body
  foot.transform().setLocalPosition({5, 0, 0});
  foot.addComponent<CircleCollider2D>();
  SceneObject& rock = circle("Rock", {0.3f, 0}, 0.5f, false);
  step();
  // The hand's contact goes first to its own object and then to the body above it. Rock is told
  // about Hand, the object that has the collider, and not about Body. No stay is sent in the step
  // that reports the enter.
  EXPECT_EQ(take(), Lines({"enter Hand<Rock", "enter Body<Rock", "enter Rock<Hand"}));
  EXPECT_EQ(hand.getComponent<Collider2D>()->attachedBody(), body.getComponent<TriggerBody2D>());
  EXPECT_EQ(rock.getComponent<Collider2D>()->attachedBody(), nullptr);
  step();
  // Hand and Rock are still in contact, but their listeners do not handle stay. Only Body's does.
  EXPECT_EQ(take(), Lines({"stay Body<Rock"}));
  body.getComponent<StayListener>()->setEnabled(false);
  step();
  EXPECT_EQ(take(), Lines{});
}

TEST_F(TriggersTest, CallbackOrderAndChangesShowNextStep) {
  // Colliders created in id order: C1 < C2 < C3.
  SceneObject& c1 = circle("C1", {0, 0}, 1, true);
  SceneObject& c2 = circle("C2", {0.5f, 0}, 1, true);
  SceneObject& c3 = circle("C3", {-0.5f, 0}, 1, true);
  step();
  // Pairs come in creation order, C1-C2, C1-C3, then C2-C3, and within a pair the earlier collider
  // is told first.
  EXPECT_EQ(take(), Lines({"enter C1<C2", "enter C2<C1", "enter C1<C3", "enter C3<C1", "enter C2<C3",
                           "enter C3<C2"}));
  // Move C2 far away and C3 out of C2 only: exits come first, in pair order.
  c2.transform().setPosition({50, 0, 0});
  step();
  EXPECT_EQ(take(), Lines({"exit C1<C2", "exit C2<C1", "exit C2<C3", "exit C3<C2"}));

  // A callback that moves its collider: the step's contacts were fixed when it began.
  class Mover : public Behaviour {
   protected:
    void onTriggerEnter2D(Collider2D&) override { transform().setPosition({100, 0, 0}); }
  };
  c2.transform().setPosition({0.5f, 0, 0});
  c2.addComponent<Mover>();
  step();
  // C2 jumps to x = 100 on its first enter, yet its enter with C3 still arrives. The jump takes
  // effect in the next step, as exits.
  EXPECT_EQ(take(), Lines({"enter C1<C2", "enter C2<C1", "enter C2<C3", "enter C3<C2"}));
  step();
  EXPECT_EQ(take(), Lines({"exit C1<C2", "exit C2<C1", "exit C2<C3", "exit C3<C2"}));
  (void)c1;
  (void)c3;
}

TEST_F(TriggersTest, QueriesUseCurrentTransformsSkipPendingInIdOrder) {
  SceneObject& a = circle("A", {0, 0}, 1, false);
  SceneObject& b = circle("B", {0.5f, 0}, 1, false);
  SceneObject& c = circle("C", {0.2f, 0}, 1, false);
  c.setLayer(2);
  SceneObject& d = circle("D", {0.1f, 0}, 1, false);
  // No step runs in this whole test, so finding D at its new place shows that queries do not
  // depend on one.
  d.transform().setPosition({40, 0, 0});  // moved after creation, no step yet
  auto names = [](const std::vector<Collider2D*>& v) {
    Lines out;
    for (auto* x : v) out.push_back(x->object().name());
    return out;
  };
  EXPECT_EQ(names(Triggers2D::overlapPointAll({0.3f, 0})), Lines({"A", "B", "C"}));
  EXPECT_EQ(names(Triggers2D::overlapPointAll({0.3f, 0}, LayerMask::of({2}))), Lines({"C"}));
  EXPECT_EQ(names(Triggers2D::overlapCircleAll({40.5f, 0}, 0.6f)), Lines({"D"}));
  destroy(b);
  // B is only marked for destruction and still exists, but queries already leave it out.
  EXPECT_EQ(names(Triggers2D::overlapPointAll({0.3f, 0})), Lines({"A", "C"}));
  // Several circles cover this point, and the single query returns the earliest created one.
  EXPECT_EQ(Triggers2D::overlapPoint({0.3f, 0}), a.getComponent<Collider2D>());
  EXPECT_EQ(Triggers2D::overlapPoint({-1.0f, 0}), nullptr);  // on the edge of A only
  (void)d;
}

TEST_F(TriggersTest, TagsAndOtherSideAreReadable) {
  std::vector<std::string> tags;
  class TagReader : public Behaviour {
   public:
    // Set right after the component is added. That is early enough, because callbacks arrive only
    // when the engine steps.
    std::vector<std::string>* out = nullptr;

   protected:
    void onTriggerEnter2D(Collider2D& o) override { out->push_back(o.object().tag()); }
  };
  SceneObject& zone = *SceneObject::create("Zone");
  zone.addComponent<BoxCollider2D>().setTrigger(true);
  zone.addComponent<TagReader>().out = &tags;
  SceneObject& enemy = *SceneObject::create("Enemy");
  enemy.setTag("Enemy");
  enemy.addComponent<CircleCollider2D>();
  step();
  EXPECT_EQ(tags, Lines({"Enemy"}));
}

TEST_F(TriggersTest, StaticFieldKeepsContactsAndGridSizeChangeKeepsThem) {
  SceneObject& a = circle("A", {0, 0}, 1, true, true);
  // The centres are about 2.12 apart and the radii add up to 2.5, so the two overlap without
  // either moving.
  SceneObject& b = circle("B", {1.5f, 1.5f}, 1.5f, false);
  step();
  take();
  stepFrames(3);
  EXPECT_EQ(take(), Lines({"stay A<B", "stay A<B", "stay A<B"}));
  // The colliders now span many small cells. Rebuilding the grid must not look like an exit and a
  // new enter, so the stay simply goes on.
  Triggers2D::setCellSize(0.25f);
  step();
  EXPECT_EQ(take(), Lines({"stay A<B"}));
  (void)a;
  (void)b;
}

TEST_F(TriggersTest, DestroyingInsideACallbackIsSafeAndReportsExitOnce) {
  class Bomb : public Behaviour {
   protected:
    void onTriggerEnter2D(Collider2D&) override { destroyImmediate(object()); }
  };
  SceneObject& a = circle("A", {0, 0}, 1, true);
  SceneObject& b = circle("B", {0.5f, 0}, 1, true);
  SceneObject& c = circle("C", {-0.5f, 0}, 1, true);
  // Added after B's Listener, which is why "enter B<A" is noted before the object destroys itself.
  b.addComponent<Bomb>();
  step();
  // B's enter with A destroys B at once: A hears the exit from the teardown; B's later pairs are skipped.
  EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A", "exit A<B", "enter A<C", "enter C<A"}));
  step();
  EXPECT_EQ(take(), Lines{});
  (void)a;
  (void)c;
}

TEST_F(TriggersTest, MovingAncestorsAndReparentingAreNoticedAndOtherMovesCostNothing) {
  SceneObject& a = circle("A", {0, 0}, 0.5f, true);
  SceneObject& holder = *SceneObject::create("Holder");
  SceneObject& inner = *SceneObject::create("Inner", &holder.transform());
  SceneObject& b = circle("B", {0.5f, 0}, 0.5f, true);
  // B keeps its world position here, which is why it still overlaps A in the first step.
  b.transform().setParent(&inner.transform());
  SceneObject& bystander = *SceneObject::create("Bystander");
  step();
  EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));
  struct Case {
    const char* name;
    std::function<void()> act;
    Lines next;
  };
  // The rows share one scene and build on each other, so their order matters. B goes from x = 0.5
  // to 10.5 with the holder, then back to 0.5 when inner moves by -10. Once unparented it stays at
  // 0.5 while the holder moves to 30 and -30. Then it moves itself to (5, 5), and it ends at 0.2
  // under the reset parents.
  const Case cases[] = {
      {"an unrelated transform moves", [&] { bystander.transform().setPosition({0.1f, 0, 0}); }, {}},
      {"the grandparent moves away", [&] { holder.transform().setPosition({10, 0, 0}); }, {"exit A<B", "exit B<A"}},
      {"the parent moves it back", [&] {
         inner.transform().setLocalPosition({-10, 0, 0});
       }, {"enter A<B", "enter B<A"}},
      {"moved out from under a moved parent", [&] {
         b.transform().setParent(nullptr);
         holder.transform().setPosition({30, 0, 0});
       }, {}},
      {"the old parent moves again", [&] { holder.transform().setPosition({-30, 0, 0}); }, {}},
      {"it moves itself away", [&] { b.transform().setPosition({5, 5, 0}); }, {"exit A<B", "exit B<A"}},
      {"reparented under a parent placed on A", [&] {
         holder.transform().setPosition({0, 0, 0});
         inner.transform().setLocalPosition({0, 0, 0});
         b.transform().setParent(&inner.transform(), false);
         b.transform().setLocalPosition({0.2f, 0, 0});
       }, {"enter A<B", "enter B<A"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.act();
    step();
    EXPECT_EQ(take(), k.next);
  }
  // A moved transform destroyed before the step leaves the list quietly.
  holder.transform().setPosition({0.1f, 0, 0});
  // Takes Inner and B along with it, so A hears one exit and B hears none.
  destroyImmediate(holder);
  step();
  EXPECT_EQ(take(), Lines({"exit A<B"}));
  (void)a;
}

// The step keeps per-collider state between steps (slots, receiver lists, ancestor chains); each
// case changes what that state was read from and checks the next deliveries still see the change.
TEST_F(TriggersTest, KeptStateFollowsSlotsReceiversAndParentsChangingUnderIt) {
  {
    SCOPED_TRACE("switched off and on between steps while another collider takes its slot");
    SceneObject& a = circle("A", {0, 0}, 1, true);
    SceneObject& b = circle("B", {0.5f, 0}, 0.5f, false);
    step();
    EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));
    b.getComponent<Collider2D>()->setEnabled(false);
    SceneObject& c = circle("C", {-0.5f, 0}, 0.5f, false);
    // B is off and on again with no step in between, so its contact with A neither ends nor
    // restarts, even though C was created meanwhile.
    b.getComponent<Collider2D>()->setEnabled(true);
    step();
    EXPECT_EQ(take(), Lines({"enter A<C", "enter C<A"}));  // B's contact goes on
    b.transform().setPosition({5, 0, 0});
    step();
    // The exit proves that B's old contact was still tracked under the right collider.
    EXPECT_EQ(take(), Lines({"exit A<B", "exit B<A"}));
    destroyImmediate(a), destroyImmediate(b), destroyImmediate(c);
    take();
  }
  {
    SCOPED_TRACE("switched off and on many times, each time on what another transform's collider left");
    SceneObject& a = circle("A", {0, 0}, 1, true);
    SceneObject& b = circle("B", {5, 0}, 0.5f, false);
    SceneObject& c = circle("C", {-5, 0}, 0.5f, false);
    step();
    take();
    SceneObject *first = &b, *second = &c;  // switched off first and on first: the order swaps each round
    for (int round = 0; round < 3; ++round) {
      first->getComponent<Collider2D>()->setEnabled(false);
      second->getComponent<Collider2D>()->setEnabled(false);
      // A step while both are off lets the world drop them before they return in the chosen order.
      step();
      first->getComponent<Collider2D>()->setEnabled(true);
      second->getComponent<Collider2D>()->setEnabled(true);
      step();
      // Both are back but far from A, so nothing may be reported. The moves below then check that
      // each collider is followed at its own position. When B leaves and C arrives in one step,
      // the exits come before the enters.
      EXPECT_EQ(take(), Lines{});
      b.transform().setPosition({0.5f, 0, 0});
      step();
      EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"})) << "round " << round;
      b.transform().setPosition({5, 0, 0});
      c.transform().setPosition({-0.5f, 0, 0});
      step();
      EXPECT_EQ(take(), Lines({"exit A<B", "exit B<A", "enter A<C", "enter C<A"})) << "round " << round;
      c.transform().setPosition({-5, 0, 0});
      step();
      EXPECT_EQ(take(), Lines({"exit A<C", "exit C<A"})) << "round " << round;
      std::swap(first, second);
    }
    destroyImmediate(a), destroyImmediate(b), destroyImmediate(c);
    take();
  }
  {
    SCOPED_TRACE("a stay receiver added to a collider that has not moved");
    SceneObject& a = circle("A", {0, 0}, 1, true);
    SceneObject& b = circle("B", {0.5f, 0}, 0.5f, false);
    stepFrames(3);
    EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));
    // Neither collider moves, so the new receiver must be noticed without a move to prompt it. It
    // gets the stay but no late enter.
    b.addComponent<StayListener>();
    step();
    EXPECT_EQ(take(), Lines({"stay B<A"}));
    destroyImmediate(a), destroyImmediate(b);
    take();
  }
  {
    SCOPED_TRACE("moved under a body by the other side's callback");
    class Adopt : public Behaviour {
     public:
      // Null during the first contact, so that the callback leaves B without a parent and B's
      // receivers are first found without Body.
      Transform* parent = nullptr;
     protected:
      void onTriggerEnter2D(Collider2D& o) override { o.transform().setParent(parent); }
    };
    SceneObject& body = *SceneObject::create("Body");
    body.addComponent<TriggerBody2D>();
    body.addComponent<Listener>();
    SceneObject& a = circle("A", {0, 0}, 1, true);
    SceneObject& b = circle("B", {0.5f, 0}, 0.5f, false);
    Adopt& adopt = a.addComponent<Adopt>();
    step();
    EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A"}));  // B's receivers are known now
    adopt.parent = &body.transform();
    b.transform().setPosition({5, 0, 0});
    step();
    EXPECT_EQ(take(), Lines({"exit A<B", "exit B<A"}));
    b.transform().setPosition({0.5f, 0, 0});
    step();
    // A's side runs first and puts B under Body in the middle of delivery. B's receivers must then
    // include Body within the same step, although the earlier contact had found only B's own.
    EXPECT_EQ(take(), Lines({"enter A<B", "enter B<A", "enter Body<A"}));
    b.transform().setPosition({5, 0, 0});
    step();
    // The exit reaches Body as well, so receivers that heard the enter also hear the end.
    EXPECT_EQ(take(), Lines({"exit A<B", "exit B<A", "exit Body<A"}));
  }
}

}  // namespace
