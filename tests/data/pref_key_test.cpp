// Key composition, the uniqueness of composed keys and the published key map.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CommonTexts.h"
#include "core/Texts.h"
#include "data/DataFixture.h"
#include "data/PrefKey.h"
#include "data/PrefKeyFormats.h"
#include "data/PrefKeyMap.h"
#include "data/Texts.h"

namespace {
using namespace game;
using PrefKeyTest = game::testing::DataFixture;
const std::string S(Texts::prefKeySeparator);

TEST_F(PrefKeyTest, Composition) {
  struct Case {
    const char* why;
    std::function<std::string()> compose;
    std::string text;
  };
  const Case cases[] = {
      {"a category key's text is its member name", [] { return PrefKey(PrefCategory::LevelHelper).text(); },
       "LevelHelper"},
      {"an empty suffix list still adds the separator",
       [] { return PrefKey(PrefCategory::ReservedCard).append().text(); }, "ReservedCard" + S},
      {"one suffix", [] { return PrefKey(PrefCategory::LevelHelper).append(PrefKey(PrefCategory::HeroHelper)).text(); },
       "LevelHelper" + S + "HeroHelper"},
      {"two appends add the separator twice",
       [] { return PrefKey(PrefCategory::LevelHelper).append().append().text(); }, "LevelHelper" + S + S},
      {"a composed key as suffix keeps its own separator",
       [] {
         PrefKey inner(PrefCategory::FormationHelper);
         inner.append(PrefKey(PrefCategory::RelicHelper));
         return PrefKey(PrefCategory::CurrentPick).append(inner).text();
       },
       "CurrentPick" + S + "FormationHelper" + S + "RelicHelper"},
      {"several suffixes of one append are joined with nothing between",
       [] {
         return PrefKey(PrefCategory::LevelHelper)
             .append({PrefKey::make(PrefCategory::HeroHelper), nullptr, PrefKey::make("Skin")})
             .text();
       },
       "LevelHelper" + S + "HeroHelperSkin"},
      {"a key given as its own suffix adds the text it had",
       [] {
         auto k = PrefKey::make("Self");
         return k->append({k}).text();
       },
       "Self" + S + "Self"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.compose(), c.text) << c.why;
}

TEST_F(PrefKeyTest, BuildExternalAndCloneLeaveTheKeyAlone) {
  PrefKey k("T");
  EXPECT_EQ(k.buildExternal(7), "T7");
  EXPECT_EQ(k.buildExternal(-12), "T-12");
  EXPECT_EQ(k.text(), "T");

  PrefKeyPtr copy = k.clone();
  copy->append(PrefKey(PrefCategory::HeroHelper));
  EXPECT_EQ(k.text(), "T");
  EXPECT_EQ(copy->text(), "T" + S + "HeroHelper");

  // Shared, not copied: a holder of the same key sees the append.
  PrefKeyPtr shared = PrefKey::make(PrefCategory::LevelHelper);
  PrefKeyPtr holder = shared;
  shared->append();
  EXPECT_EQ(holder->text(), "LevelHelper" + S);
}

// Every category, with no suffix, each category as suffix and a composed suffix, through every
// per-entry form with ids 0 to 200: no two keys are equal, and none is a fixed key of the map.
TEST_F(PrefKeyTest, ComposedKeysAreDistinct) {
  std::vector<PrefKeyList> suffixLists = {{}};
  for (PrefCategory c : engine::enumValues<PrefCategory>()) suffixLists.push_back({PrefKey::make(c)});
  auto composite = PrefKey::make(PrefCategory::FormationHelper);
  composite->append(PrefKey(PrefCategory::HeroHelper));
  suffixLists.push_back({composite});

  std::set<std::string> keys;
  std::size_t made = 0;
  auto add = [&](std::string k) {
    ++made;
    keys.insert(std::move(k));
  };
  for (PrefCategory c : engine::enumValues<PrefCategory>()) {
    for (const PrefKeyList& suffixes : suffixLists) {
      const std::string k = PrefKey(c).append(suffixes).text();
      add(k);
      add(PrefKeyFormats::defaultsWrittenKey(k));
      for (std::string_view suffix : {CommonTexts::longLowKeySuffix, CommonTexts::longHighKeySuffix,
                                      Texts::bigNumberMantissaKeySuffix, Texts::bigNumberUnitKeySuffix})
        add(k + std::string(suffix));
      for (PrefCategory member : engine::enumValues<PrefCategory>())
        add(PrefKeyFormats::levelKey(k, engine::enumName(member)));
      for (int id = 0; id <= 200; ++id) {
        add(PrefKeyFormats::levelKey(k, id));
        add(PrefKeyFormats::formationKey(id, k));
      }
    }
  }
  EXPECT_EQ(keys.size(), made) << "two compositions spell the same key";
  for (const PrefKeyForm& form : PrefKeyMap::forms())
    if (PrefKeyMap::isFixed(form.pattern)) {
      EXPECT_EQ(keys.count(form.pattern), 0u) << form.pattern;
    }
}

TEST_F(PrefKeyTest, PatternMatching) {
  struct Case {
    const char* pattern;
    const char* key;
    bool matches;
    const char* why;
  };
  const Case cases[] = {
      {"A#{id}", "A#12", true, "a decimal id"},
      {"A#{id}", "A#-3", true, "ids are not checked, so a negative one is saved too"},
      {"A#{id}", "A#", false, "an id has at least one digit"},
      {"A#{id}", "A#1x", false, "nothing may follow the id"},
      {"A#{member}", "A#Main", true, "a member name"},
      {"A#{member}", "A#7", false, "a member name starts with a letter"},
      {"A:{text}#{id}", "A:#4", true, "an owner may append no suffix"},
      {"A:{text}#{id}", "A:B:C#4", true, "the text may hold separators"},
      {"{id}@A:{text}", "2@A:Hero", true, "a formation array"},
      {"{id}@A:{text}", "@A:Hero", false, "the formation number is required"},
      {"A:{text}", "B:Hero", false, "literal characters must match"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrefKeyMap::matches(c.pattern, c.key), c.matches) << c.why;
}

TEST_F(PrefKeyTest, CheckedInKeyMapIsCurrent) {
  const std::string path = std::string(GAME_SOURCE_DIR) + "/docs/pref-keys.md";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), PrefKeyMap::markdown())
      << path << " is stale: regenerate it with `build/debug/game --list-pref-keys > docs/pref-keys.md`";
}

}  // namespace
