// Saved balances against a kill: a child process grants and spends diamonds, gold and stamina,
// reports each finished operation through a pipe and is killed at a random moment. The reopened
// store must hold the balances after the last reported operation or after the one that followed
// it, with gold's two entries from one value.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/BigNumber.h"
#include "data/Currencies.h"
#include "data/DataFixture.h"
#include "data/StaminaStore.h"
#include "data/SurvivalPassData.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/io/PrefsStore.h"

namespace {
using namespace game;
namespace fs = std::filesystem;

struct Balances {
  int diamonds = 100;
  BigNumber gold;
  int stamina = StaminaStore::defaultStamina;
  int spentStamina = 0;
  bool operator==(const Balances& o) const {
    return diamonds == o.diamonds && gold.num == o.gold.num && gold.unitIndex == o.gold.unitIndex &&
           stamina == o.stamina && spentStamina == o.spentStamina;
  }
};

const BigNumber kGoldGrant(2.5f, 1);
const BigNumber kGoldPrice(1.5f, 1);

// Operation n (from 1) changes one store, in one commit; every spend is covered.
void runOperation(int n) {
  switch ((n - 1) % 6) {
    case 0: DiamondResource::update(7, true, true); break;
    case 1: BigCoinResource::update(kGoldGrant, true); break;
    case 2: StaminaStore::update(4); break;
    case 3: DiamondResource::tryToConsume(5); break;
    case 4: BigCoinResource::tryToConsume(kGoldPrice); break;
    default: StaminaStore::tryToConsume(3, false); break;  // from full: the stamina row restarts too
  }
}

// The balances after n operations, computed the way the stores compute them.
Balances expectedAfter(int n) {
  Balances b;
  for (int i = 1; i <= n; ++i) {
    switch ((i - 1) % 6) {
      case 0: b.diamonds += 7; break;
      case 1: b.gold = b.gold + kGoldGrant; break;
      case 2: b.stamina += 4; break;
      case 3: b.diamonds -= 5; break;
      case 4: b.gold = b.gold + -kGoldPrice; break;
      default:
        b.stamina -= 3;
        b.spentStamina += 3;
        break;
    }
  }
  return b;
}

class SavedBalances : public game::testing::DataFixture {
 protected:
  SavedBalances() {
    std::string tmpl = (fs::temp_directory_path() / "balances-test-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~SavedBalances() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  engine::EngineConfig fileConfig() const {
    engine::EngineConfig c = config();
    c.persistentDataPath = dir_;
    return c;
  }
  /// What a fresh start of the game finds in the folder.
  Balances reopened(std::vector<std::string>& keys) {
    engine::StaticRegistry::resetAll();
    Balances b;
    {
      engine::Engine probe(fileConfig());
      b.diamonds = DiamondResource::value();
      b.gold = BigCoinResource::value();
      b.stamina = StaminaStore::stamina();
      b.spentStamina = SurvivalPassData::spentStamina();
      keys = probe.module<engine::PrefsStore>().keys();
    }
    engine::StaticRegistry::resetAll();
    return b;
  }
  std::string dir_;
};

/// The next report of the child, or 0 when it ended or stayed silent for 10 s.
int nextReport(int fd) {
  pollfd p{fd, POLLIN, 0};
  int n = 0;
  if (poll(&p, 1, 10000) <= 0 || read(fd, &n, sizeof n) != sizeof n) return 0;
  return n;
}

TEST_F(SavedBalances, AKilledProcessKeepsTheLastOperationOrTheOneAfterIt) {
  ASSERT_FALSE(dir_.empty());
  std::mt19937 rng(20261230);
  int done = 0;  // operations the folder holds
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      engine::StaticRegistry::resetAll();
      engine::Engine child(fileConfig());
      if (engine::Prefs::openStatus() != engine::PrefsStatus::Ok) _exit(2);
      for (int n = done + 1; n <= done + 200; ++n) {
        runOperation(n);
        if (write(fds[1], &n, sizeof n) != sizeof n) _exit(3);
      }
      _exit(0);
    }
    close(fds[1]);
    const int wanted = std::uniform_int_distribution<int>(1, 40)(rng);
    int known = done;
    for (int reports = 0; reports < wanted; ++reports) {
      const int n = nextReport(fds[0]);
      if (n == 0) break;
      known = n;
    }
    kill(pid, SIGKILL);
    for (int n; (n = nextReport(fds[0])) != 0;) known = n;  // reported before the kill landed
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    ASSERT_GT(known, done) << "the child reported nothing";

    std::vector<std::string> keys;
    const Balances found = reopened(keys);
    if (found == expectedAfter(known + 1)) {
      done = known + 1;
    } else {
      ASSERT_TRUE(found == expectedAfter(known))
          << "after " << known << " operations: diamonds " << found.diamonds << ", gold " << found.gold.num << "@"
          << found.gold.unitIndex << ", stamina " << found.stamina << ", spent " << found.spentStamina;
      done = known;
    }
    for (const std::string& key : keys) EXPECT_NE(PrefKeyMap::find(key), nullptr) << key;
  }
  EXPECT_GT(done, 20);
}

}  // namespace
