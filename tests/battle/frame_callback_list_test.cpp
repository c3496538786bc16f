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

// Lookups by value come after a long run of handle-only use (growth, removals, a compaction): they
// find every occurrence listed meanwhile, and keep finding those added and removed after them.
TEST(FrameCallbackList, LooksUpByValueAfterARunOfHandleOnlyUse) {
  Named a{'a'}, b{'b'}, c{'c'};
  const FrameCallback byName[] = {FrameCallback::of<&Named::run>(a), FrameCallback::of<&Named::run>(b),
                                  FrameCallback::of<&Named::run>(c)};
  const auto A = byName[0], B = byName[1];
  FrameCallbackList list;
  struct Listed {
    char name;
    FrameCallbackHandle handle;
  };
  std::vector<Listed> model;
  auto add = [&](std::size_t i) { model.push_back({static_cast<char>('a' + i % 3), list.add(byName[i % 3])}); };
  auto removeAt = [&](std::size_t at) {
    list.remove(model[at].handle);
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
  };
  auto removeLast = [&](char name) {
    for (auto it = model.rbegin(); it != model.rend(); ++it)
      if (it->name == name) {
        model.erase(std::next(it).base());
        return;
      }
  };
  auto walked = [&] {
    std::string expected;
    for (const Listed& l : model) expected += l.name;
    calls.clear();
    list.invoke();
    return calls == expected;
  };
  auto countOf = [&](char name) { return static_cast<int>(std::count_if(model.begin(), model.end(), [&](const Listed& l) { return l.name == name; })); };

  for (std::size_t i = 0; i < 200; ++i) add(i);
  for (std::size_t at = model.size(); at-- > 0;)
    if (at % 3 != 2) removeAt(at);  // leaves only c's: the slots compact at the next add that finds no room
  for (std::size_t i = 0; i < 200; ++i) add(i * 7);
  for (std::size_t i = 0; i < 50; ++i) removeAt((i * 37) % model.size());
  ASSERT_TRUE(walked());

  EXPECT_EQ(list.count(A), countOf('a')) << "the first lookup by value sees every listed occurrence";
  list.remove(B);
  removeLast('b');
  EXPECT_TRUE(walked()) << "the last b went";
  add(0);  // an a, listed after the index was built
  list.remove(A);
  removeLast('a');
  EXPECT_TRUE(walked()) << "by value it takes the one just added";
  removeAt(0);  // by handle: the index loses it too
  for (std::size_t i = 0; i < 300; ++i) add(i);  // growth after the index was built
  for (const char name : {'a', 'b', 'c'})
    EXPECT_EQ(list.count(byName[name - 'a']), countOf(name)) << name;
  for (int i = 0; i < 120; ++i) {
    list.remove(byName[i % 3]);
    removeLast(static_cast<char>('a' + i % 3));
  }
  EXPECT_TRUE(walked());
  EXPECT_EQ(list.size(), model.size());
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

// Long-lived callbacks and a churn of short-lived ones, as in a battle with many projectiles: the
// slots compact many times over, and a handle from before every compaction still removes its own
// occurrence, even from inside a walk; a handle whose callback has gone removes nothing, whatever
// took its record since.
TEST(FrameCallbackList, HandlesOutliveCompactions) {
  std::vector<Named> owners(400);
  for (std::size_t i = 0; i < owners.size(); ++i) owners[i].name = static_cast<char>('a' + i % 26);
  auto cb = [&](std::size_t i) { return FrameCallback::of<&Named::run>(owners[i]); };
  FrameCallbackList list;
  Editor editor{&list, {}, {}, false};  // listed first, it edits during the last walks only
  const FrameCallbackHandle editorHandle = list.add(FrameCallback::of<&Editor::run>(editor));
  struct Listed {
    std::size_t owner;
    FrameCallbackHandle handle;
  };
  std::vector<Listed> model;
  auto walked = [&] {
    std::string expected = "e";
    for (const Listed& l : model) expected += owners[l.owner].name;
    calls.clear();
    list.invoke();
    return calls == expected;
  };
  for (std::size_t i = 0; i < 20; ++i) model.push_back({i, list.add(cb(i))});
  const std::vector<Listed> longLived = model;
  std::vector<FrameCallbackHandle> gone;
  for (std::size_t round = 0; round < 60; ++round) {
    // Thirty leave from anywhere past the long-lived ones, thirty join at the end.
    for (std::size_t i = 0; i < 30 && model.size() > longLived.size(); ++i) {
      const std::size_t at = longLived.size() + (round * 31 + i * 17) % (model.size() - longLived.size());
      list.remove(model[at].handle);
      gone.push_back(model[at].handle);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (std::size_t i = 0; i < 30; ++i) {
      const std::size_t owner = 20 + (round * 30 + i) % 380;
      model.push_back({owner, list.add(cb(owner))});
    }
    for (std::size_t k = 0; k < gone.size(); k += 7) list.remove(gone[k]);  // stale: nothing
    if (round % 4 == 3) {
      // By value, now and then: the index follows the compactions and the additions since its
      // last lookup.
      auto listed = [&](std::size_t owner) {
        return std::count_if(model.begin(), model.end(), [&](const Listed& l) { return l.owner == owner; });
      };
      for (std::size_t k = round % 5; k < model.size(); k += 5)
        ASSERT_EQ(list.count(cb(model[k].owner)), listed(model[k].owner)) << "round " << round << ", at " << k;
      const std::size_t owner = model[model.size() - 1 - round % 7].owner;
      list.remove(cb(owner));
      for (auto it = model.rbegin(); it != model.rend(); ++it)
        if (it->owner == owner) {
          model.erase(std::next(it).base());
          break;
        }
    }
    ASSERT_TRUE(walked()) << "round " << round;
  }

  // During a walk, by their first handles: two long-lived ones leave before their turn, and one
  // added meanwhile waits for the next walk.
  editor.remove = {longLived[3].handle, longLived[12].handle};
  editor.add = {cb(5)};
  model.erase(model.begin() + 12);
  model.erase(model.begin() + 3);
  EXPECT_TRUE(walked());
  model.push_back({5, {}});
  EXPECT_TRUE(walked()) << "the added one runs from the next walk";
  list.remove(editorHandle);
  for (const Listed& l : longLived) list.remove(l.handle);
  EXPECT_EQ(list.size(), model.size() - (longLived.size() - 2));
}

}  // namespace
