#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "OutsideTempDir.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/io/Files.h"
#include "engine/io/WebModule.h"
#include "engine/io/WebRequest.h"
#include "engine/testing/FakeWeb.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
using outside_test::TempDir;
using web::Request;
using WebTest = engine::testing::Fixture;

struct Stamp {
  std::int64_t frame;
  Phase phase;
  bool operator==(const Stamp&) const = default;
};
Stamp now() { return {Engine::current().frameCount(), Engine::current().phase()}; }

struct Host : Behaviour {};

TEST_F(WebTest, FakeResultTable) {
  struct Case {
    const char* url;
    web::Result result;
    int status;
    const char* body;
  } cases[] = {{"https://api.test/ok", web::Result::Success, 200, "hello"},
               {"https://api.test/empty", web::Result::Success, 204, ""},
               {"https://api.test/missing", web::Result::ProtocolError, 404, "not here"},
               {"https://api.test/broken", web::Result::ProtocolError, 500, "boom"},
               {"https://down.test/x", web::Result::ConnectionError, 0, ""},
               {"ftp://api.test/x", web::Result::ConnectionError, 0, ""}};
  web().respond("https://api.test/ok", 200, "hello");
  web().respond("https://api.test/empty", 204);
  web().respond("https://api.test/missing", 404, "not here");
  web().respond("https://api.test/broken", 500, "boom");
  std::vector<std::shared_ptr<Request>> requests;
  for (const Case& c : cases) {
    requests.push_back(Request::get(c.url));
    requests.back()->send();
  }
  step();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Case& c = cases[i];
    const Request& r = *requests[i];
    EXPECT_TRUE(r.isDone()) << c.url;
    EXPECT_EQ(r.result(), c.result) << c.url;
    EXPECT_EQ(r.succeeded(), c.result == web::Result::Success) << c.url;
    EXPECT_EQ(r.status(), c.status) << c.url;
    EXPECT_EQ(r.text(), c.body) << c.url;
  }
  EXPECT_EQ(log().expect(LogLevel::Error, "unsupported URL scheme"), 1);
  EXPECT_EQ(web().requests().size(), 5u);  // the refused scheme never reached the transport
}

// Answered at once in frame k: done in the dispatch phase of k+1, the awaiting routine resumed in
// the routines phase of k+1. An answer after n frames comes n frames later.
TEST_F(WebTest, CompletionTiming) {
  web().respond("https://api.test/now", 200, "a");
  web().respond("https://api.test/later", 200, "b", 2);
  std::vector<std::pair<std::string, Stamp>> seen;
  auto obj = SceneObject::create("host");
  auto& host = obj->addComponent<Host>();
  step();  // frame 1
  auto quick = Request::get("https://api.test/now");
  auto slow = Request::get("https://api.test/later");
  quick->onComplete([&](Request& r) { seen.push_back({"quick " + std::string(r.text()), now()}); });
  slow->onComplete([&](Request& r) { seen.push_back({"slow " + std::string(r.text()), now()}); });
  host.startRoutine([](std::shared_ptr<Request> r, std::vector<std::pair<std::string, Stamp>>& out) -> Routine {
    Request& done = co_await r->send();
    out.push_back({"routine " + std::string(done.text()), now()});
  }(quick, seen));
  slow->send();
  EXPECT_FALSE(quick->isDone());
  EXPECT_EQ(quick->result(), web::Result::InProgress);
  stepFrames(4);
  const std::vector<std::pair<std::string, Stamp>> want{{"quick a", {2, Phase::Dispatch}},
                                                        {"routine a", {2, Phase::Routines}},
                                                        {"slow b", {4, Phase::Dispatch}}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(web().requests()[0].frame, 1);

  // A callback added after completion still runs, in the next dispatch phase.
  quick->onComplete([&](Request&) { seen.push_back({"late", now()}); });
  step();
  EXPECT_EQ(seen.back(), (std::pair<std::string, Stamp>{"late", {6, Phase::Dispatch}}));
}

TEST_F(WebTest, AbortCompletesNextDispatchAndLeavesTheTarget) {
  TempDir dir;
  ASSERT_TRUE(Files::writeAllText(dir / "pack.bin", "old"));
  web().noAnswer("https://cdn.test/*");
  auto req = Request::download("https://cdn.test/pack.bin", dir.path(), "pack.bin");
  int calls = 0;
  req->onComplete([&](Request&) { ++calls; });
  req->send();
  stepFrames(3);
  EXPECT_FALSE(req->isDone());
  req->abort();
  EXPECT_FALSE(req->isDone());
  step();
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->result(), web::Result::Aborted);
  EXPECT_EQ(calls, 1);
  req->abort();  // a second abort changes nothing
  step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Files::readAllText(dir / "pack.bin"), "old");
  EXPECT_EQ(Files::listFiles(dir.path()), std::vector<std::string>{"pack.bin"});
  EXPECT_EQ(web::inFlightCount(), 0u);
}

TEST_F(WebTest, DownloadReplacesTheTargetOnlyOnSuccess) {
  TempDir dir;
  const std::string target = dir / "data/level.json";
  ASSERT_TRUE(Files::createDirectories(dir / "data"));
  ASSERT_TRUE(Files::writeAllText(target, "old"));
  web().respond("https://cdn.test/404", 404, "missing");
  web().respond("https://cdn.test/500", 500, "broken");
  web().failConnection("https://cdn.test/down");
  web().respond("https://cdn.test/new", 200, "new");
  for (const char* url : {"https://cdn.test/404", "https://cdn.test/500", "https://cdn.test/down"}) {
    auto req = Request::download(url, dir.path(), "data/level.json");
    req->send();
    step();
    ASSERT_TRUE(req->isDone());
    EXPECT_FALSE(req->succeeded()) << url;
    EXPECT_EQ(Files::readAllText(target), "old") << url;
    EXPECT_EQ(Files::listFiles(dir / "data"), std::vector<std::string>{"level.json"}) << url;
  }
  auto ok = Request::download("https://cdn.test/new", dir.path(), "data/level.json");
  ok->send();
  step();
  EXPECT_TRUE(ok->succeeded());
  EXPECT_EQ(ok->downloadProgress(), 1.f);
  EXPECT_EQ(Files::readAllText(target), "new");
  EXPECT_EQ(Files::listFiles(dir / "data"), std::vector<std::string>{"level.json"});

  // Downloads into a folder that does not exist yet create it; a target leaving its folder is refused.
  auto fresh = Request::download("https://cdn.test/new", dir.path(), "more/deep/level.json");
  auto escape = Request::download("https://cdn.test/new", dir / "data", "../escaped.json");
  fresh->send();
  escape->send();
  step();
  EXPECT_TRUE(fresh->succeeded());
  EXPECT_EQ(Files::readAllText(dir / "more/deep/level.json"), "new");
  EXPECT_EQ(escape->result(), web::Result::DataProcessingError);
  EXPECT_FALSE(Files::exists(dir / "escaped.json"));
  auto climb = Request::download("https://cdn.test/new", dir.path(), "data/../escaped.json");
  climb->send();
  step();
  EXPECT_EQ(climb->result(), web::Result::DataProcessingError);
  EXPECT_FALSE(Files::exists(dir / "escaped.json"));

  // A symbolic link inside the folder leads nowhere outside it; the short form takes no absolute path.
  TempDir outside;
  ASSERT_EQ(::symlink(outside.path().c_str(), (dir / "data/link").c_str()), 0);
  auto viaLink = Request::download("https://cdn.test/new", dir.path(), "data/link/x.json");
  auto viaLinkDeeper = Request::download("https://cdn.test/new", dir.path(), "data/link/new/x.json");
  auto absolute = Request::download("https://cdn.test/new", outside / "x.json");
  for (auto* r : {&viaLink, &viaLinkDeeper, &absolute}) (*r)->send();
  step();
  for (auto* r : {&viaLink, &viaLinkDeeper, &absolute}) EXPECT_EQ((*r)->result(), web::Result::DataProcessingError);
  EXPECT_TRUE(Files::listFiles(outside.path()).empty());
  EXPECT_FALSE(Files::directoryExists(outside / "new"));
  EXPECT_EQ(log().expect(LogLevel::Error, "outside its folder"), 5);
}

// A routine whose host goes away while it awaits a request never resumes; the request still
// completes and its callbacks run.
TEST_F(WebTest, AwaitingRoutineStoppedBeforeCompletion) {
  web().respond("https://api.test/slow", 200, "x", 1);
  auto obj = SceneObject::create("host");
  auto& host = obj->addComponent<Host>();
  bool resumed = false, completed = false;
  auto req = Request::get("https://api.test/slow");
  req->onComplete([&](Request&) { completed = true; });
  host.startRoutine([](std::shared_ptr<Request> r, bool& flag) -> Routine {
    co_await r->send();
    flag = true;
  }(req, resumed));
  destroy(*obj);
  stepFrames(3);
  EXPECT_TRUE(req->succeeded());
  EXPECT_TRUE(completed);
  EXPECT_FALSE(resumed);
}

TEST_F(WebTest, OversizeBodyFails) {
  web().respond("https://cdn.test/huge", 200, std::string(web::MaxBodyBytes + 1, 'x'));
  auto req = Request::get("https://cdn.test/huge");
  req->send();
  step();
  EXPECT_EQ(req->result(), web::Result::DataProcessingError);
  EXPECT_TRUE(req->text().empty());
}

TEST_F(WebTest, PostUploadAndHeadersReachTheTransportButNotTheLog) {
  TempDir dir;
  ASSERT_TRUE(Files::writeAllText(dir / "save.bin", "save-bytes"));
  web().respond("https://*api.test*", 200, "ok");
  auto post = Request::post("https://user:pw@api.test:8443/score?token=secret-query", "secret-body", "application/json");
  post->setHeader("Authorization", "secret-header");
  // A header that would end its line, or a name that is no header name, never reaches the wire.
  post->setHeader("X-Extra", "secret-a\r\nX-Injected: 1");
  post->setHeader("X-Extra", std::string("secret-b\0tail", 13));
  post->setHeader("Bad Name", "1");
  post->setHeader("X:Injected", "1");
  post->setHeader("", "1");
  EXPECT_EQ(log().count(LogLevel::Warning, "setHeader refused"), 5);
  post->setTimeout(5);
  auto up = Request::upload("https://api.test/cloud/save", dir / "save.bin");
  post->send();
  up->send();
  post->setHeader("X-Late", "1");
  EXPECT_EQ(log().count(LogLevel::Warning, "setHeader after send"), 1);
  step();
  ASSERT_EQ(web().requests().size(), 2u);
  const web::RecordedRequest& p = web().requests()[0];
  EXPECT_EQ(p.method, "POST");
  EXPECT_EQ(p.body, "secret-body");
  EXPECT_EQ(p.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"},
                                                                          {"Authorization", "secret-header"}}));
  EXPECT_EQ(web().requests()[1].method, "PUT");
  EXPECT_EQ(web().requests()[1].body, "save-bytes");
  EXPECT_TRUE(post->succeeded());
  EXPECT_TRUE(up->succeeded());
  EXPECT_TRUE(log().contains("POST api.test/score"));
  for (const char* secret : {"secret", "pw", "8443"}) EXPECT_FALSE(log().contains(secret)) << secret;
}

TEST_F(WebTest, DescribeKeepsMethodHostAndPathOnly) {
  struct Case {
    const char* url;
    const char* want;
  } cases[] = {{"https://a.test/p/q?x=1#f", "GET a.test/p/q"},
               {"http://u:p@a.test:80", "GET a.test/"},
               {"https://a.test?x=1", "GET a.test/"},
               {"http://[::1]:8080/x", "GET [::1]/x"},
               {"file:///data/x.json?v=2", "GET file:///data/x.json"},
               {"file:/data/x.json#top", "GET file:/data/x.json"},
               // A URL without an authority names only its scheme: what follows may be anything.
               {"data:text/plain,secret", "GET data:"},
               {"javascript:secret()", "GET javascript:"},
               {"a.test/p?x=1", "GET a.test/p"}};
  for (const Case& c : cases) EXPECT_EQ(Request::describe("GET", c.url), c.want) << c.url;
}

// file: URLs may only name files inside the streaming assets or the data folder.
class WebFileTest : public engine::testing::Fixture {
 protected:
  EngineConfig config() const override {
    EngineConfig c = Fixture::config();
    c.assetsPath = assets_.path();
    c.persistentDataPath = data_.path();
    return c;
  }
  TempDir assets_;
  TempDir data_;
  TempDir elsewhere_;
};

TEST_F(WebFileTest, FileUrlsInsideAndOutsideTheRoots) {
  ASSERT_TRUE(Files::createDirectories(assets_ / "streaming/sub"));
  ASSERT_TRUE(Files::writeAllText(assets_ / "streaming/sub/a.txt", "streamed"));
  ASSERT_TRUE(Files::writeAllText(assets_ / "outside.txt", "no"));
  ASSERT_TRUE(Files::writeAllText(data_ / "b.txt", "saved"));
  ASSERT_TRUE(Files::writeAllText(elsewhere_ / "c.txt", "no"));
  // Ways out of a root that look like ways in: links, an escaped climb, a folder sharing the prefix.
  std::filesystem::create_symlink(elsewhere_ / "c.txt", data_ / "link.txt");
  std::filesystem::create_directory_symlink(elsewhere_.path(), data_ / "out");
  const std::string sibling = data_.path() + "-sibling";
  ASSERT_TRUE(Files::createDirectories(sibling));
  ASSERT_TRUE(Files::writeAllText(sibling + "/c.txt", "no"));
  struct Case {
    std::string url;
    web::Result result;
    const char* body;
    bool errorLine;
  } cases[] = {
      {"file://" + assets_ / "streaming/sub/a.txt", web::Result::Success, "streamed", false},
      {"file:" + data_ / "b.txt", web::Result::Success, "saved", false},
      {"file://" + assets_ / "streaming/sub/%61.txt", web::Result::Success, "streamed", false},
      {"file://" + data_ / "missing.txt", web::Result::ConnectionError, "", false},
      {"file://" + assets_ / "outside.txt", web::Result::ConnectionError, "", true},
      {"file://" + assets_ / "streaming/../outside.txt", web::Result::ConnectionError, "", true},
      {"file://" + elsewhere_ / "c.txt", web::Result::ConnectionError, "", true},
      {"file://otherhost" + data_ / "b.txt", web::Result::ConnectionError, "", true},
      {"file://" + data_ / "link.txt", web::Result::ConnectionError, "", true},
      {"file://" + data_ / "out/c.txt", web::Result::ConnectionError, "", true},
      {"file://" + assets_ / "streaming/%2e%2e/outside.txt", web::Result::ConnectionError, "", true},
      {"file://" + assets_ / "streaming/sub%2f..%2f..%2foutside.txt", web::Result::ConnectionError, "", true},
      {"file://" + sibling + "/c.txt", web::Result::ConnectionError, "", true},
      {"file://" + data_ / "b.txt%00.png", web::Result::ConnectionError, "", true},
      {"file://" + data_.path(), web::Result::ConnectionError, "", true},
  };
  std::vector<std::shared_ptr<Request>> requests;
  for (const Case& c : cases) {
    requests.push_back(Request::get(c.url));
    requests.back()->send();
    EXPECT_FALSE(requests.back()->isDone());
  }
  step();
  int errorLines = 0;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i]->result(), cases[i].result) << cases[i].url;
    EXPECT_EQ(requests[i]->text(), cases[i].body) << cases[i].url;
    errorLines += cases[i].errorLine;
  }
  EXPECT_EQ(requests[0]->status(), 200);
  EXPECT_EQ(log().expect(LogLevel::Error, "web: GET file:"), errorLines);
  EXPECT_TRUE(web().requests().empty());

  auto copy = Request::download("file://" + assets_ / "streaming/sub/a.txt", data_.path(), "copy.txt");
  copy->send();
  step();
  EXPECT_TRUE(copy->succeeded());
  EXPECT_EQ(Files::readAllText(data_ / "copy.txt"), "streamed");
  std::filesystem::remove_all(sibling);
}

}  // namespace
