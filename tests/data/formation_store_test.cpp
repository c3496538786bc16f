// The formation store with a fake owner and fake assets: defaults once per install, the slot
// operations checked in memory and in the saved array, switching formations, and bad saved arrays.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/PrefsArrayStore.h"
#include "data/DataFixture.h"
#include "data/FormationStore.h"
#include "data/IFormationHolder.h"
#include "data/IIdentifiable.h"
#include "data/PrefKeyFormats.h"
#include "data/Texts.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace {
using namespace game;
// Each test drives the store of a FakeHeroes and compares two views that have to agree: the asset
// pointers in memory, turned into ids by idsOf, and the int array in the prefs, read by savedIds.
// In both views 0 is an empty slot. Commit counts taken around a call show whether it wrote
// anything. The prefs outlive a FakeHeroes, so a second one built after a reopen has to find what
// the first one saved.
const std::string S(Texts::prefKeySeparator);

// No test asset has id 0, because idsOf writes 0 for a null slot and the two could not be told
// apart.
struct FakeAsset : IIdentifiable {
  explicit FakeAsset(int i) : id_(i) {}
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }
  int id_;
};

// The hero module's use: 6 slots, formations 1 to 3, its own suffix key.
class FakeHeroes : public IFormationHolder<FakeHeroes, FakeAsset> {
 public:
  // The lookup keeps a reference to the map, so the map has to outlive this object; the fixture's
  // member does. maxFormationId bounds which formations setupDefault fills: with 3 it writes
  // formations 1 to 3, with 1 only the first.
  explicit FakeHeroes(std::map<int, FakeAsset>& assets, int maxFormationId = 3) {
    formation.init(
        [&assets](int id) {
          // An unknown id has to come back as null, not throw, because a saved array may name an
          // asset that is gone. Entries of a std::map keep their address, so the pointers handed
          // out can be stored and compared.
          auto it = assets.find(id);
          return it == assets.end() ? nullptr : &it->second;
        },
        6, maxFormationId, {PrefKey::make(PrefCategory::HeroHelper)});
  }
  FormationStore<FakeHeroes, FakeAsset>& mFormation() override { return formation; }
  FormationStore<FakeHeroes, FakeAsset> formation;
};

class FormationStoreTest : public game::testing::DataFixture {
 public:
  // at() throws for an id outside 1 to 7, so a mistyped id cannot slip through as null, which
  // would mean an empty slot.
  FakeAsset* a(int id) { return &assets.at(id); }
  // Reads the prefs directly, past the store, so a change held only in memory shows up as a
  // difference.
  std::vector<int> savedIds(int formation) {
    return PrefsArrayStore::GetIntArray(PrefKeyFormats::formationKey(formation, heroKey));
  }
  std::vector<int> idsOf(const std::vector<FakeAsset*>& list) {
    std::vector<int> out;
    for (const FakeAsset* x : list) out.push_back(x ? x->id() : 0);
    return out;
  }

  // Seven assets for six slots: a full formation still leaves asset 7 to be refused.
  std::map<int, FakeAsset> assets = {{1, FakeAsset(1)}, {2, FakeAsset(2)}, {3, FakeAsset(3)}, {4, FakeAsset(4)},
                                     {5, FakeAsset(5)}, {6, FakeAsset(6)}, {7, FakeAsset(7)}};
  // Spelled out by hand instead of asked from the store, so that savedIds looks under the expected
  // key even if the store's own key changes.
  const std::string heroKey = "CurrentPick" + S + "FormationHelper" + S + "HeroHelper";
};

TEST_F(FormationStoreTest, DefaultsOncePerInstall) {
  {
    FakeHeroes heroes(assets);
    EXPECT_EQ(heroes.formation.formationKey(), heroKey);
    EXPECT_EQ(heroes.formation.id(), 1);
    EXPECT_TRUE(heroes.formation.listCurrentAsset().empty());
    EXPECT_TRUE(heroes.formation.setupDefault(std::vector<int>{1}));
    // Only formation 1 is current, yet the defaults have to be saved for the other formations too.
    for (int f = 1; f <= 3; ++f) EXPECT_EQ(savedIds(f), std::vector<int>{1}) << f;
    EXPECT_EQ(heroes.formation.listCurrentAsset(), std::vector<FakeAsset*>{a(1)});
  }
  engine::Prefs::reopen();
  FakeHeroes again(assets);
  const auto before = commits();
  // The list differs from the first one on purpose: with {1} again, an overwrite would go
  // unnoticed.
  EXPECT_FALSE(again.formation.setupDefault(std::vector<int>{2}));
  EXPECT_EQ(commits(), before);
  EXPECT_EQ(again.formation.listCurrentAsset(), std::vector<FakeAsset*>{a(1)});
  EXPECT_FALSE(again.formation.setupDefault(std::nullopt));
}

TEST_F(FormationStoreTest, EmptyDefaultsSaveAnEmptyFormation) {
  FakeHeroes relics(assets, 1);
  EXPECT_FALSE(relics.formation.setupDefault(std::nullopt));  // no list: nothing, and not marked
  EXPECT_TRUE(relics.formation.setupDefault(std::vector<int>{}));
  // An empty list alone does not prove a save, since a formation that was never written also loads
  // empty. The key has to exist as well.
  EXPECT_TRUE(engine::Prefs::hasKey(PrefKeyFormats::formationKey(1, heroKey)));
  EXPECT_TRUE(savedIds(1).empty());
  EXPECT_FALSE(engine::Prefs::hasKey(PrefKeyFormats::formationKey(2, heroKey)));
  EXPECT_TRUE(relics.formation.listCurrentAsset().empty());
}

TEST_F(FormationStoreTest, SlotOperations) {
  using Store = FormationStore<FakeHeroes, FakeAsset>;
  // One row is one operation on a fresh store. The change receives the fixture as well, so that it
  // can reach the assets through a().
  struct Case {
    const char* why;
    std::vector<int> start;  // 0 an empty slot
    std::function<void(Store&, FormationStoreTest&)> change;
    std::vector<int> after;  // in memory and saved
    // True stands for exactly one commit and false for none, so an operation that saves twice
    // fails too.
    bool committed;  // saved with a change to write
  };
  const Case cases[] = {
      {"the first empty slot is filled",
       {1, 0, 2},
       [](Store& s, FormationStoreTest& t) { EXPECT_EQ(s.addToEmptySlot(t.a(3)), 1); },
       {1, 3, 2},
       true},
      {"a full formation takes nothing",
       {1, 2, 3, 4, 5, 6},
       [](Store& s, FormationStoreTest& t) { EXPECT_EQ(s.addToEmptySlot(t.a(7)), -1); },
       {1, 2, 3, 4, 5, 6},
       false},
      {"an empty formation takes the asset at 0",
       {},
       [](Store& s, FormationStoreTest& t) { EXPECT_EQ(s.addToEmptySlot(t.a(3)), 0); },
       {3},
       true},
      {"a short formation grows at its end",
       {1, 2},
       [](Store& s, FormationStoreTest& t) { EXPECT_EQ(s.addToEmptySlot(t.a(3)), 2); },
       {1, 2, 3},
       true},
      {"replacing with an asset already in the formation swaps",
       {1, 2},
       [](Store& s, FormationStoreTest& t) { s.replace(0, t.a(2)); },
       {2, 1},
       true},
      {"replacing with a new asset drops the old one",
       {1, 2},
       [](Store& s, FormationStoreTest& t) { s.replace(0, t.a(3)); },
       {3, 2},
       true},
      {"replacing an asset with itself leaves the list (saved as it was: nothing to commit)",
       {1, 2},
       [](Store& s, FormationStoreTest& t) { s.replace(t.a(1), t.a(1)); },
       {1, 2},
       false},
      {"replacing outside the list changes and saves nothing",
       {1, 2},
       [](Store& s, FormationStoreTest& t) { s.replace(2, t.a(3)); },
       {1, 2},
       false},
      {"replacing an asset not in the formation changes nothing",
       {1, 2},
       [](Store& s, FormationStoreTest& t) { s.replace(t.a(5), t.a(3)); },
       {1, 2},
       false},
      {"removing empties the slot and keeps the length",
       {1, 2, 3},
       [](Store& s, FormationStoreTest& t) { s.remove(t.a(2)); },
       {1, 0, 3},
       true},
      {"removing at a negative index, past the end or an absent asset does nothing",
       {1, 2, 3},
       [](Store& s, FormationStoreTest& t) {
         // Index 3 is the first one past a list of three. The three calls share one row, and its
         // commit count of 0 covers them together.
         s.remove(-1);
         s.remove(3);
         s.remove(t.a(6));
       },
       {1, 2, 3},
       false},
      {"save takes a whole list",
       {1, 2, 3},
       [](Store& s, FormationStoreTest& t) { s.save({nullptr, t.a(4)}); },
       {0, 4},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The prefs are cleared before the store is built; otherwise it would load the array left by
    // the previous row.
    engine::Prefs::deleteAll();
    FakeHeroes heroes(assets);
    std::vector<FakeAsset*> start;
    for (int id : c.start) start.push_back(id ? a(id) : nullptr);
    heroes.formation.save(start);
    // Counted after the start list is saved, so that only the commits of the operation itself are
    // measured.
    const auto before = commits();
    c.change(heroes.formation, *this);
    EXPECT_EQ(idsOf(heroes.formation.listCurrentAsset()), c.after);
    EXPECT_EQ(savedIds(1), c.after);
    EXPECT_EQ(commits() - before, c.committed ? 1 : 0);
  }
}

TEST_F(FormationStoreTest, SwitchingFormations) {
  FakeHeroes heroes(assets);
  heroes.formation.setupDefault(std::vector<int>{1});
  heroes.formation.addToEmptySlot(a(2));
  // Written past the store while formation 1 is current, so only the switch to formation 2 can
  // bring these ids into memory.
  PrefsArrayStore::SetIntArray(PrefKeyFormats::formationKey(2, heroKey), {3, 0, 99});  // 99: no such asset

  const auto before = commits();
  // Formation 1 is already current, so this has nothing to save; the switch to 2 below costs one
  // commit, for the new id.
  heroes.formation.setFormationId(1);
  EXPECT_EQ(commits(), before);
  heroes.formation.setFormationId(2);
  EXPECT_EQ(commits(), before + 1);
  EXPECT_EQ(heroes.formation.id(), 2);
  EXPECT_EQ(idsOf(heroes.formation.listCurrentAsset()), (std::vector<int>{3, 0, 0}));  // unknown ids load empty
  EXPECT_TRUE(heroes.formation.isPickedUp(a(3)));
  EXPECT_FALSE(heroes.formation.isPickedUp(a(2)));
  // {3, 0, 99} was loaded as {3, 0, 0}, so the first empty slot is index 1 and asset 4 goes there.
  // The whole list is saved again, which gives {3, 4, 0}.
  heroes.formation.addToEmptySlot(a(4));
  EXPECT_EQ(savedIds(2), (std::vector<int>{3, 4, 0}));  // the unknown id is saved as 0
  // Formation 1 keeps its own array: neither the switch nor the later change to formation 2 may
  // touch it.
  EXPECT_EQ(savedIds(1), (std::vector<int>{1, 2}));

  engine::Prefs::reopen();
  FakeHeroes again(assets);
  EXPECT_EQ(again.formation.id(), 2);
  EXPECT_EQ(idsOf(again.formation.listCurrentAsset()), (std::vector<int>{3, 4, 0}));
  // Id 7 is above the maximum of 3 given to init, and it is still accepted.
  again.formation.setFormationId(7);  // never written: an empty formation
  EXPECT_TRUE(again.formation.listCurrentAsset().empty());
}

TEST_F(FormationStoreTest, UnreadableSavedArrayLoadsEmpty) {
  for (const bool floatBlock : {false, true}) {
    SCOPED_TRACE(floatBlock ? "a float block" : "not Base64");
    engine::Prefs::deleteAll();
    const std::string key = PrefKeyFormats::formationKey(1, heroKey);
    if (floatBlock)
      PrefsArrayStore::SetFloatArray(key, {1.f, 2.f});
    else
      engine::Prefs::setString(key, "@@@");
    // The bad value has to be in the prefs before this line, because the store loads its formation
    // while it is being built and the error is expected right after.
    FakeHeroes heroes(assets);
    EXPECT_EQ(log().expect(engine::LogLevel::Error, floatBlock ? "wrong array type" : "not Base64"), 1);
    EXPECT_TRUE(heroes.formation.listCurrentAsset().empty());
    // The store stays usable after the failed load: the asset goes to index 0, and saving it
    // replaces the unreadable value with a good array.
    EXPECT_EQ(heroes.formation.addToEmptySlot(a(5)), 0);
    EXPECT_EQ(savedIds(1), std::vector<int>{5});
  }
}

}  // namespace
