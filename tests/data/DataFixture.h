#pragma once
// The fixture of the player-data tests: a fresh engine, and at the end a check that every key the
// test left in the saved preferences is a form of the published key map.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/PrefKeyMap.h"
#include "engine/io/PrefsStore.h"
#include "engine/testing/Fixture.h"
#include "native/DesktopSdk.h"

namespace game::testing {

class DataFixture : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    native::DesktopSdk::install();  // the game's start-up table starts the ads and analytics
  }
  void TearDown() override {
    for (const std::string& key : storedPrefKeys())
      EXPECT_NE(PrefKeyMap::find(key), nullptr) << "saved key '" << key << "' is no form of the key map";
    Fixture::TearDown();
  }

  /// Transactions committed so far: one per save that had a change to write.
  std::int64_t commits() { return engine().module<engine::PrefsStore>().commitCount(); }
};

}  // namespace game::testing
