// The real transport against a loopback server started by each test.
#include <gtest/gtest.h>

#include <chrono>

#include "OutsideLoopbackServer.h"
#include "OutsideTempDir.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/WebModule.h"
#include "engine/io/WebRequest.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
using outside_test::LoopbackServer;
using outside_test::TempDir;
using web::Request;

class CurlTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    web::useCurlTransport();
  }
  // Steps frames until every request is done. Between steps it blocks on the dispatcher (never
  // sleeps) so the worker's completions have a chance to arrive; bounded in frames and in time.
  bool finish(const std::vector<std::shared_ptr<Request>>& requests) {
    auto allDone = [&] {
      for (auto& r : requests)
        if (!r->isDone()) return false;
      return true;
    };
    for (int i = 0; i < 400 && !allDone(); ++i) {
      detail::waitForPost(std::chrono::seconds(10));
      step();
    }
    return allDone();
  }
  LoopbackServer server_;
};

TEST_F(CurlTest, CallerHeadersStayWithTheCallersOrigin) {
  LoopbackServer other;  // another port: another origin
  server_.setAwayTarget(other.url("/echo"));
  struct Case {
    std::string url;
    std::string body;  // the echo: request body, then the X-Test header it received
  } cases[] = {
      {server_.url("/near"), "|secret"},  // same scheme, host and port: the header goes along
      {server_.url("/away"), "|"},        // another port: the header stays behind
  };
  std::vector<std::shared_ptr<Request>> requests;
  for (const Case& c : cases) {
    requests.push_back(Request::get(c.url));
    requests.back()->setHeader("X-Test", "secret");
    requests.back()->send();
  }
  ASSERT_TRUE(finish(requests));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    EXPECT_EQ(requests[i]->result(), web::Result::Success);
    EXPECT_EQ(requests[i]->text(), cases[i].body);
  }
}

TEST_F(CurlTest, ResultTable) {
  struct Case {
    std::string url;
    web::Result result;
    int status;
    const char* body;
    float timeout = 30.f;
  } cases[] = {
      {server_.url("/ok"), web::Result::Success, 200, "hello"},
      {server_.url("/empty"), web::Result::Success, 204, ""},
      {server_.url("/redirect"), web::Result::Success, 200, "hello"},
      {server_.url("/missing"), web::Result::ProtocolError, 404, "not here"},
      {server_.url("/fail"), web::Result::ProtocolError, 500, "server broke"},
      {server_.url("/loop"), web::Result::ProtocolError, 302, ""},
      {server_.url("/to-file"), web::Result::ConnectionError, 302, ""},  // redirects stay on http(s)
      {server_.url("/hold"), web::Result::ConnectionError, 0, "", 0.3f},
      {server_.url("/huge"), web::Result::DataProcessingError, 200, ""},
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/ok", web::Result::ConnectionError, 0, ""},
  };
  std::vector<std::shared_ptr<Request>> requests;
  for (const Case& c : cases) {
    requests.push_back(Request::get(c.url));
    requests.back()->setTimeout(c.timeout);
    requests.back()->send();
  }
  ASSERT_TRUE(finish(requests));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(requests[i]->result(), c.result) << c.url << ": " << requests[i]->error();
    EXPECT_EQ(requests[i]->status(), c.status) << c.url;
    EXPECT_EQ(requests[i]->text(), c.body) << c.url;
  }
  EXPECT_EQ(requests[7]->error(), "Timeout was reached");
}

TEST_F(CurlTest, NothingCompletesOnTheWorkerOrInsideSend) {
  auto req = Request::get(server_.url("/ok"));
  std::int64_t doneFrame = -1;
  Phase donePhase = Phase::Time;
  bool onMain = false;
  req->onComplete([&](Request&) {
    doneFrame = engine().frameCount();
    donePhase = engine().phase();
    onMain = MainThread::isMainThread();
  });
  req->send();
  EXPECT_FALSE(req->isDone());
  // The completion is posted to the dispatcher; it is applied only by the next frame.
  ASSERT_TRUE(detail::waitForPost(std::chrono::seconds(10)));
  EXPECT_FALSE(req->isDone());
  step();
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(doneFrame, 1);
  EXPECT_EQ(donePhase, Phase::Dispatch);
  EXPECT_TRUE(onMain);
}

TEST_F(CurlTest, PostSendsBodyAndHeaders) {
  auto req = Request::post(server_.url("/echo?k=v"), "payload", "text/plain");
  req->setHeader("X-Test", "header-value");
  req->send();
  ASSERT_TRUE(finish({req}));
  EXPECT_TRUE(req->succeeded());
  EXPECT_EQ(req->text(), "payload|header-value");
}

// Downloads replace the target only on success; failures (404, 500, a body cut short, a refused
// connection) keep the old file and leave no temporary file behind.
TEST_F(CurlTest, DownloadAtomicity) {
  TempDir dir;
  const std::string target = dir / "pack.bin";
  struct Case {
    std::string url;
    web::Result result;
  } failures[] = {{server_.url("/missing"), web::Result::ProtocolError},
                  {server_.url("/fail"), web::Result::ProtocolError},
                  {server_.url("/cut"), web::Result::ConnectionError},
                  {server_.url("/huge"), web::Result::DataProcessingError},
                  {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/ok",
                   web::Result::ConnectionError}};
  ASSERT_TRUE(Files::writeAllText(target, "old"));
  for (const Case& c : failures) {
    auto req = Request::download(c.url, dir.path(), "pack.bin");
    req->send();
    ASSERT_TRUE(finish({req})) << c.url;
    EXPECT_EQ(req->result(), c.result) << c.url;
    EXPECT_EQ(Files::readAllText(target), "old") << c.url;
    EXPECT_EQ(Files::listFiles(dir.path()), std::vector<std::string>{"pack.bin"}) << c.url;
  }
  // Without an old file, an interrupted download leaves nothing at all.
  auto cut = Request::download(server_.url("/cut"), dir.path(), "fresh.bin");
  cut->send();
  ASSERT_TRUE(finish({cut}));
  EXPECT_EQ(Files::listFiles(dir.path()), std::vector<std::string>{"pack.bin"});

  auto ok = Request::download(server_.url("/redirect"), dir.path(), "pack.bin");
  ok->send();
  ASSERT_TRUE(finish({ok}));
  EXPECT_TRUE(ok->succeeded());
  EXPECT_EQ(Files::readAllText(target), "hello");
  EXPECT_EQ(ok->downloadProgress(), 1.f);
  EXPECT_EQ(Files::listFiles(dir.path()), std::vector<std::string>{"pack.bin"});
}

TEST_F(CurlTest, AbortAHeldRequest) {
  TempDir dir;
  ASSERT_TRUE(Files::writeAllText(dir / "held.bin", "old"));
  auto req = Request::download(server_.url("/hold"), dir.path(), "held.bin");
  req->send();
  step();
  req->abort();
  ASSERT_TRUE(finish({req}));
  EXPECT_EQ(req->result(), web::Result::Aborted);
  EXPECT_EQ(engine().frameCount(), 2);
  EXPECT_EQ(Files::readAllText(dir / "held.bin"), "old");
  EXPECT_EQ(Files::listFiles(dir.path()), std::vector<std::string>{"held.bin"});
}

}  // namespace
