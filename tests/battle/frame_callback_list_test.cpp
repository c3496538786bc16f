// The frame callback list: order, the last occurrence removed, compaction, and growth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FrameCallbackList.h"

namespace {

using game::FrameCallback;
using game::FrameCallbackList;

std::string calls;

struct Named {
  char name;
  void run() { calls += name; }
  void other() { calls += static_cast<char>(name - 'a' + 'A'); }
};

TEST(FrameCallbackList, RunsInOrderAndRemovesTheLastOccurrence) {
  Named a{'a'}, b{'b'}, c{'c'};
  struct Row {
    const char* name;
    std::vector<std::pair<bool, FrameCallback>> edits;  // add (true) or remove
    std::string walk;
  };
  const auto A = FrameCallback::of<&Named::run>(a), B = FrameCallback::of<&Named::run>(b),
             C = FrameCallback::of<&Named::run>(c), AOther = FrameCallback::of<&Named::other>(a);
  const Row rows[] = {
      {"registration order", {{true, A}, {true, B}, {true, C}}, "abc"},
      {"a repeat runs twice", {{true, A}, {true, B}, {true, A}}, "aba"},
      {"removal takes the last one", {{true, A}, {true, B}, {true, A}, {false, A}}, "ab"},
      {"then the one before it", {{true, A}, {true, B}, {true, A}, {false, A}, {false, A}}, "b"},
      {"owner and member both name it", {{true, A}, {true, AOther}, {false, A}}, "A"},
      {"removing an unlisted one does nothing", {{true, B}, {false, C}}, "b"},
      {"re-added after removal goes last", {{true, A}, {true, B}, {false, A}, {true, A}}, "ba"},
  };
  for (const Row& r : rows) {
    FrameCallbackList list;
    for (const auto& [add, cb] : r.edits) add ? list.add(cb) : list.remove(cb);
    calls.clear();
    list.invoke();
    EXPECT_EQ(calls, r.walk) << r.name;
    calls.clear();
    list.invoke();  // after the compaction the same again
    EXPECT_EQ(calls, r.walk) << r.name;
    EXPECT_EQ(list.size(), r.walk.size()) << r.name;
  }
}

// Many owners through several growths and compactions, checked against a plain model.
TEST(FrameCallbackList, StaysInStepWithAPlainListThroughGrowthAndChurn) {
  std::vector<Named> owners(500);
  for (std::size_t i = 0; i < owners.size(); ++i) owners[i].name = static_cast<char>('a' + i % 26);
  FrameCallbackList list;
  std::vector<const Named*> model;
  auto cb = [&](std::size_t i) { return FrameCallback::of<&Named::run>(owners[i]); };
  for (int round = 0; round < 20; ++round) {
    for (std::size_t i = 0; i < 60; ++i) {
      const std::size_t k = (static_cast<std::size_t>(round) * 37 + i * 11) % owners.size();
      list.add(cb(k));
      model.push_back(&owners[k]);
    }
    for (std::size_t i = 0; i < 40; ++i) {
      const std::size_t k = (static_cast<std::size_t>(round) * 53 + i * 7) % owners.size();
      list.remove(cb(k));
      for (auto it = model.rbegin(); it != model.rend(); ++it)
        if (*it == &owners[k]) {
          model.erase(std::next(it).base());
          break;
        }
    }
    calls.clear();
    list.invoke();
    std::string expected;
    for (const Named* n : model) expected += n->name;
    ASSERT_EQ(calls, expected) << "round " << round;
  }
}

}  // namespace
