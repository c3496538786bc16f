/*
 * Runs the download routines, the folder helpers and the upload routine against a temporary data
 * folder, then repeats the plain download over a loopback server. The four downloads share one
 * table, so a test picks one by index, starts it on a host component and steps frames until the
 * callback has written into a Heard record. The assertions compare that record with the bytes on
 * disk. The old file and the scripted answer must be in place before frames are stepped, and the
 * record must outlive the routine, because the callbacks hold references to it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InitScript.h"
#include "engine/OutsideLoopbackServer.h"
#include "engine/OutsideTempDir.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/Files.h"
#include "engine/io/WebModule.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/testing/FakeWeb.h"
#include "engine/testing/Fixture.h"
#include "engine/world/Texture.h"
#include "platform/FirebaseHelper.h"
#include "platform/LocalFileHelper.h"
#include "platform/Texts.h"
#include "platform/UploadBehaviour.h"
#include "platform/WebDownloader.h"

namespace {
using namespace game;
using engine::LogLevel;
namespace Files = engine::Files;
namespace WebDownloader = game::WebDownloader;

struct Host : engine::Behaviour {};

// What a routine handed back: one line per onComplete, the onProgress calls, and whether each
// came before its request was sent.
struct Heard {
  std::vector<std::string> completes;
  int progress = 0;
  // Starts true and is and-ed with each call, so one late call turns it false for good. With no
  // progress call at all it stays true, which is why the tests check the count beside it.
  bool progressBeforeSend = true;
  WebDownloader::Progress onProgress() {
    // Captures this, so a Heard must neither move nor die while its routine can still call back.
    return [this](const std::shared_ptr<engine::web::Request>& r) {
      ++progress;
      progressBeforeSend = progressBeforeSend && !r->isSent();
    };
  }
};

// Levels four different signatures to one: a url, a path and a record to fill. The progress flag
// says whether the routine is given an onProgress callback.
struct Routine {
  const char* name;
  std::function<engine::Routine(std::string url, std::string path, Heard& h)> start;
  bool progress;
};
// The order is a contract: tests use index 0 for the plain download, 1 for the text and 3 for the
// texture, and the expected texts are listed in the same order.
const Routine routines[] = {
    {"download",
     [](std::string u, std::string p, Heard& h) {
       return WebDownloader::download(std::move(u), std::move(p), [&h](bool ok) { h.completes.push_back(ok ? "true" : "false"); },
                                      h.onProgress());
     },
     true},
    {"text",
     [](std::string u, std::string p, Heard& h) {
       // Reporting the size separates an empty text, "text 0", from no text at all, "null".
       return WebDownloader::downloadTextFile(
           std::move(u), std::move(p),
           [&h](const std::optional<std::string>& t) { h.completes.push_back(t ? "text " + std::to_string(t->size()) : "null"); },
           h.onProgress());
     },
     true},
    {"audio",
     [](std::string u, std::string p, Heard& h) {
       // The clip is told by its byte count, so the test can send the PNG bytes as audio and still
       // know what to expect.
       return WebDownloader::downloadAudio(
           std::move(u), std::move(p),
           [&h](std::shared_ptr<engine::AudioClip> c) { h.completes.push_back(c ? "clip " + std::to_string(c->bytes().size()) : "null"); },
           h.onProgress());
     },
     true},
    {"texture",
     [](std::string u, std::string p, Heard& h) {
       return WebDownloader::downloadTexture(std::move(u), std::move(p), [&h](std::shared_ptr<engine::Texture> t) {
         h.completes.push_back(t ? "texture " + std::to_string(t->width()) : "null");
       });
     },
     false},
};

// An unreadable image becomes an empty string, which the caller catches with an assertion before
// any routine runs.
std::string image() { return Files::readAllText(std::string(GAME_SOURCE_DIR) + "/tests/engine/data/dot.png").value_or(""); }

class LocalFilesTest : public engine::testing::Fixture {
 protected:
  engine::EngineConfig config() const override {
    engine::EngineConfig c = Fixture::config();
    c.persistentDataPath = data.path();
    return c;
  }
  // Made on first use and then kept, so all routines of one test run on the same component.
  Host& host() {
    if (!host_) host_ = engine::Ref<Host>(engine::SceneObject::create("Host")->addComponent<Host>());
    return *host_;
  }
  std::string at(const std::string& relative) const { return data / relative; }

  // Constructed before host_ and so destroyed after it: the folder object outlives the test's
  // reference to the component.
  outside_test::TempDir data;
  engine::Ref<Host> host_;
};

// Each routine against each kind of answer: only a complete 2xx answer is saved and reported as
// success; every other ending leaves the old file and answers false or null, exactly once.
TEST_F(LocalFilesTest, EachRoutineByEachAnswer) {
  const std::string png = image();
  ASSERT_FALSE(png.empty());
  // One byte over the limit, the smallest body that has to be refused.
  const std::string oversize(engine::web::MaxBodyBytes + 1, 'x');
  struct Answer {
    const char* name;
    std::function<void(engine::testing::FakeWeb&, const std::string&)> script;
  } answers[] = {
      {"200", [&](auto& w, auto& u) { w.respond(u, 200, png); }},
      {"204", [](auto& w, auto& u) { w.respond(u, 204); }},
      {"404", [](auto& w, auto& u) { w.respond(u, 404, "not here"); }},  // the error body is never saved
      {"500", [](auto& w, auto& u) { w.respond(u, 500, "broke"); }},
      {"connection", [](auto& w, auto& u) { w.failConnection(u); }},
      {"oversize", [&](auto& w, auto& u) { w.respond(u, 200, oversize); }},  // past the engine's cap
  };
  // The width comes from decoding the same image, so the expectation follows the file and not a
  // fixed number.
  const std::string dotWidth = std::to_string(engine::Texture::fromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))->width());
  const std::string ok[] = {"true", "text " + std::to_string(png.size()), "clip " + std::to_string(png.size()), "texture " + dotWidth};
  for (std::size_t r = 0; r < std::size(routines); ++r) {
    for (const Answer& a : answers) {
      const std::string label = std::string(routines[r].name) + " " + a.name;
      // Each pair gets its own url and its own file, so one pair's answer cannot serve another and
      // the files can be counted at the end.
      const std::string url = "https://cdn.test/" + std::string(routines[r].name) + "/" + a.name;
      const std::string path = std::string("dl/") + routines[r].name + "-" + a.name + ".bin";
      ASSERT_TRUE(Files::createDirectories(at("dl")));
      ASSERT_TRUE(Files::writeAllText(at(path), "old"));
      a.script(web(), url);
      Heard h;
      host().startRoutine(routines[r].start(url, path, h));
      stepFrames(3);
      // The names are C strings; making one side a std::string compares the text and not the
      // pointers.
      const bool full = a.name == std::string("200");
      const bool empty = a.name == std::string("204");
      // An empty answer writes nothing, except the text file, whose empty text is a text.
      std::string expected = full ? ok[r] : "null";
      std::string file = full ? png : "old";
      // For the 204 answer this gives: download "true" with "old" kept, text "text 0" with an
      // emptied file, audio and texture "null" with "old" kept.
      if (r == 0) expected = full || empty ? "true" : "false";
      if (r == 1 && empty) expected = "text 0", file = "";
      // Comparing the whole vector catches a second callback as well as a missing one.
      EXPECT_EQ(h.completes, std::vector<std::string>{expected}) << label;
      EXPECT_EQ(Files::readAllText(at(path)), file) << label;
      EXPECT_EQ(h.progress, routines[r].progress ? 1 : 0) << label;
      EXPECT_TRUE(h.progressBeforeSend) << label;
    }
  }
  // Four routines by six answers make 24 files, so a leftover temporary file would show as 25.
  EXPECT_EQ(Files::listFiles(at("dl")).size(), std::size(routines) * std::size(answers)) << "no temporary file left";
  log().expect(LogLevel::Error, "not a PNG or JPEG image");  // the 204 texture
  log().expect(LogLevel::Error, "");                          // the engine's lines for the failures
}

// The callback still gets a texture, here 3 wide, although nothing is written to the path. The PNG
// in the table test is both passed on and saved.
TEST_F(LocalFilesTest, AJpegIsPassedOnUnwritten) {
  // Built from a list of characters because the data holds zero bytes, at which a conversion from
  // a C string would stop.
  const std::string jpeg = {'\xff', '\xd8', '\xff', '\xc0', '\x00', '\x0b', '\x08', '\x00', '\x02', '\x00', '\x03', '\x01'};
  web().respond("https://cdn.test/photo", 200, jpeg);
  Heard h;
  host().startRoutine(routines[3].start("https://cdn.test/photo", "photo.png", h));
  stepFrames(3);
  EXPECT_EQ(h.completes, std::vector<std::string>{"texture 3"});
  EXPECT_FALSE(Files::exists(at("photo.png")));
}

// A write that fails (the disk full at the rename) is a failure, and the old file stays.
TEST_F(LocalFilesTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(Files::writeAllText(at("pack.bin"), "old"));
  web().respond("https://cdn.test/pack", 200, "new");
  Heard h;
  host().startRoutine(routines[0].start("https://cdn.test/pack", "pack.bin", h));
  // Armed after the setup write above, so the fault is left for the download's own write.
  Files::detail::injectWriteFault(Files::detail::WriteFault::Rename);
  stepFrames(3);
  EXPECT_EQ(h.completes, std::vector<std::string>{"false"});
  EXPECT_EQ(Files::readAllText(at("pack.bin")), "old");
  EXPECT_EQ(log().count(LogLevel::Warning, std::string(Texts::downloadWriteFailed) + "pack.bin"), 1);
  log().expect(LogLevel::Error, "");
}

// Writes stay in the data folder: an absolute path inside it stands for itself, anything leading
// out is refused before any request goes out.
TEST_F(LocalFilesTest, DownloadTargetsStayInsideTheDataFolder) {
  outside_test::TempDir elsewhere;
  web().respond("https://cdn.test/*", 200, "new");
  // The fourth path shows why counting the leading dots is not enough: it enters a, steps back,
  // then climbs one level above the data folder.
  struct Case {
    std::string path;
    bool allowed;
  } cases[] = {
      {data / "abs/inside.bin", true},  // absolute, inside: stands for itself
      {elsewhere / "outside.bin", false},
      {"../escape.bin", false},
      {"a/../../escape.bin", false},
      {"folder/", false},  // no file name
  };
  for (const Case& c : cases) {
    Heard h;
    // The request count runs on across the cases, so each one is measured from its own starting
    // value.
    const int before = web().count("*");
    host().startRoutine(routines[0].start("https://cdn.test/x", c.path, h));
    stepFrames(3);
    EXPECT_EQ(h.completes, std::vector<std::string>{c.allowed ? "true" : "false"}) << c.path;
    EXPECT_EQ(web().count("*") - before, c.allowed ? 1 : 0) << c.path;
  }
  // Nothing in the test creates the abs folder, so the download has to make the parent itself.
  EXPECT_EQ(Files::readAllText(data / "abs/inside.bin"), "new");
  EXPECT_TRUE(Files::listFiles(elsewhere.path()).empty());
  EXPECT_FALSE(Files::exists(data.path() + "/../escape.bin"));
}

TEST_F(LocalFilesTest, FoldersAndFiles) {
  outside_test::TempDir elsewhere;
  LocalFileHelper::ensureFolderExists("stages/hard/3");
  EXPECT_TRUE(Files::directoryExists(at("stages/hard/3")));
  // The file inside would be lost if the second call removed and remade the folder.
  ASSERT_TRUE(Files::writeAllText(at("stages/hard/3/bg.png"), "img"));
  LocalFileHelper::ensureFolderExists("stages/hard/3");  // a second call changes nothing
  EXPECT_TRUE(Files::exists(at("stages/hard/3/bg.png")));
  LocalFileHelper::ensureFolderExists(data / "abs/dir");
  EXPECT_TRUE(Files::directoryExists(at("abs/dir")));

  // Refused like a download target outside: no folder appears and one warning is written.
  LocalFileHelper::ensureFolderExists(elsewhere / "made");
  EXPECT_FALSE(Files::directoryExists(elsewhere / "made"));
  EXPECT_EQ(log().count(LogLevel::Warning, Texts::localFileOutside), 1);
  // A parent that cannot hold folders (a file in its place): one line, nothing thrown.
  ASSERT_TRUE(Files::writeAllText(at("blocker"), "x"));
  LocalFileHelper::ensureFolderExists("blocker/sub");
  EXPECT_EQ(log().count(LogLevel::Warning, Texts::localFileCannotCreate), 1);
  log().expect(LogLevel::Error, "");

  EXPECT_TRUE(LocalFileHelper::doesFileExist("stages/hard/3/bg.png"));
  EXPECT_FALSE(LocalFileHelper::doesFileExist("stages/hard/3"));  // a folder is no file
  // Looking is wider than writing: the same outside folder in which ensureFolderExists made
  // nothing may still be probed for a file.
  ASSERT_TRUE(Files::writeAllText(elsewhere / "probe.txt", "x"));
  EXPECT_TRUE(LocalFileHelper::doesFileExist(elsewhere / "probe.txt"));  // an absolute path stands for itself

  EXPECT_EQ(LocalFileHelper::getAndroidInternalFilesDir(), Texts::androidInternalDirFallback);
  // The answer has to stay the fallback when the platform changes to Android.
  engine::Application::setPlatform(engine::Platform::Android);
  EXPECT_EQ(LocalFileHelper::getAndroidInternalFilesDir(), Texts::androidInternalDirFallback) << "no candidate here";
}

// With Firebase unavailable, a missing or empty folder ends the routine within five frames, while
// a folder holding one file leaves it running.
TEST_F(LocalFilesTest, UploadBehaviourWaitsAtItsFirstFileForGood) {
  const StartupTable table = StartupTable::game();
  ASSERT_FALSE(table.thirdParties.empty());
  EXPECT_EQ(table.thirdParties.front().first, "cloudStorageInitialize") << "the cloud store starts first";
  EXPECT_FALSE(FirebaseHelper::firebaseAvailable());
  ASSERT_TRUE(Files::createDirectories(at("empty")));
  ASSERT_TRUE(Files::createDirectories(at("full")));
  ASSERT_TRUE(Files::writeAllText(at("full/a.png"), "a"));
  struct Case {
    std::string folder;
    bool running;
  } cases[] = {{at("missing"), false}, {at("empty"), false}, {at("full"), true}};
  for (const Case& c : cases) {
    // The component stays unstarted on an inactive object; its routine runs on the host.
    auto obj = engine::SceneObject::create("Upload");
    obj->setActive(false);
    auto& upload = obj->addComponent<UploadBehaviour>();
    // Set before the routine is created, so that the routine has its folder from the first step.
    upload.folderPath = c.folder;
    engine::RoutineHandle r = host().startRoutine(upload.coroutineUpload());
    stepFrames(5);
    EXPECT_EQ(r.running(), c.running) << c.folder;
  }
  // One warning for all three cases together, so a run can end without one.
  EXPECT_EQ(log().count(LogLevel::Warning, Texts::uploadNoFolder), 1);
}

// The real transport: a partial or failed download never reaches the file.
class LoopbackFilesTest : public LocalFilesTest {
 protected:
  // The curl transport is chosen after the base set-up, so nothing done there can replace it.
  void SetUp() override {
    LocalFilesTest::SetUp();
    engine::web::useCurlTransport();
  }
  // Real answers take no fixed number of frames, so this waits up to ten seconds for a post, steps
  // once and looks again, at most 400 times. The vector is taken by reference to see what the
  // callback adds; false means nothing came.
  bool finish(const std::vector<std::string>& completes) {
    for (int i = 0; i < 400 && completes.empty(); ++i) {
      engine::detail::waitForPost(std::chrono::seconds(10));
      step();
    }
    return !completes.empty();
  }
  outside_test::LoopbackServer server;
};

TEST_F(LoopbackFilesTest, NeverAPartialFile) {
  // The cases share one target and their order matters: "old" must survive both failures before
  // /ok replaces it with "hello".
  struct Case {
    const char* path;
    const char* heard;
    const char* file;
  } cases[] = {{"/missing", "false", "old"}, {"/cut", "false", "old"}, {"/ok", "true", "hello"}};
  ASSERT_TRUE(Files::createDirectories(at("net")));
  ASSERT_TRUE(Files::writeAllText(at("net/a.bin"), "old"));
  for (const Case& c : cases) {
    Heard h;
    host().startRoutine(routines[0].start(server.url(c.path), "net/a.bin", h));
    ASSERT_TRUE(finish(h.completes)) << c.path;
    EXPECT_EQ(h.completes, std::vector<std::string>{c.heard}) << c.path;
    EXPECT_EQ(Files::readAllText(at("net/a.bin")), c.file) << c.path;
    EXPECT_EQ(Files::listFiles(at("net")), std::vector<std::string>{"a.bin"}) << c.path;  // no temporary file
  }
  log().expect(LogLevel::Error, "");
}

}  // namespace
