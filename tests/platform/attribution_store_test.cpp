#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Fixture.h"
#include "platform/Texts.h"
#include "platform/sdk/AttributionStore.h"

namespace {
using namespace game;
using engine::LogLevel;
using AttributionTest = engine::testing::Fixture;

const char* const Saved = R"({"attrid":"a1","network":"net"})";

struct Heard {
  std::vector<std::optional<std::string>> attrids;
  AttributionStore::Listener listener() {
    // The callback holds this, so a Heard has to stay in place for as long as the store may call
    // it.
    return [this](const std::optional<AttributionInfo>& info) {
      attrids.push_back(info ? info->attrid : std::optional<std::string>("<none>"));
    };
  }
};

AttributionInfo info(const char* attrid) {
  AttributionInfo i;
  i.attrid = attrid;
  return i;
}

// A run that ended after an attribution message was saved.
void restartWithSaved(const char* text) {
  AttributionStore::saveAttributionText(text);
  engine::Prefs::reopen();
  engine::StaticRegistry::resetAll();
}

TEST_F(AttributionTest, AfterARestartTheSavedRecordReachesTheListenerOnlyThroughGet) {
  restartWithSaved(Saved);
  AttributionStore& store = AttributionStore::GetInstance();
  Heard heard;
  store.SetAttributionInfoListener(heard.listener());  // the saved text is not read here
  EXPECT_TRUE(heard.attrids.empty());

  restartWithSaved(Saved);
  AttributionStore& fresh = AttributionStore::GetInstance();
  // This get is what reads the saved text. It has to come before the listener is set: with the
  // record then held, the listener is answered inside the set call.
  ASSERT_TRUE(fresh.GetAttributionInfo());
  EXPECT_EQ(fresh.GetAttributionInfo()->network, "net");
  Heard second;
  fresh.SetAttributionInfoListener(second.listener());
  EXPECT_EQ(second.attrids, (std::vector<std::optional<std::string>>{"a1"}));
}

TEST_F(AttributionTest, TheListenerHearsAtMostOncePerRun) {
  AttributionStore& store = AttributionStore::GetInstance();
  store.SetAttributionInfo(info("x"));
  Heard first, second;
  store.SetAttributionInfoListener(first.listener());
  store.SetAttributionInfoListener(second.listener());  // delivered stays true
  // Replaces the held record without a delivery: the getter gives "y" at the end, while the first
  // listener still has only "x".
  store.SetAttributionInfo(info("y"));
  store.CallOnce();
  EXPECT_EQ(first.attrids, (std::vector<std::optional<std::string>>{"x"}));
  EXPECT_TRUE(second.attrids.empty());
  EXPECT_EQ(store.GetAttributionInfo()->attrid, "y");
}

TEST_F(AttributionTest, CallOnceAndSetHandOnNoneToAWaitingListener) {
  AttributionStore& store = AttributionStore::GetInstance();
  Heard heard;
  store.SetAttributionInfoListener(heard.listener());  // nothing held: waits
  EXPECT_TRUE(heard.attrids.empty());
  store.CallOnce();
  store.CallOnce();
  EXPECT_EQ(heard.attrids, (std::vector<std::optional<std::string>>{"<none>"}));

  engine::StaticRegistry::resetAll();
  AttributionStore& next = AttributionStore::GetInstance();
  Heard waiting;
  next.SetAttributionInfoListener(waiting.listener());
  next.SetAttributionInfo(std::nullopt);  // an empty message clears and delivers none
  next.SetAttributionInfo(info("late"));
  EXPECT_EQ(waiting.attrids, (std::vector<std::optional<std::string>>{"<none>"}));
}

TEST_F(AttributionTest, AListenerThatSetsARecordIsNotCalledAgain) {
  AttributionStore& store = AttributionStore::GetInstance();
  int calls = 0;
  store.SetAttributionInfoListener([&](const std::optional<AttributionInfo>&) {
    ++calls;
    // Sets a record from inside the delivery. The store has to count the delivery as made before
    // it calls out, or this line would call the listener again without end.
    store.SetAttributionInfo(info("again"));
  });
  store.SetAttributionInfo(info("first"));
  EXPECT_EQ(calls, 1);
}

TEST_F(AttributionTest, SavedTextsThatDoNotReadGiveNone) {
  struct Case {
    const char* saved;
    int errorLines;
  } cases[] = {
      {"{\"attrid\":", 1},    // broken JSON: one line, no record
      {"[\"a1\"]", 1},        // JSON of another kind
      {"{\"attrid\":7}", 1},  // a field of the wrong kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    log().clear();
    restartWithSaved(c.saved);
    EXPECT_FALSE(AttributionStore::GetInstance().GetAttributionInfo());
    EXPECT_EQ(log().expect(LogLevel::Error, "AttributionInfo"), c.errorLines);
  }
  // A blank message is never saved, so the last good text stays.
  restartWithSaved(Saved);
  restartWithSaved("  ");
  EXPECT_EQ(engine::Prefs::getString(Texts::sdkAttributionPrefKey), Saved);
  EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->attrid, "a1");
}

}  // namespace
