/*
 * Checks at compile time that HookProbe::bits reports exactly the hooks a Behaviour overrides,
 * whether protected, private or inherited, and then plays one frame on the bare fixture.
 */
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
struct Plain : Behaviour {};
struct Upd : Behaviour {
 protected:
  void update() override {}
};
struct PrivUpd : Behaviour {
 private:
  void update() override {}
  void onApplicationPause(bool) override {}
};
struct Derived : Upd {};
static_assert(detail::HookProbe::bits<Plain>() == 0);
static_assert(detail::HookProbe::bits<Upd>() == HookUpdate);
static_assert(detail::HookProbe::bits<PrivUpd>() == (HookUpdate | HookAppPause));
static_assert(detail::HookProbe::bits<Derived>() == HookUpdate);
using Fx = engine::testing::Fixture;
TEST_F(Fx, Smoke) { step(); }
}  // namespace
