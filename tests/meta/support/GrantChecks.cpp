/*
 * Checks a grant path in two ways. The opening check repeats the granting tap within one showing
 * and after a reopen, and compares the stores with the text expected for zero, one and two
 * openings. The kill check forks a child that runs the path on a store in a temporary folder,
 * reports through a pipe and is then killed. The parent afterwards opens the same folder in a new
 * engine and compares what it holds.
 */
#include "meta/support/GrantChecks.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "native/DesktopSdk.h"

namespace metatest {

namespace fs = std::filesystem;

void expectOneGrantPerOpening(const GrantPath& path) {
  ASSERT_TRUE(path.open && path.tap && path.step && path.stores && path.afterOpenings);
  EXPECT_EQ(path.stores(), path.afterOpenings(0)) << "before the first opening";

  path.open();
  path.step(path.openFrames);
  path.tap();
  path.tap();  // the same frame
  path.step(1);
  path.tap();  // the next frame
  if (path.finishAd) {
    path.tap();  // while the ad plays
    path.finishAd();
  }
  path.step(path.settleFrames);
  path.tap();  // long after, in the same showing
  path.step(path.settleFrames);
  EXPECT_EQ(path.stores(), path.afterOpenings(1)) << "taps before the screen re-arms grant once";

  path.open();
  path.step(path.openFrames);
  path.tap();
  path.tap();
  path.step(1);
  path.tap();
  if (path.finishAd) path.finishAd();
  path.step(path.settleFrames);
  EXPECT_EQ(path.stores(), path.afterOpenings(2)) << "a reopened screen grants once more";
}

namespace {

/// The child's report, or false when it ended or stayed silent for 20 s.
bool waitReport(int fd) {
  // A child that exits closes the pipe, and read then returns 0 instead of a byte; this works only
  // because the parent has closed its own write end.
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  return poll(&p, 1, 20000) > 0 && read(fd, &c, 1) == 1 && c == 'g';
}

[[noreturn]] void runChild(const engine::EngineConfig& config, const KillPath& path, int fd) {
  // The fork copied the parent's static state, so it is reset before the child's engine starts. On
  // failure the child leaves through _exit, which keeps it out of the parent's test run and exit
  // handlers.
  engine::StaticRegistry::resetAll();
  engine::Engine child(config);
  if (engine::Prefs::openStatus() != engine::PrefsStatus::Ok) _exit(2);
  child.scenes().createEmpty("Test");
  native::DesktopSdk::install();
  if (path.setUp) path.setUp();
  for (int i = 0; i < path.warmFrames; ++i) child.step(1.f / 60);
  path.tap();
  if (path.granted) {
    int frames = 0;
    // At 1/60 second a frame, the default limit of 1200 frames is 20 seconds of game time.
    while (!path.granted()) {
      if (++frames > path.maxFrames) _exit(4);
      child.step(1.f / 60);
    }
  }
  const char c = 'g';
  if (write(fd, &c, 1) != 1) _exit(3);
  for (;;) pause();  // killed here, before another frame could commit anything
}

}  // namespace

void expectGrantSurvivesKill(const engine::EngineConfig& base, const KillPath& path) {
  ASSERT_TRUE(path.tap && path.stores);
  std::string tmpl = (fs::temp_directory_path() / "meta-grant-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const std::string dir = tmpl;
  engine::EngineConfig config = base;
  config.persistentDataPath = dir;

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    runChild(config, path, fds[1]);
  }
  close(fds[1]);
  const bool reported = waitReport(fds[0]);
  // This also holds after an early exit: until waitpid runs, the pid stays reserved for the child.
  kill(pid, SIGKILL);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(reported) << "the child never reported its grant (status " << status << ")";

  if (reported) {
    engine::StaticRegistry::resetAll();
    std::string found;
    {
      // The enclosing block ends this engine before the statics are reset again.
      engine::Engine probe(config);
      probe.scenes().createEmpty("Test");
      native::DesktopSdk::install();
      // A fresh start of the game: the same set-up and start-up frames, no tap.
      if (path.setUp) path.setUp();
      for (int i = 0; i < path.warmFrames; ++i) probe.step(1.f / 60);
      found = path.stores();
    }
    engine::StaticRegistry::resetAll();
    EXPECT_EQ(found, path.expected) << "the reopened store after the kill";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace metatest
