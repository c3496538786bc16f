/*
 * Takes the SDK entry object from its first frame through the answers of the native side, then
 * tests the search for a configuration file. The entry object exists before a test body runs but
 * starts only with the first step, so a test can swap the configuration text, add listeners or
 * make a call fail beforehand. Native answers arrive as messages: injectMessage followed by step
 * delivers one at a chosen moment. ConfigSearchTest runs the same fixture over a temporary assets
 * folder that it fills with candidate files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/core/Object.h"
#include "engine/testing/AppEvents.h"
#include "platform/Texts.h"
#include "platform/sdk/ISdkBridge.h"
#include "platform/sdk/KelvaneSDKCallback.h"
#include "platform/sdk/KelvaneSDKConfig.h"
#include "platform/sdk/SdkBridgeProvider.h"

namespace {
using namespace game;
using engine::LogLevel;
using sdk_test::Trace;

const std::string Config = R"({"desktop":{"remoteConfig":[{"key":"k","value":"v"}]}})";

// The last configuration text the native side was started with, if any.
std::optional<std::string> startedWith(const native::DesktopSdk& sim) {
  // Later calls overwrite earlier ones. Without any call it stays none, which is different from a
  // start with an empty text.
  std::optional<std::string> text;
  for (const auto& c : sim.calls())
    if (c.method == "initWithConfig") text = std::get<std::string>(c.args.at(0));
  return text;
}

using KelvaneSdkTest = sdk_test::SdkFixture;

TEST_F(KelvaneSdkTest, WithAConfigTextTheNativeSideStartsOnTheFirstFrameWithoutReadingFiles) {
  step();
  EXPECT_EQ(startedWith(*sim), configText());
  // No candidate line at all means that the file search was never entered.
  EXPECT_EQ(log().count(LogLevel::Info, Texts::sdkConfigCandidate), 0);
  // The text holds keys: its lines name where it came from and its size, never its content.
  EXPECT_FALSE(log().contains("remoteConfig"));
  EXPECT_EQ(log().count(LogLevel::Info, "test-config, " + std::to_string(configText().size()) + " bytes"), 1);
}

TEST_F(KelvaneSdkTest, ASecondEntryObjectIsDestroyedAtOnceAndTheFirstKeepsItsListeners) {
  Trace heard;
  // Queued before the duplicate appears, so hearing the result after the start shows that the
  // duplicate did not take over or clear the queue.
  sdk->getRemoteConfigAsync([&](const std::optional<OnlineConfigResult>& r) { heard.push_back(r ? "config" : "none"); });
  auto second = engine::SceneObject::create("Second");
  second->addComponent<KelvaneSDK>();
  EXPECT_FALSE(second) << "destroyed inside the call that made it";
  EXPECT_EQ(KelvaneSDK::instance(), sdk);
  start();
  EXPECT_EQ(heard, (Trace{"config"}));
  EXPECT_EQ(sim->callCount("initWithConfig"), 1);
}

TEST_F(KelvaneSdkTest, TheStartSubscriberIsToldOnArrivalOrAtOnceAndALaterOneReplacesIt) {
  Trace heard;
  // A missing result counts as failed, just like one whose isSuccess is false.
  auto subscriber = [&](const char* name) {
    return [&heard, name](const std::optional<InitSuccessResult>& r) {
      heard.push_back(std::string(name) + (r && r->isSuccess ? " ok" : " failed"));
    };
  };
  sdk->setInitSuccessDelegate(subscriber("before"));
  start();
  sdk->setInitSuccessDelegate(subscriber("after"));  // told at once with the stored result
  // A second start result. It reaches only "after", because setting that subscriber replaced
  // "before".
  sim->injectMessage("sdkInitSuccess", R"({"isSuccess":false})");
  step();
  EXPECT_EQ(heard, (Trace{"before ok", "after ok", "after failed"}));
}

TEST_F(KelvaneSdkTest, RemoteConfigurationListenersStayQueuedAndHearEveryResult) {
  Trace heard;
  auto listener = [&](const char* name) {
    return [&heard, name](const std::optional<OnlineConfigResult>& r) {
      heard.push_back(std::string(name) + (r ? " " + std::to_string(r->data.size()) : " none"));
    };
  };
  sdk->getRemoteConfigAsync(listener("a"));
  sdk->getRemoteConfigAsync(listener("b"));
  start();
  // A failed result that still carries one entry. Listeners get it with its data, hence the second
  // "a 1" and "b 1", while the synchronous getter gives none for it.
  sim->injectMessage("onlineConfigComplete", R"({"isSuccess":false,"data":[{"key":"x","value":"y"}]})");
  step();
  // Two results: each queued listener twice, in order; a late one is answered at once, also
  // with a failed result, and the failed result gives no entries.
  sdk->getRemoteConfigAsync(listener("late"));
  EXPECT_EQ(heard, (Trace{"a 1", "b 1", "a 1", "b 1", "late 1"}));
  EXPECT_FALSE(sdk->getRemoteConfigSync());
}

TEST_F(KelvaneSdkTest, AListenerAskingAgainDuringTheDeliveryIsAnsweredAtOnceNotQueued) {
  int calls = 0;
  sdk->getRemoteConfigAsync([&](const std::optional<OnlineConfigResult>&) {
    ++calls;
    sdk->getRemoteConfigAsync([&](const std::optional<OnlineConfigResult>&) { ++calls; });
  });
  start();
  // One call is the outer listener's, the other its question, answered from the result already
  // stored. Had the question been queued, the next result would reach it too and the count below
  // would pass 4.
  EXPECT_EQ(calls, 2);
  // A success without entries: the synchronous getter then gives an empty list, not none.
  sdk->fetchComplete(OnlineConfigResult{true, {}});
  EXPECT_EQ(calls, 4) << "the outer listener again, and its question answered at once";
  ASSERT_TRUE(sdk->getRemoteConfigSync());
  EXPECT_TRUE(sdk->getRemoteConfigSync()->empty());
}

TEST_F(KelvaneSdkTest, PauseAndResumeReachTheNativeSideOnlyAfterTheStartResult) {
  sim->failNextCall("initWithConfig");  // the native side never reports its start by itself
  step();
  EXPECT_EQ(log().expect(LogLevel::Error, "initWithConfig"), 1);
  app().pause();
  step();
  app().resume();
  step();
  // Counts cannot be negative, so a sum of 0 means that neither call was made.
  EXPECT_EQ(sim->callCount("onPause") + sim->callCount("onResume"), 0);
  sim->injectMessage("sdkInitSuccess", R"({"isSuccess":false})");  // a failed start still counts
  step();
  app().pause();
  step();
  app().resume();
  step();
  // Exactly one of each: the pause and resume from before the start result are dropped, not caught
  // up on later.
  EXPECT_EQ(sim->callCount("onPause"), 1);
  EXPECT_EQ(sim->callCount("onResume"), 1);
}

TEST_F(KelvaneSdkTest, ShareResultsReachTheirDelegates) {
  start();
  Trace heard;
  sdk->shareFacebook("https://example.com", {1, 2}, [&](const std::string& s) { heard.push_back("ok " + s); },
                     [&](const std::optional<State>& s) { heard.push_back("fail " + std::to_string(s->code)); });
  step();
  // A native call that fails is still answered, through the failure delegate with code -1, so the
  // caller is not left waiting.
  sim->failNextCall("shareFacebookAsync");
  sdk->shareFacebook("https://example.com", {}, [&](const std::string& s) { heard.push_back("ok " + s); },
                     [&](const std::optional<State>& s) { heard.push_back("fail " + std::to_string(s->code)); });
  step();
  EXPECT_EQ(heard, (Trace{"ok " + std::string(Texts::sdkShareSuccessText), "fail -1"}));
}

TEST_F(KelvaneSdkTest, TheAppJumpKeyComesFromTheConfigurationTextElseTheDefault) {
  // Nothing has been stepped yet, so the configuration text has not been read and the default
  // applies.
  EXPECT_EQ(KelvaneSDK::APP_JUMP_SECRET_KEY(), Texts::sdkDefaultAppJumpSecretKey);
  // The text has to be swapped before the first step, since that is when the entry object reads
  // it.
  sdk->configText = std::make_shared<engine::TextAsset>("keys", R"({"appJumpSecretKey":"from-config"})");
  step();
  EXPECT_EQ(KelvaneSDK::APP_JUMP_SECRET_KEY(), "from-config");
  EXPECT_FALSE(log().contains("from-config"));
}

TEST_F(KelvaneSdkTest, AnExistingReceiverChildIsReusedNotGivenASecondComponent) {
  // The child is placed under the entry object, with the receiver's name, before the start, so
  // that the start finds it and does not make its own.
  auto child = engine::SceneObject::create(std::string(Texts::sdkReceiverObjectName), &sdk->object().transform());
  child->addComponent<KelvaneSDKCallback>();
  start();
  std::vector<KelvaneSDKCallback*> receivers;
  child->getComponents(receivers);
  EXPECT_EQ(receivers.size(), 1u);
  EXPECT_EQ(log().count(LogLevel::Info, Texts::sdkReceiverFound), 1);
  // A second receiver on the child would handle the same message again and write this line twice.
  EXPECT_EQ(log().count(LogLevel::Info, "start result received"), 1) << "the start handled once";
}

// --- the configuration files ---

class ConfigSearchTest : public sdk_test::SdkFixture {
 protected:
  // Points the engine's assets at the temporary folder; the candidates lie in its "streaming"
  // subfolder, where write() puts them.
  engine::EngineConfig config() const override {
    engine::EngineConfig c = SdkFixture::config();
    c.assetsPath = root;
    return c;
  }
  void SetUp() override {
    // Clears what an aborted run may have left. The folder is made before the base set-up so that
    // it exists when the engine comes up with it as its assets path.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/streaming");
    SdkFixture::SetUp();
  }
  void TearDown() override {
    // The base goes first, so that the folder is removed only after the fixture has been torn
    // down.
    SdkFixture::TearDown();
    std::filesystem::remove_all(root);
  }
  void write(std::string_view name, const std::string& text) {
    // Binary mode keeps line ends and the byte-order mark as given. The stream is a temporary, so
    // the file is closed and complete when the statement ends.
    std::ofstream(root + "/streaming/" + std::string(name), std::ios::binary) << text;
  }
  // The test's name keeps the folders of this class's tests apart when they run side by side;
  // gtest has already set the current test when it constructs the fixture.
  const std::string root = (std::filesystem::temp_directory_path() /
                            ("sdk-config-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                               .string();
};

// One arrangement of the candidates, listed in the order of configFileNames(), and how far the
// search should get with it.
struct SearchCase {
  const char* why;
  std::vector<std::optional<std::string>> files;  // the three candidates; none: missing
  int requests;                                   // candidates looked at
  std::optional<std::string> started;             // the text initWithConfig was sent, if any
};

TEST_F(ConfigSearchTest, TheFirstAcceptableCandidateStartsTheSdk) {
  const std::string bom = "\xEF\xBB\xBF";
  // A missing file, an HTML page or an unexpanded template passes the search on to the next name,
  // whereas a blank file ends it without a start. In the second row, the first name is missing and
  // the second is accepted with its outer blanks cut off, so two candidates are looked at.
  const std::vector<SearchCase> cases = {
      {"the first file is taken, the others never read", {"{\"a\":1}", "{\"b\":2}", std::nullopt}, 1, "{\"a\":1}"},
      {"a missing first file is skipped; the third is never read", {std::nullopt, " {\"b\":2}\n", "{\"c\":3}"}, 2, "{\"b\":2}"},
      {"an HTML error page served in place of the file", {"<html><body>404</body></html>", "{\"b\":2}", std::nullopt}, 2, "{\"b\":2}"},
      {"a build template left unexpanded", {"@SDK_CONFIG@", std::nullopt, "{\"c\":3}"}, 3, "{\"c\":3}"},
      {"a byte-order mark is dropped", {bom + "{\"a\":1}", std::nullopt, std::nullopt}, 1, "{\"a\":1}"},
      {"a blank file ends the search with the error line", {" \n\t", "{\"b\":2}", std::nullopt}, 1, std::nullopt},
      {"no file at all", {std::nullopt, std::nullopt, std::nullopt}, 3, std::nullopt},
  };
  step();  // the entry object starts from its configuration text; the searches below are the test's
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.why);
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      // Removes the previous row's file first; otherwise a candidate meant to be missing would
      // still be found.
      std::filesystem::remove(root + "/streaming/" + std::string(KelvaneSDKConfig::configFileNames()[i]));
      if (c.files[i]) write(KelvaneSDKConfig::configFileNames()[i], *c.files[i]);
    }
    log().clear();
    // Calls add up over the whole test, the entry object's own start included, so each row is
    // judged by the difference.
    const int before = sim->callCount("initWithConfig");
    KelvaneSDKConfig::GetConfig(*sdk, [&](const std::string& text, std::string_view) {
      SdkBridgeProvider::bridge().initWithConfig(text);
    });
    // Six frames leave room for a search that goes through all three candidates.
    stepFrames(6);
    EXPECT_EQ(log().count(LogLevel::Info, Texts::sdkConfigCandidate), c.requests);
    EXPECT_EQ(sim->callCount("initWithConfig") - before, c.started ? 1 : 0);
    // Without a start in this row, startedWith would still give the text of an earlier one, so it
    // is compared only when a start is expected.
    if (c.started) {
      EXPECT_EQ(startedWith(*sim), c.started);
    }
    EXPECT_EQ(log().expect(LogLevel::Error, Texts::sdkConfigNoneAccepted), c.started ? 0 : 1);
    log().expect(LogLevel::Warning, "cannot read the file");
  }
}

TEST_F(ConfigSearchTest, TheEntryObjectSearchesAfterAFrameAndNeverLogsTheText) {
  write("sdk-config.json", R"({"appKey":"secret-app-key"})");
  // Without a configuration text the entry object turns to the file search.
  sdk->configText = nullptr;
  step();
  EXPECT_EQ(sim->callCount("initWithConfig"), 0) << "the search waits a frame";
  stepFrames(3);
  EXPECT_EQ(startedWith(*sim), R"({"appKey":"secret-app-key"})");
  EXPECT_FALSE(log().contains("secret-app-key"));
  // 27 is the length of the text written above: 2 for the braces, 8 for the quoted key, 1 for the
  // colon and 16 for the quoted value.
  EXPECT_EQ(log().count(LogLevel::Info, "sdk-config.json, 27 bytes"), 2);
}

}  // namespace
