#include "engine/io/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.sqlite";

bool validKey(std::string_view key) {
  return !key.empty() && key.size() <= Prefs::MaxKeyBytes && isValidUtf8(key);
}

// The local time as yyyyMMdd-HHmmss, for names of files moved aside.
std::string localStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Why the regular file at p cannot be a database; empty when it may be one (or is no file).
// SQLite would take an empty file for an empty database: ours are never empty once created.
std::string notADatabase(const std::string& p) {
  std::error_code ec;
  auto st = std::filesystem::status(p, ec);
  if (!std::filesystem::exists(st)) return {};
  if (!std::filesystem::is_regular_file(st)) return "not a file";
  auto size = std::filesystem::file_size(p, ec);
  if (ec) return {};
  if (size == 0) return "empty file";
  static constexpr char magic[] = "SQLite format 3";  // with its NUL: 16 bytes
  char head[sizeof magic] = {};
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return {};  // unreadable: SQLite reports it
  std::size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (size < 512 || got != sizeof head || std::memcmp(head, magic, sizeof magic) != 0) return "not a database";
  return {};
}

bool exists(const std::string& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

}  // namespace

std::string_view prefsStatusName(PrefsStatus s) {
  switch (s) {
    case PrefsStatus::Ok: return "Ok";
    case PrefsStatus::InMemory: return "InMemory";
    case PrefsStatus::Recovered: return "Recovered";
    case PrefsStatus::Locked: return "Locked";
    case PrefsStatus::Unavailable: return "Unavailable";
  }
  return "?";
}

PrefsStore::PrefsStore(std::string folder) : folder_(std::move(folder)) {
  dirty_.reserve(64);
  open();
}

PrefsStore::~PrefsStore() { close(); }

// ---- reads and writes in memory ----------------------------------------------------------------

const PrefsStore::Entry* PrefsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind == Kind::Deleted) return nullptr;
  return &it->second;
}

int PrefsStore::getInt(std::string_view key, int def) const {
  const Entry* e = find(key);
  return e && e->kind == Kind::Int ? static_cast<int>(e->bits) : def;
}

float PrefsStore::getFloat(std::string_view key, float def) const {
  const Entry* e = find(key);
  return e && e->kind == Kind::Float ? std::bit_cast<float>(e->bits) : def;
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) const {
  const Entry* e = find(key);
  return std::string(e && e->kind == Kind::String ? std::string_view(e->text) : def);
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

std::vector<std::string> PrefsStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, entry] : values_)
    if (entry.kind != Kind::Deleted) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

void PrefsStore::markDirty(Table::value_type& slot) {
  if (slot.second.dirty) return;
  slot.second.dirty = true;
  dirty_.push_back(&slot);
}

bool PrefsStore::set(std::string_view key, Kind kind, std::uint32_t bits, std::string_view text) {
  if (!validKey(key)) {
    log::warning("Prefs: a key must be 1-1024 bytes of UTF-8; refused a key of " + std::to_string(key.size()) +
                 " bytes");
    return false;
  }
  if (text.size() > Prefs::MaxStringBytes) {
    log::warning("Prefs: refused a string of " + std::to_string(text.size()) + " bytes for key '" +
                 std::string(key) + "' (at most 1 MiB)");
    return false;
  }
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
  Entry& e = it->second;
  // An unchanged value leaves nothing to commit.
  if (e.kind == kind && e.bits == bits && (kind != Kind::String || e.text == text)) return true;
  e.kind = kind;
  e.bits = bits;
  if (kind == Kind::String) {
    e.text.assign(text);
  } else {
    std::string().swap(e.text);
  }
  markDirty(*it);
  return true;
}

bool PrefsStore::setInt(std::string_view key, int value) {
  return set(key, Kind::Int, static_cast<std::uint32_t>(value), {});
}

bool PrefsStore::setFloat(std::string_view key, float value) {
  return set(key, Kind::Float, std::bit_cast<std::uint32_t>(value), {});
}

bool PrefsStore::setString(std::string_view key, std::string_view value) { return set(key, Kind::String, 0, value); }

void PrefsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind == Kind::Deleted) return;
  it->second.kind = Kind::Deleted;
  it->second.bits = 0;
  std::string().swap(it->second.text);
  markDirty(*it);
}

void PrefsStore::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

// ---- commits -----------------------------------------------------------------------------------

bool PrefsStore::step(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool PrefsStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

int PrefsStore::writeTransaction() {
  auto run = [](sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
  };
  int rc = run(begin_);
  if (rc == SQLITE_DONE && clearAll_) rc = run(clear_);
  for (std::size_t i = 0; rc == SQLITE_DONE && i < dirty_.size(); ++i) {
    const auto& [key, e] = *dirty_[i];
    if (e.kind == Kind::Deleted) {
      sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      rc = run(remove_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(e.kind));
    if (e.kind == Kind::String) {
      sqlite3_bind_text(upsert_, 3, e.text.data(), static_cast<int>(e.text.size()), SQLITE_STATIC);
    } else if (e.kind == Kind::Int) {
      sqlite3_bind_int64(upsert_, 3, static_cast<std::int32_t>(e.bits));
    } else {
      // Floats travel as their bit pattern: exact for every value, -0 and NaN payloads included.
      sqlite3_bind_int64(upsert_, 3, static_cast<std::int64_t>(e.bits));
    }
    rc = run(upsert_);
  }
  if (rc == SQLITE_DONE) rc = run(commitStmt_);
  if (rc != SQLITE_DONE && !sqlite3_get_autocommit(db_)) step(rollback_);
  return rc;
}

bool PrefsStore::commit() {
  if (!pending()) return true;
  if (!db_) {
    log::error("Prefs: no store is open; changes kept in memory");
    return false;
  }
  int rc = writeTransaction();
  if ((rc & 0xff) == SQLITE_FULL) {
    // The log may hold most of the space: fold it into the file, cut it to nothing, try once more.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    rc = writeTransaction();
  }
  if (rc != SQLITE_DONE) {
    // One line per run of failures: a full disk would otherwise log every frame.
    if (!failing_)
      log::error("Prefs: commit failed (" + std::string(sqlite3_errstr(rc)) +
                 "); changes kept in memory and retried at the next commit");
    failing_ = true;
    return false;
  }
  if (failing_) log::info("Prefs: commit succeeded again");
  failing_ = false;
  for (auto* slot : dirty_) {
    slot->second.dirty = false;
    if (slot->second.kind == Kind::Deleted) values_.erase(values_.find(std::string_view(slot->first)));
  }
  dirty_.clear();
  clearAll_ = false;
  ++commits_;
  return true;
}

void PrefsStore::phase(Phase p) {
  if (p == Phase::Commit && pending()) commit();
}

void PrefsStore::shutdown() {
  // The final commit; closing releases the file for the next instance. Reads still answer.
  commit();
  closeDatabase();
}

void PrefsStore::setMaxPagesForTesting(std::int64_t pages) {
  if (!db_) return;
  std::string sql = "PRAGMA max_page_count = " + std::to_string(pages > 0 ? pages : 4294967294LL);
  exec(sql.c_str());
}

// ---- opening and closing -----------------------------------------------------------------------

void PrefsStore::closeDatabase() {
  // A clean close leaves no log behind (a store that failed its checks is closed without one).
  int noCheckpoint = 1;
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, -1, &noCheckpoint);
  if (db_ && !noCheckpoint) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  for (sqlite3_stmt** s : {&begin_, &commitStmt_, &rollback_, &upsert_, &remove_, &clear_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PrefsStore::close() {
  closeDatabase();
  values_.clear();
  dirty_.clear();
  clearAll_ = false;
  failing_ = false;
}

PrefsStore::OpenResult PrefsStore::openDatabase(const std::string& target, std::string& why) {
  // Only a file SQLite finds malformed is damaged; permissions, read-only media and I/O errors
  // say nothing about the data, so such a file stays where it is.
  auto classify = [](int rc) {
    switch (rc & 0xff) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED: return OpenResult::Locked;
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT: return OpenResult::Damaged;
      default: return OpenResult::Failed;
    }
  };
  auto fail = [&](int rc) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (db_ && !sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    closeDatabase();
    return classify(rc);
  };

  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    closeDatabase();
    why = "the file is read-only";
    return OpenResult::Failed;
  }
  // A store that fails its checks is closed without folding its log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Exclusive locking: one running instance owns the file (a second one is told it is locked),
  // and the WAL index lives in our heap rather than a -shm file.
  // The log is checkpointed every ~1 MiB and cut back to 4 MiB after, so it cannot grow into all
  // free space and stay there.
  const char* setup[] = {"PRAGMA locking_mode = EXCLUSIVE",     "PRAGMA journal_mode = WAL",
                         "PRAGMA synchronous = NORMAL",         "PRAGMA wal_autocheckpoint = 256",
                         "PRAGMA journal_size_limit = 4194304", "BEGIN EXCLUSIVE"};
  for (const char* sql : setup) {
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const auto* t = sqlite3_column_text(check, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    if (verdict.size() > 200) verdict.resize(200);
    fail(SQLITE_CORRUPT);
    why = "integrity check: " + verdict;
    return OpenResult::Damaged;
  }

  rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                    " WITHOUT ROWID", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&begin_, "BEGIN"},
      {&commitStmt_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
                 " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&clear_, "DELETE FROM prefs"},
  };
  for (auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenResult::Ok;
}

bool PrefsStore::moveAside(std::string& why) {
  std::string base = path_ + ".corrupt-" + localStamp();
  std::string target = base;
  for (int n = 2; exists(target) || exists(target + "-wal") || exists(target + "-shm"); ++n)
    target = base + "-" + std::to_string(n);
  std::error_code ec;
  // Side files first: a stale log left beside a fresh store could be replayed into it.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::string from = path_ + suffix;
    if (!exists(from)) continue;
    std::filesystem::rename(from, target + suffix, ec);
    if (ec) {
      why = "cannot rename " + from + ": " + ec.message();
      return false;
    }
  }
  movedAside_ = target;
  return true;
}

bool PrefsStore::load(bool quiet) {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) {
    if (!quiet) log::error(std::string("Prefs: cannot read the store: ") + sqlite3_errmsg(db_));
    return false;
  }
  int skipped = 0;
  int rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const auto* k = static_cast<const char*>(sqlite3_column_blob(q, 0));
    std::string_view key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(q, 0)));
    int kind = sqlite3_column_int(q, 1);
    int type = sqlite3_column_type(q, 2);
    Entry e;
    if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
      std::int64_t v = sqlite3_column_int64(q, 2);
      if (v < INT32_MIN || v > INT32_MAX) {
        ++skipped;
        continue;
      }
      e.kind = Kind::Int;
      e.bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_INTEGER) {
      std::int64_t v = sqlite3_column_int64(q, 2);
      if (v < 0 || v > UINT32_MAX) {
        ++skipped;
        continue;
      }
      e.kind = Kind::Float;
      e.bits = static_cast<std::uint32_t>(v);
    } else if (kind == static_cast<int>(Kind::String) && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      const auto* t = static_cast<const char*>(sqlite3_column_blob(q, 2));
      e.kind = Kind::String;
      e.text.assign(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(q, 2)));
    } else {
      ++skipped;
      continue;
    }
    if (!validKey(key)) {
      ++skipped;
      continue;
    }
    values_.insert_or_assign(std::string(key), std::move(e));
  }
  bool ok = rc == SQLITE_DONE;
  if (!ok && !quiet) log::error(std::string("Prefs: reading the store stopped: ") + sqlite3_errmsg(db_));
  sqlite3_finalize(q);
  if (skipped > 0) log::warning("Prefs: skipped " + std::to_string(skipped) + " unreadable entries");
  return ok;
}

void PrefsStore::open() {
  movedAside_.clear();
  std::string why;
  auto openMemory = [&](PrefsStatus status) {
    status_ = status;
    if (openDatabase(":memory:", why) != OpenResult::Ok)
      log::error("Prefs: cannot open an in-memory store (" + why + "); changes will not be kept");
  };
  if (folder_.empty()) {
    openMemory(PrefsStatus::InMemory);
  } else {
    path_ = (std::filesystem::path(folder_) / kFileName).string();
    // A file that is not a database is judged before SQLite opens it, so nothing beside it (a
    // log it would reset) is touched.
    why = notADatabase(path_);
    OpenResult r = why.empty() ? openDatabase(path_, why) : OpenResult::Damaged;
    if (r == OpenResult::Damaged && !exists(path_)) r = OpenResult::Failed;
    switch (r) {
      case OpenResult::Ok: status_ = PrefsStatus::Ok; break;
      case OpenResult::Locked:
        log::error("Prefs: " + path_ + " is in use by another running instance (" + why +
                   "); running on an in-memory store, nothing will be kept");
        openMemory(PrefsStatus::Locked);
        break;
      case OpenResult::Damaged: {
        std::string moveWhy;
        if (!moveAside(moveWhy)) {
          log::error("Prefs: " + path_ + " could not be read (" + why + ") nor moved aside (" + moveWhy +
                     "); running on an in-memory store, the file is left as it is");
          openMemory(PrefsStatus::Unavailable);
          break;
        }
        std::string again;
        if (openDatabase(path_, again) != OpenResult::Ok) {
          log::error("Prefs: " + path_ + " could not be read (" + why + "), was moved aside to " + movedAside_ +
                     ", and a fresh store could not be created (" + again + "); running on an in-memory store");
          openMemory(PrefsStatus::Unavailable);
          break;
        }
        log::error("Prefs: " + path_ + " could not be read (" + why + "); moved aside to " + movedAside_ +
                   " and started a fresh store");
        status_ = PrefsStatus::Recovered;
        break;
      }
      case OpenResult::Failed: {
        // Left exactly where it is; what can still be read serves this session.
        std::string readWhy;
        bool read = exists(path_) && loadReadOnly(readWhy);
        std::string state = read              ? "its values were read; "
                            : exists(path_) ? "it could not be read either (" + readWhy + "); "
                                            : std::string();
        log::error("Prefs: cannot open " + path_ + " for writing (" + why + "); " + state +
                   "running on an in-memory store, nothing will be kept");
        openMemory(PrefsStatus::Unavailable);
        break;
      }
    }
  }
  if (db_) load();
}

bool PrefsStore::loadReadOnly(std::string& why) {
  // A cleanly closed store has no log: read it as immutable, so nothing is created beside it.
  // A log left by a killed session holds commits, and is read the ordinary way.
  std::error_code ec;
  bool hasLog = std::filesystem::file_size(path_ + "-wal", ec) > 0 && !ec;
  std::string uri = "file:";
  for (unsigned char c : path_) {
    if (std::isalnum(c) || std::strchr("/-_.~", c)) {
      uri += static_cast<char>(c);
    } else {
      static constexpr char hex[] = "0123456789ABCDEF";
      uri += {'%', hex[c >> 4], hex[c & 15]};
    }
  }
  if (!hasLog) uri += "?immutable=1";
  int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  bool ok = rc == SQLITE_OK && load(true);
  if (!ok) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  if (!ok) values_.clear();
  return ok;
}

void PrefsStore::reopen() {
  commit();
  if (folder_.empty() && db_) {
    // A restart under test: the in-memory database plays the file and is read back.
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    failing_ = false;
    load();
    return;
  }
  close();
  open();
}

}  // namespace engine
