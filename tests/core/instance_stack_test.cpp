#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/InstanceStack.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;

std::vector<std::string>* journal = nullptr;

struct Counter : InstanceStack<Counter> {
  void refresh() override {
    ++refreshes;
    if (journal) journal->push_back(object().name());
    if (action) action();
  }
  int refreshes = 0;
  std::function<void()> action;

 protected:
  // Overrides the enable hooks without calling the base: the list is kept all the same.
  void onEnable() override {}
  void onDisable() override {}
};

struct Stack : engine::testing::Fixture {
  // A counter on its own object; with quiet, it does not redraw by itself on enabling.
  Counter& make(const char* name, bool quiet = true) {
    auto obj = engine::SceneObject::create(name);
    obj->setActive(false);
    auto& c = obj->addComponent<Counter>();
    c.setUpdateUiAtStart(!quiet);
    obj->setActive(true);
    return c;
  }
  void SetUp() override {
    Fixture::SetUp();
    journal = &calls;
  }
  void TearDown() override {
    journal = nullptr;
    Fixture::TearDown();
  }
  std::vector<std::string> calls;
};

TEST_F(Stack, RefreshAllWithNoEnabledComponentDoesNothing) {
  Counter::refreshAll();
  EXPECT_EQ(Counter::instance(), nullptr);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Stack, InstanceIsTheNewestStillEnabled) {
  Counter& a = make("a");
  Counter& b = make("b");
  EXPECT_EQ(Counter::instance(), &b);
  b.setEnabled(false);
  EXPECT_EQ(Counter::instance(), &a);
  b.setEnabled(true);  // a re-enable goes to the back
  EXPECT_EQ(Counter::liveInstances(), (std::vector<Counter*>{&a, &b}));
  a.object().setActive(false);
  a.object().setActive(true);
  EXPECT_EQ(Counter::liveInstances(), (std::vector<Counter*>{&b, &a}));
  engine::destroy(a.object());
  step();
  EXPECT_EQ(Counter::liveInstances(), (std::vector<Counter*>{&b}));
}

TEST_F(Stack, EnablingRedrawsOnceNextFrameUnlessSwitchedOffFirst) {
  Counter& c = make("c", false);
  EXPECT_EQ(c.refreshes, 0);
  c.object().setActive(false);  // drops the first scheduled redraw
  c.object().setActive(true);
  step();
  EXPECT_EQ(c.refreshes, 1);
  stepFrames(3);
  EXPECT_EQ(c.refreshes, 1);
}

TEST_F(Stack, WithoutUpdateAtStartOnlyRefreshAllRedraws) {
  Counter& c = make("c");
  stepFrames(2);
  EXPECT_EQ(c.refreshes, 0);
  Counter::refreshAll();
  EXPECT_EQ(c.refreshes, 1);
}

// A redraw that enables or disables counters of the same class while refreshAll walks the list.
TEST_F(Stack, RefreshAllToleratesChangesMadeByARefresh) {
  Counter& a = make("a");
  Counter& b = make("b");
  Counter& c = make("c");
  Counter& d = make("d");
  Counter* late = nullptr;
  bool once = true;
  a.action = [&] {
    if (!std::exchange(once, false)) return;
    b.setEnabled(false);                      // not reached yet: skipped
    engine::destroyImmediate(c.object());     // gone at once: skipped, never touched
    late = &make("late");                     // enabled during the walk: from the next walk on
  };
  Counter::refreshAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "d"}));
  calls.clear();
  Counter::refreshAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "d", "late"}));
  EXPECT_EQ(Counter::liveInstances(), (std::vector<Counter*>{&a, &d, late}));
}

}  // namespace
