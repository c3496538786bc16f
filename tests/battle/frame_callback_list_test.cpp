// The frame callback list: order, the last occurrence removed, removal by handle, edits during a
// walk, compaction, and growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/FrameCallbackList.h"

namespace {

using game::FrameCallback;
using game::FrameCallbackHandle;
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
    for (const auto& [add, cb] : r.edits) {
      if (add)
        list.add(cb);
      else
        list.remove(cb);
    }
    calls.clear();
    list.invoke();
    EXPECT_EQ(calls, r.walk) << r.name;
    calls.clear();
    list.invoke();  // after the compaction the same again
    EXPECT_EQ(calls, r.walk) << r.name;
    EXPECT_EQ(list.size(), r.walk.size()) << r.name;
  }
}

TEST(FrameCallbackList, AHandleRemovesItsOwnOccurrenceOnce) {
  Named a{'a'}, b{'b'};
  const auto A = FrameCallback::of<&Named::run>(a), B = FrameCallback::of<&Named::run>(b);
  FrameCallbackList list;
  EXPECT_FALSE(list.add(FrameCallback{})) << "an empty callback is not listed";
  const FrameCallbackHandle first = list.add(A);
  list.add(B);
  const FrameCallbackHandle second = list.add(A);
  ASSERT_TRUE(first && second && first != second);
  list.remove(first);  // the older of the two, not the last
  calls.clear();
  list.invoke();
  EXPECT_EQ(calls, "ba");
  list.remove(first);  // gone already: its record may be reused, the handle must not reach it
  const FrameCallbackHandle third = list.add(B);
  list.remove(first);
  list.remove(FrameCallbackHandle{});
  calls.clear();
  list.invoke();
  EXPECT_EQ(calls, "bab") << "a stale or empty handle removes nothing";
  list.remove(B);  // by value: the last B, the one third names
  list.remove(third);
  EXPECT_EQ(list.count(B), 1);
  list.remove(A);
  list.remove(second);
  EXPECT_EQ(list.size(), 1u) << "a handle whose callback went by value names nothing";

  FrameCallbackList other;
  other.add(A);
  list.clear();
  const FrameCallbackHandle again = list.add(A);
  other.remove(again);
  list.remove(second);
  EXPECT_EQ(other.size() + list.size(), 2u) << "nor one from another list or from before a clear";
}

// A callback that edits the list it runs on: the walk keeps to the callbacks listed when it began.
struct Editor {
  FrameCallbackList* list = nullptr;
  std::vector<FrameCallbackHandle> remove;
  std::vector<FrameCallback> add;
  bool clear = false;
  void run() {
    calls += 'e';
    for (FrameCallbackHandle h : remove) list->remove(h);
    if (clear) list->clear();
    for (FrameCallback cb : add) list->add(cb);
    remove.clear();
    add.clear();
    clear = false;
  }
};

TEST(FrameCallbackList, EditsDuringAWalkTakeEffectAfterIt) {
  // Enough owners that the walk crosses several words of slots and the additions grow the storage.
  std::vector<Named> owners(150);
  for (std::size_t i = 0; i < owners.size(); ++i) owners[i].name = static_cast<char>('a' + i % 26);
  FrameCallbackList list;
  Editor editor{&list, {}, {}, false};
  std::vector<FrameCallbackHandle> handles;
  for (std::size_t i = 0; i < 100; ++i) {
    if (i == 40) list.add(FrameCallback::of<&Editor::run>(editor));
    handles.push_back(list.add(FrameCallback::of<&Named::run>(owners[i])));
  }
  // The names of owners [from, to) but those skipped.
  auto names = [&](std::size_t from, std::size_t to, std::vector<std::size_t> skipped) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
      if (std::find(skipped.begin(), skipped.end(), i) == skipped.end()) out += owners[i].name;
    return out;
  };
  // Removed: one already run (39), the next one (40), one in a later word (90); added: 50.
  editor.remove = {handles[39], handles[40], handles[90]};
  for (std::size_t i = 100; i < 150; ++i) editor.add.push_back(FrameCallback::of<&Named::run>(owners[i]));
  calls.clear();
  list.invoke();
  EXPECT_EQ(calls, names(0, 40, {}) + "e" + names(41, 100, {90}));
  calls.clear();
  list.invoke();
  EXPECT_EQ(calls, names(0, 39, {}) + "e" + names(41, 150, {90})) << "the additions run from the next walk";

  editor.clear = true;
  editor.add = {FrameCallback::of<&Named::run>(owners[0])};
  calls.clear();
  list.invoke();
  EXPECT_EQ(calls, names(0, 39, {}) + "e") << "a clear stops the rest of the walk";
  calls.clear();
  list.invoke();
  EXPECT_EQ(calls, "a") << "what the clearing callback added stays";
}

// Many owners through several growths and compactions, removed by value and by handle, checked
// against a plain model.
TEST(FrameCallbackList, StaysInStepWithAPlainListThroughGrowthAndChurn) {
  std::vector<Named> owners(500);
  for (std::size_t i = 0; i < owners.size(); ++i) owners[i].name = static_cast<char>('a' + i % 26);
  FrameCallbackList list;
  struct Listed {
    const Named* owner;
    FrameCallbackHandle handle;
  };
  std::vector<Listed> model;
  auto cb = [&](std::size_t i) { return FrameCallback::of<&Named::run>(owners[i]); };
  for (int round = 0; round < 20; ++round) {
    for (std::size_t i = 0; i < 60; ++i) {
      const std::size_t k = (static_cast<std::size_t>(round) * 37 + i * 11) % owners.size();
      model.push_back({&owners[k], list.add(cb(k))});
    }
    for (std::size_t i = 0; i < 40; ++i) {
      if (i % 2 == 0) {
        const std::size_t k = (static_cast<std::size_t>(round) * 53 + i * 7) % owners.size();
        list.remove(cb(k));
        for (auto it = model.rbegin(); it != model.rend(); ++it)
          if (it->owner == &owners[k]) {
            model.erase(std::next(it).base());
            break;
          }
      } else {
        const std::size_t at = (static_cast<std::size_t>(round) * 13 + i * 5) % model.size();
        list.remove(model[at].handle);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
    calls.clear();
    list.invoke();
    std::string expected;
    for (const Listed& l : model) expected += l.owner->name;
    ASSERT_EQ(calls, expected) << "round " << round;
    ASSERT_EQ(list.size(), model.size()) << "round " << round;
  }
}

}  // namespace
