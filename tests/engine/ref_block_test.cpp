#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
using RefBlocks = engine::testing::Fixture;

// The last Ref of an object may go between its teardown and the release of its memory (here the
// destroy queue's own Ref); the release must not touch the freed block. Clean under AddressSanitizer.
TEST_F(RefBlocks, LastRefDroppedAfterTeardownBeforeRelease) {
  struct Plain : Behaviour {};
  SceneObject::create("unheld")->addComponent<Plain>();
  Ref<SceneObject> held = SceneObject::create("held");
  destroy(*SceneObject::create("unheld2"));
  destroy(*held);
  step();
  EXPECT_FALSE(held);
  Ref<SceneObject> again = SceneObject::create("x");
  Ref<Plain> comp(again->addComponent<Plain>());
  destroyImmediate(*comp);
  EXPECT_FALSE(comp);
}
}  // namespace
