/*
 * Checks the preferences store from two sides: the static Prefs calls, which act on the fixture's
 * running engine, and PrefsStore objects opened directly on a folder. A set or delete is readable
 * at once but stays pending until a frame step, save(), commit() or shutdown writes it, so the
 * tests place those calls and reopen() deliberately to tell remembered values from stored ones.
 * The first half runs without a folder, where the store reports InMemory. The file-backed half
 * damages, locks, starves and kills the database, then compares status, bytes on disk and folder
 * listings with what was there before.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/io/PrefsStore.h"
#include "engine/testing/Fixture.h"
#include "engine/SqliteFaultVfs.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;
using Fx = engine::testing::Fixture;

PrefsStore& storeOf(Engine& e) { return e.module<PrefsStore>(); }

// A fixture whose engine keeps its preferences in a fresh temporary folder.
class PrefsFile : public engine::testing::Fixture {
 protected:
  // The folder is made here because config() hands dir_ to the engine, and that override can be
  // reached only once this part of the object is constructed. mkdtemp rewrites the XXXXXX in
  // place, hence the mutable buffer; on failure dir_ stays empty.
  PrefsFile() {
    std::string tmpl = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor, and the
  // check skips the removal when no folder was made.
  ~PrefsFile() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  EngineConfig config() const override {
    EngineConfig c = Fixture::config();
    c.persistentDataPath = dir_;
    return c;
  }
  // Gives a test case a folder of its own under dir_, apart from the engine's own store in dir_
  // itself. Asking again for the same name returns the existing folder with its contents.
  std::string sub(const std::string& name) const {
    fs::create_directories(fs::path(dir_) / name);
    return (fs::path(dir_) / name).string();
  }
  std::string dir_;
};

// A file that cannot be opened reads as an empty string, so callers cannot tell missing from
// empty; the checks on "-wal" files rely on this.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content. The stream is a temporary, so the file is flushed and closed before
// the function returns and a store may open it next.
void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Directory order is unspecified; sorting lets two listings be compared with ==.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Returns the first row of SQLite's own check, which is "ok" for a sound database. "cannot open"
// also stands when the query cannot be prepared or stepped. Opening read-only keeps the check from
// creating a missing file.
std::string integrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
  }
  // Called after a failed open too, since SQLite may hand back a handle even then.
  sqlite3_close(db);
  return verdict;
}

// ---- kinds, memory, commits ---------------------------------------------------------------------

TEST_F(Fx, OneNamespaceOfKinds) {
  enum class K { Int, Float, String };
  struct Case {
    K set;
    int i;
    float f;
    const char* s;
  };
  const Case cases[] = {{K::Int, 42, 0, ""}, {K::Float, 0, 2.5f, ""}, {K::String, 0, 0, "abc"}};
  // Walks all nine ordered pairs of kinds, so a key is overwritten by its own kind as well as by
  // the two others.
  for (const Case& first : cases) {
    for (const Case& second : cases) {
      // Gives each pair its own number: Float then String is 1 * 3 + 2 = 5.
      SCOPED_TRACE(static_cast<int>(first.set) * 3 + static_cast<int>(second.set));
      for (const Case* c : {&first, &second}) {
        if (c->set == K::Int) {
          EXPECT_TRUE(Prefs::setInt("k", c->i));
        }
        if (c->set == K::Float) {
          EXPECT_TRUE(Prefs::setFloat("k", c->f));
        }
        if (c->set == K::String) {
          EXPECT_TRUE(Prefs::setString("k", c->s));
        }
      }
      // The last set wins; every other kind reads as the default.
      EXPECT_TRUE(Prefs::hasKey("k"));
      EXPECT_EQ(Prefs::getInt("k", -7), second.set == K::Int ? second.i : -7);
      EXPECT_EQ(Prefs::getFloat("k", -7.f), second.set == K::Float ? second.f : -7.f);
      EXPECT_EQ(Prefs::getString("k", "def"), second.set == K::String ? std::string(second.s) : "def");
      // The step commits the pending change; after the reopen the same three reads must give the
      // same answers, with no leftover of the first kind coming back.
      step();
      Prefs::reopen();
      EXPECT_EQ(Prefs::getInt("k", -7), second.set == K::Int ? second.i : -7);
      EXPECT_EQ(Prefs::getFloat("k", -7.f), second.set == K::Float ? second.f : -7.f);
      EXPECT_EQ(Prefs::getString("k", "def"), second.set == K::String ? std::string(second.s) : "def");
      // Clears the key so that the next pair starts from nothing.
      Prefs::deleteKey("k");
      EXPECT_FALSE(Prefs::hasKey("k"));
    }
  }
  EXPECT_EQ(Prefs::getInt("missing", 5), 5);
  EXPECT_EQ(Prefs::openStatus(), PrefsStatus::InMemory);
}

struct Writer : Behaviour {
  std::vector<int> seen;
  // Starts as true so that a later false proves update() ran and found no "n" yet.
  bool hadBefore = true;

 protected:
  void update() override {
    hadBefore = Prefs::hasKey("n");
    // Fifty sets of one key within a frame: the read that follows must give 49, the last one,
    // though nothing has been committed yet.
    for (int i = 0; i < 50; ++i) Prefs::setInt("n", i);
    seen.push_back(Prefs::getInt("n", -1));
    Prefs::deleteKey("gone");
    seen.push_back(Prefs::hasKey("gone") ? 1 : 0);
  }
};

// The fixture's listing: every kind, sorted, without deleted keys, and the same after a restart.
TEST_F(Fx, StoredKeysAreListedSorted) {
  Prefs::setString("b", "x");
  Prefs::setInt("a", 1);
  // Keys go in as b, a, c, one of each kind, so insertion order or grouping by kind would not give
  // the expected list.
  Prefs::setFloat("c", 2.f);
  Prefs::setInt("gone", 3);
  Prefs::deleteKey("gone");
  EXPECT_EQ(storedPrefKeys(), (std::vector<std::string>{"a", "b", "c"}));
  Prefs::reopen();
  EXPECT_EQ(storedPrefKeys(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Fx, WritesReadableInTheSameFrameAndCommittedOncePerFrame) {
  PrefsStore& store = storeOf(engine());
  // Set before the first frame so that the component's delete has a pending key to remove. The
  // count of 0 below shows that a set alone commits nothing.
  Prefs::setString("gone", "x");
  EXPECT_EQ(store.commitCount(), 0);
  auto obj = SceneObject::create("w");
  auto& w = obj->addComponent<Writer>();
  step();
  EXPECT_FALSE(w.hadBefore);
  EXPECT_EQ(w.seen, (std::vector<int>{49, 0}));
  EXPECT_EQ(store.commitCount(), 1);  // 50 sets, a delete and the earlier string: one transaction
  destroy(*obj);
  step();  // the same values again: nothing changed, nothing written
  step();
  EXPECT_EQ(store.commitCount(), 1);

  struct Op {
    const char* what;
    std::function<void()> run;
    // How much commitCount() must grow over the one frame that follows run().
    int commits;
  };
  // The order matters, as each row starts from what the one before left. "n" is stored as 49, so
  // the first row changes nothing; 50 then differs; "delete" needs that "n"; "delete all" empties
  // the store, which is why the last row costs no commit. Setting and deleting "t" in one frame
  // still counts as one commit.
  const Op ops[] = {
      {"same int", [] { Prefs::setInt("n", 49); }, 0},
      {"new int", [] { Prefs::setInt("n", 50); }, 1},
      {"delete missing", [] { Prefs::deleteKey("nothing"); }, 0},
      {"delete", [] { Prefs::deleteKey("n"); }, 1},
      {"set then delete", [] { Prefs::setInt("t", 1), Prefs::deleteKey("t"); }, 1},
      {"delete all", [] { Prefs::setInt("a", 1), Prefs::deleteAll(); }, 1},
      {"delete all when empty", [] { Prefs::deleteAll(); }, 0},
  };
  for (const Op& op : ops) {
    SCOPED_TRACE(op.what);
    auto before = store.commitCount();
    op.run();
    step();
    EXPECT_EQ(store.commitCount() - before, op.commits);
    EXPECT_FALSE(store.pending());
  }

  // save() commits at once; the frame then has nothing left to write.
  Prefs::setFloat("f", 1.5f);
  // The first save has a change to write and the second has none; both report success.
  EXPECT_TRUE(Prefs::save());
  EXPECT_TRUE(Prefs::save());
  auto afterSave = store.commitCount();
  step();
  EXPECT_EQ(store.commitCount(), afterSave);
  Prefs::reopen();
  EXPECT_EQ(Prefs::getFloat("f"), 1.5f);
  EXPECT_FALSE(Prefs::hasKey("a"));
  EXPECT_FALSE(Prefs::hasKey("t"));
}

TEST_F(Fx, FailedCommitKeepsChangesAndRetries) {
  PrefsStore& store = storeOf(engine());
  Prefs::setInt("small", 1);
  // Commits the old value first, so the failure below happens to a store that already holds data.
  step();
  store.setMaxPagesForTesting(8);  // a full disk
  // One string at the size limit. Eight pages hold at most 8 * 64 KiB = 512 KiB even at SQLite's
  // largest page size, so 1 MiB cannot fit.
  std::string big(Prefs::MaxStringBytes, 'z');
  Prefs::setString("big", big);
  Prefs::setInt("small", 2);
  EXPECT_FALSE(Prefs::save());
  EXPECT_EQ(log().expect(LogLevel::Error, "commit failed"), 1);
  stepFrames(3);  // retried each frame, reported once
  EXPECT_EQ(log().count(LogLevel::Error), 1);
  EXPECT_TRUE(store.pending());
  // After the failed commit, reads still answer with the new values, not with the stored 1.
  EXPECT_EQ(Prefs::getInt("small"), 2);
  EXPECT_EQ(Prefs::getString("big"), big);
  // Zero lifts the limit. The next frame must then write both waiting changes in a single commit,
  // without either being set again.
  store.setMaxPagesForTesting(0);
  auto before = store.commitCount();
  step();
  EXPECT_EQ(store.commitCount(), before + 1);
  Prefs::reopen();
  EXPECT_EQ(Prefs::getInt("small"), 2);
  EXPECT_EQ(Prefs::getString("big"), big);
}

std::string repeat(std::string_view unit, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += unit;
  return s;
}

TEST_F(Fx, LimitsRefuseAndKeepTheOldValue) {
  struct Case {
    const char* what;
    std::string key;
    // Also selects what the row tests: 1 means the key is on trial, more means the length of the
    // value is.
    std::size_t valueBytes;
    bool ok;
  };
  // Both limits are tried at the last accepted size and one byte above it. The key limit counts
  // bytes: 512 two-byte characters fill exactly 1024. The malformed sequences cover the ways a key
  // can fail to be UTF-8, next to one valid four-byte character.
  const Case cases[] = {
      {"empty key", "", 1, false},
      {"1024-byte key", std::string(1024, 'k'), 1, true},
      {"1025-byte key", std::string(1025, 'k'), 1, false},
      {"1024 bytes of two-byte UTF-8", repeat("\xC3\xA9", 512), 1, true},
      {"stray continuation byte", "a\x80", 1, false},
      {"byte 0xFF", "\xFF", 1, false},
      {"overlong NUL", std::string("\xC0\x80", 2), 1, false},
      {"UTF-16 surrogate", "\xED\xA0\x80", 1, false},
      {"cut sequence", "\xE2\x82", 1, false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 1, false},
      {"four-byte emoji", "\xF0\x9F\x98\x80", 1, true},
      {"1 MiB string", "s", Prefs::MaxStringBytes, true},
      {"1 MiB + 1 string", "s", Prefs::MaxStringBytes + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::deleteAll();
    bool keyOk = c.valueBytes > 1;  // the size cases use a good key holding an older value
    if (keyOk) Prefs::setInt(c.key, 7);
    // Earlier rows have already logged warnings, so only the difference counts for this row.
    int warnings = log().count(LogLevel::Warning);
    std::string value(c.valueBytes, 'v');
    EXPECT_EQ(Prefs::setString(c.key, value), c.ok);
    EXPECT_FALSE(log().contains(std::string(16, 'v')));  // a refused value is never written out
    if (!keyOk) {
      // A bad key must be refused by all three setters, not just by setString. With a good key
      // these two calls replace the string, leaving a float.
      EXPECT_EQ(Prefs::setInt(c.key, 1), c.ok);
      EXPECT_EQ(Prefs::setFloat(c.key, 1.f), c.ok);
    }
    // A bad key warns three times, once per setter; an oversized value warns once, because
    // setString is the only setter that row calls.
    EXPECT_EQ(log().count(LogLevel::Warning) - warnings, c.ok ? 0 : (keyOk ? 1 : 3));
    EXPECT_EQ(Prefs::hasKey(c.key), c.ok || keyOk);
    if (c.ok) {
      // In the key rows the float set last has replaced the string, so getString falls back to an
      // empty default and the size is 0.
      EXPECT_EQ(Prefs::getString(c.key).size(), keyOk ? c.valueBytes : 0u);
    } else if (keyOk) {
      EXPECT_EQ(Prefs::getInt(c.key), 7);  // untouched
    }
    step();
  }
  // Looks once more through all lines of all rows, with a shorter run of the letter, for any trace
  // of a value.
  for (const LogLine& l : log().lines()) EXPECT_EQ(l.text.find("vvvv"), std::string::npos) << l.text;
}

TEST_F(Fx, AfterShutdownReadsStillAnswer) {
  engine().shutdown();
  // A store closed at shutdown still answers reads; writes cannot reach a file any more.
  Prefs::setInt("late", 3);
  EXPECT_EQ(Prefs::getInt("late"), 3);
  EXPECT_FALSE(Prefs::save());
  EXPECT_EQ(log().expect(LogLevel::Error, "no store is open"), 1);
}

TEST(PrefsNoEngine, FacadeLogsAndReturnsDefaults) {
  engine::testing::LogCapture log;
  // The errors below are provoked on purpose, so they are kept off the console; the capture still
  // receives them.
  engine::log::setStderrEnabled(false);
  ASSERT_EQ(Engine::currentOrNull(), nullptr);
  EXPECT_EQ(Prefs::getInt("k", 4), 4);
  EXPECT_EQ(Prefs::getString("k", "d"), "d");
  EXPECT_FALSE(Prefs::setInt("k", 1));
  EXPECT_FALSE(Prefs::save());
  // Four calls, four lines: two reads, one set and one save.
  EXPECT_EQ(log.expect(LogLevel::Error, "without an engine"), 4);
  engine::log::setStderrEnabled(true);
}

// ---- a file store --------------------------------------------------------------------------------

TEST_F(PrefsFile, ValuesSurviveARestartExactly) {
  ASSERT_FALSE(dir_.empty());
  EXPECT_EQ(Prefs::openStatus(), PrefsStatus::Ok);
  const float floats[] = {0.f,
                          -0.f,
                          1.f / 3,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(0x7FC01234u),  // NaN with a payload
                          std::bit_cast<float>(0xFFA00001u)};
  const int ints[] = {0, -1, INT_MIN, INT_MAX, 123456789};
  // Keys and values that would break a query built from text.
  const std::string texts[] = {"it's",
                               "\"quoted\"",
                               "'; DROP TABLE prefs; --",
                               "Robert'); DELETE FROM prefs WHERE ('1'='1",
                               "?1 :key @v $x %s",
                               "\xE4\xBD\xA0\xE5\xA5\xBD \xF0\x9F\x98\x80",
                               std::string("nul\0inside", 10),
                               ""};
  // Stored under f0, f1 and so on, so the index ties a value to its key when reading back.
  for (std::size_t i = 0; i < std::size(floats); ++i) Prefs::setFloat("f" + std::to_string(i), floats[i]);
  for (std::size_t i = 0; i < std::size(ints); ++i) Prefs::setInt("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    // An empty key is refused, so the empty text is stored under "empty". The others serve as
    // their own key, and the value repeats it: "it's" holds "it's|it's".
    std::string key = texts[i].empty() ? "empty" : texts[i];
    Prefs::setString(key, texts[i] + "|" + key);
  }
  // Committed by the first step, so the delete after it has to remove a stored row and not merely
  // a pending change.
  Prefs::setInt("deleted", 1);
  step();
  Prefs::deleteKey("deleted");
  Prefs::setInt("unsaved until shutdown", 9);
  step();

  Prefs::reopen();
  EXPECT_EQ(Prefs::openStatus(), PrefsStatus::Ok);
  // Compared as bits: == would accept 0.f for -0.f, and a NaN is not equal even to itself,
  // whatever its payload.
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Prefs::getFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << i;
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(Prefs::getInt("i" + std::to_string(i)), ints[i]);
  for (const std::string& t : texts) {
    std::string key = t.empty() ? "empty" : t;
    EXPECT_EQ(Prefs::getString(key, "missing"), t + "|" + key);
  }
  EXPECT_FALSE(Prefs::hasKey("deleted"));

  // The final commit at shutdown, then a new instance on the same folder.
  Prefs::setInt("at shutdown", 11);
  engine().shutdown();
  {
    // Opening succeeds because shutdown() has released the file; while another store holds it, a
    // new one reports Locked. The inner block closes this store before the integrity check reads
    // the file.
    PrefsStore next(dir_);
    EXPECT_EQ(next.status(), PrefsStatus::Ok);
    EXPECT_EQ(next.getInt("at shutdown", 0), 11);
    EXPECT_EQ(next.getString("'; DROP TABLE prefs; --", ""), "'; DROP TABLE prefs; --|'; DROP TABLE prefs; --");
  }
  EXPECT_EQ(integrityOf(dir_ + "/prefs.sqlite"), "ok");
}

TEST_F(PrefsFile, DamagedFilesAreMovedAsideForAFreshStore) {
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> damage;
  };
  const Case cases[] = {
      {"garbage with a log beside it",
       [](const std::string& f) {
         std::mt19937 rng(7);
         // The generator has a fixed seed, so the garbage is the same on each run.
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         writeAll(f, bytes);
         writeAll(f + "-wal", "not a log");
       }},
      {"truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"empty", [](const std::string& f) { writeAll(f, ""); }},
      {"a folder in its place",
       [](const std::string& f) {
         fs::remove(f);
         fs::create_directories(f + "/inside");
       }},
  };
  // The name is the old one plus eight digits, six digits and an optional counter for when that
  // name is taken.
  const std::regex aside(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string dir = sub(c.what);
    std::string file = dir + "/prefs.sqlite";
    {
      PrefsStore s(dir);
      // 400 values of 300 bytes are about 120 KB, so cutting the file in half removes real data
      // and not just unused space.
      for (int i = 0; i < 400; ++i)
        s.setString("key" + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
      ASSERT_TRUE(s.commit());
    }
    // A closed store leaves a single file, so the damage is done to complete data with no log that
    // could repair it.
    ASSERT_EQ(filesIn(dir), std::vector<std::string>{"prefs.sqlite"});
    c.damage(file);
    bool folder = fs::is_directory(file);
    // Read before the store opens, because opening moves the file away. A folder has no bytes to
    // compare.
    std::string damaged = folder ? std::string() : readAll(file);

    PrefsStore s(dir);
    EXPECT_EQ(s.status(), PrefsStatus::Recovered);
    EXPECT_EQ(log().expect(LogLevel::Error, "moved aside"), 1);
    log().clear();
    // The fresh store must start empty: nothing is salvaged from the damaged file.
    EXPECT_FALSE(s.hasKey("key1"));
    ASSERT_FALSE(s.movedAsidePath().empty());
    std::string name = fs::path(s.movedAsidePath()).filename().string();
    EXPECT_TRUE(std::regex_match(name, aside)) << name;
    if (!folder) {
      EXPECT_EQ(readAll(s.movedAsidePath()), damaged);
    }
    // True just for the row whose label mentions a log. That log has to travel with its database
    // under the matching name.
    if (std::string(c.what).find("log") != std::string::npos) {
      EXPECT_EQ(readAll(s.movedAsidePath() + "-wal"), "not a log");
    }
    // Passes when the fresh store has no log as well as when it has started its own; what must not
    // happen is that the stale one stays beside the new database.
    EXPECT_NE(readAll(file + "-wal"), "not a log");

    // The fresh store works and keeps what it is given.
    s.setInt("fresh", 1);
    EXPECT_TRUE(s.commit());
    // Recovered describes the opening that moved a file aside. A second opening finds a sound file
    // and reports Ok, with the value still there.
    s.reopen();
    EXPECT_EQ(s.status(), PrefsStatus::Ok);
    EXPECT_EQ(s.getInt("fresh", 0), 1);
  }

  // A second damage in the same folder gets a name of its own.
  std::string dir = sub("twice");
  // Each round overwrites the file once the previous store has closed. Both rounds can run so
  // close together that the digits in the two names are equal, and then only the counter keeps the
  // second from replacing the first.
  for (int round = 0; round < 2; ++round) {
    writeAll(dir + "/prefs.sqlite", "garbage, round " + std::to_string(round));
    PrefsStore s(dir);
    EXPECT_EQ(s.status(), PrefsStatus::Recovered);
    EXPECT_EQ(log().expect(LogLevel::Error, "moved aside"), 1);
    log().clear();
  }
  int moved = 0;
  // regex_match needs the whole name to fit, so a "-wal" companion would not be counted as a
  // second file.
  for (const std::string& n : filesIn(dir)) moved += std::regex_match(n, aside) ? 1 : 0;
  EXPECT_EQ(moved, 2);
}

TEST_F(PrefsFile, ALockedStoreIsLeftAlone) {
  std::string dir = sub("locked");
  std::string file = dir + "/prefs.sqlite";
  {
    // Stays open through the whole block, so it still holds the file when the second store tries
    // it.
    PrefsStore first(dir);
    first.setInt("owner", 1);
    ASSERT_TRUE(first.commit());
    // A second running instance.
    PrefsStore second(dir);
    EXPECT_EQ(second.status(), PrefsStatus::Locked);
    EXPECT_EQ(log().expect(LogLevel::Error, "in use by another running instance"), 1);
    log().clear();
    log().clear();
    EXPECT_FALSE(second.hasKey("owner"));
    second.setInt("owner", 2);
    // Reports success even though nothing reaches the file; the store opened after this block
    // proves that by still reading 1.
    EXPECT_TRUE(second.commit());  // into its in-memory store
    EXPECT_EQ(second.getInt("owner", 0), 2);
  }
  {
    PrefsStore after(dir);
    EXPECT_EQ(after.getInt("owner", 0), 1);
  }

  // Another program holding an exclusive lock on the file.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, and the locking mode
  // keeps it.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Taken once the lock is held and before the store opens, so any difference found below could
  // only come from the blocked store.
  std::string before = readAll(file);
  auto filesBefore = filesIn(dir);
  PrefsStore blocked(dir);
  EXPECT_EQ(blocked.status(), PrefsStatus::Locked);
  EXPECT_EQ(log().expect(LogLevel::Error, "in use by another running instance"), 1);
  blocked.setInt("owner", 3);
  blocked.commit();
  EXPECT_EQ(readAll(file), before);
  EXPECT_EQ(filesIn(dir), filesBefore);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Drops the in-memory session along with its 3 and reads the file again, where the owner is
  // still 1.
  blocked.reopen();  // the file is free again
  EXPECT_EQ(blocked.status(), PrefsStatus::Ok);
  EXPECT_EQ(blocked.getInt("owner", 0), 1);
}

TEST_F(PrefsFile, AStoreThatCannotBeWrittenIsLeftWhereItIs) {
  struct Case {
    const char* what;
    // The SQLite result code that opening the database for writing should fail with in this row.
    int openForWriting;
  };
  // None of these says anything about the data: the file must be read and kept, never set aside.
  const Case cases[] = {
      {"read-only file", SQLITE_READONLY},
      {"permission refused", SQLITE_PERM},
      {"cannot open", SQLITE_CANTOPEN},
      {"transient I/O error at open", SQLITE_IOERR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string dir = sub(c.what);
    std::string file = dir + "/prefs.sqlite";
    {
      PrefsStore s(dir);
      for (int i = 0; i < 50; ++i) s.setInt("key" + std::to_string(i), i * 7);
      s.setString("name", "kept");
      ASSERT_TRUE(s.commit());
    }
    // Taken after the first store has closed, so no later write of its own can disturb the
    // comparison.
    std::string bytes = readAll(file);
    auto files = filesIn(dir);
    {
      // Declared before the store so that it outlives it. The block ends before the next store
      // opens, which therefore runs without the fault.
      testsupport::SqliteFaultVfs fault;
      fault.openForWriting = c.openForWriting;
      PrefsStore s(dir);
      EXPECT_EQ(s.status(), PrefsStatus::Unavailable);
      EXPECT_EQ(log().expect(LogLevel::Error, "for writing"), 1);
      // One line in total: the store must not also report the failure in some other way.
      EXPECT_EQ(log().count(LogLevel::Error), 1);
      EXPECT_TRUE(s.movedAsidePath().empty());
      // Key 49 was stored as 49 * 7 = 343, so this answer has to come from the file.
      EXPECT_EQ(s.getInt("key49", 0), 343);  // read, though not writable
      // Changes an existing key on purpose: if this session leaked to disk, key0 would read 99
      // instead of 0 below.
      s.setInt("key0", 99);
      EXPECT_TRUE(s.commit());  // into memory only
    }
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_EQ(filesIn(dir), files);
    // The mode restored, every key is back and nothing of the session was written.
    PrefsStore after(dir);
    EXPECT_EQ(after.status(), PrefsStatus::Ok);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(after.getInt("key" + std::to_string(i), -1), i * 7) << i;
    EXPECT_EQ(after.getString("name", ""), "kept");
    log().clear();
  }
}

TEST_F(PrefsFile, AFullDiskStopsSavingOnlyUntilSpaceIsFreed) {
  std::string dir = sub("full");
  // Has to outlive the store, which works on it until its shutdown.
  testsupport::SqliteFaultVfs disk;
  PrefsStore s(dir);
  ASSERT_EQ(s.status(), PrefsStatus::Ok);
  // One call sets 40 values of 4000 bytes, about 160 KB. Another prefix adds new rows instead of
  // rewriting the old ones.
  auto writeAllKeys = [&](char fill, const char* prefix = "key") {
    for (int i = 0; i < 40; ++i) s.setString(prefix + std::to_string(i), std::string(4000, fill));
  };
  writeAllKeys('a');
  ASSERT_TRUE(s.commit());
  s.reopen();
  // Two rewrites of the same keys leave the log holding most of the space in use.
  for (char fill : {'b', 'c'}) {
    writeAllKeys(fill);
    ASSERT_TRUE(s.commit());
  }
  // Little room left: folding the log into the file makes room, so the commit still succeeds.
  disk.capacity = disk.usedBytes() + 16 * 1024;
  writeAllKeys('d');
  EXPECT_TRUE(s.commit());
  // Making room is normal work and must not show up as an error.
  EXPECT_EQ(log().count(LogLevel::Error), 0);

  // New data with no room for it: the changes wait in memory, and land once space is freed.
  disk.capacity = disk.usedBytes();
  writeAllKeys('e', "more");
  s.setInt("last", 5);
  EXPECT_FALSE(s.commit());
  EXPECT_EQ(log().expect(LogLevel::Error, "commit failed"), 1);
  // The last key of the batch is still readable after the failure, so the changes were kept in
  // memory.
  EXPECT_EQ(s.getString("more39", ""), std::string(4000, 'e'));
  // Lifts the limit. The next commit writes the waiting batch without any value being set again.
  disk.capacity = -1;
  EXPECT_TRUE(s.commit());
  s.reopen();
  // The 'd' shows that the commit made in the tight space did land and that the later failure did
  // not undo it.
  EXPECT_EQ(s.getString("key0", ""), std::string(4000, 'd'));
  EXPECT_EQ(s.getString("more0", ""), std::string(4000, 'e'));
  EXPECT_EQ(s.getInt("last", 0), 5);
  s.shutdown();
  // A clean close leaves no log behind.
  EXPECT_FALSE(fs::exists(dir + "/prefs.sqlite-wal") && fs::file_size(dir + "/prefs.sqlite-wal") > 0);
}

// A behaviour that saves as it goes away, as a game saves on quit.
class SavesOnTeardown : public Behaviour {
 public:
  void onDisable() override { Prefs::setInt("disabled at quit", 1); }
  void onDestroy() override { Prefs::setInt("destroyed at quit", 2); }
};

TEST_F(PrefsFile, ValuesSetWhileScenesAreTornDownAtQuitAreSaved) {
  SceneObject::create("saver")->addComponent<SavesOnTeardown>();
  step();
  // The hooks have to run before the store makes its last commit and closes; in the other order
  // both keys would be missing from the file.
  engine().shutdown();
  PrefsStore next(dir_);
  EXPECT_EQ(next.getInt("disabled at quit", 0), 1);
  EXPECT_EQ(next.getInt("destroyed at quit", 0), 2);
}

// ---- durability against a kill ----------------------------------------------------------------

// What the writer stores after its n-th save: every slot, a blob and a parity key, all from n.
void writeState(PrefsStore& s, int n) {
  // All values follow from n, so a mix of two saves can be detected. For n = 7, slot3 is 7 * 31 +
  // 3 = 220, the blob is 1500 + 2 * 700 = 2900 times 'h', and "odd" is 7. For n = 8 the blob has
  // 3600 times 'i'.
  s.setInt("count", n);
  for (int j = 0; j < 24; ++j) s.setInt("slot" + std::to_string(j), n * 31 + j);
  s.setFloat("ratio", static_cast<float>(n) / 7.f);
  s.setString("blob", std::string(1500 + (n % 5) * 700, static_cast<char>('a' + n % 26)));
  // The key comes and goes with each save, so deletes are checked for landing together with the
  // sets around them.
  if (n % 2) {
    s.setInt("odd", n);
  } else {
    s.deleteKey("odd");
  }
}

::testing::AssertionResult holdsState(const PrefsStore& s, int n) {
  // Recomputes what writeState stored for n and names the first mismatch. An empty store does not
  // pass as n = 0, because a missing count reads as -1.
  if (s.getInt("count", -1) != n) return ::testing::AssertionFailure() << "count " << s.getInt("count", -1);
  for (int j = 0; j < 24; ++j)
    if (s.getInt("slot" + std::to_string(j), -1) != n * 31 + j) return ::testing::AssertionFailure() << "slot " << j;
  if (s.getFloat("ratio", -1.f) != static_cast<float>(n) / 7.f) return ::testing::AssertionFailure() << "ratio";
  if (s.getString("blob", "") != std::string(1500 + (n % 5) * 700, static_cast<char>('a' + n % 26)))
    return ::testing::AssertionFailure() << "blob";
  // "odd" must exist exactly when n is odd: a 7 left behind in state 8 means the delete was lost.
  if (s.hasKey("odd") != (n % 2 == 1) || (n % 2 && s.getInt("odd", -1) != n))
    return ::testing::AssertionFailure() << "odd";
  return ::testing::AssertionSuccess();
}

TEST_F(PrefsFile, AKilledWriterLeavesItsLastCommit) {
  // A separate folder, because the fixture's engine has its own store open in dir_ and the child
  // must be the sole owner of this one.
  std::string dir = sub("killed");
  std::mt19937 rng(20261230);
  int known = 0;  // the highest save count the writer reported
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit on all paths, so it neither returns into the test runner nor
    // runs the inherited fixture's destructor, which would delete the folder. The differing codes
    // tell which step failed.
    if (pid == 0) {
      close(fds[0]);
      PrefsStore s(dir);
      if (s.status() != PrefsStatus::Ok) _exit(2);
      int start = s.getInt("count", 0);
      // Continues from the stored count. 200 saves are far more than the 40 reports the parent
      // waits for at most, so the kill normally lands in the middle of the work.
      for (int n = start + 1; n <= start + 200; ++n) {
        writeState(s, n);
        if (!s.commit()) _exit(3);
        // Reported only after the commit has returned, so a number in the pipe stands for a
        // finished save. A write this small is atomic on a pipe, so the parent does not see half a
        // number.
        if (write(fds[1], &n, sizeof n) != sizeof n) _exit(4);
      }
      _exit(0);
    }
    // The parent has to give up its copy of the write end, or its last read loop would wait
    // forever for an end of file.
    close(fds[1]);
    int wanted = std::uniform_int_distribution<int>(1, 40)(rng);
    int reports = 0;
    int n = 0;
    // Also ends when the child dies early and the pipe closes; the check of reports against wanted
    // then fails the round.
    while (reports < wanted && read(fds[0], &n, sizeof n) == sizeof n) {
      known = n;
      ++reports;
    }
    kill(pid, SIGKILL);
    while (read(fds[0], &n, sizeof n) == sizeof n) known = n;  // saves reported before the kill
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A fast child may have finished its 200 saves before the signal arrived, so a plain exit with
    // 0 is accepted too.
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    ASSERT_EQ(reports, wanted);

    ASSERT_EQ(integrityOf(dir + "/prefs.sqlite"), "ok");
    PrefsStore s(dir);
    // What a killed writer leaves behind counts as a normal store: neither locked nor damaged.
    ASSERT_EQ(s.status(), PrefsStatus::Ok);
    int count = s.getInt("count", 0);
    // Every returned save is there; one more may have landed before its report was written.
    EXPECT_GE(count, known);
    // If 17 was the last report and the kill fell between commit 18 and its write, the store holds
    // 18.
    EXPECT_LE(count, known + 1);
    EXPECT_TRUE(holdsState(s, count));
    // An unreported save counts from now on, so the next round may not fall back behind it.
    known = count;
  }
}

}  // namespace
