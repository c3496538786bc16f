#pragma once
// The preference store behind Prefs: an in-memory table of typed values plus the SQLite file it
// is committed to. Changes are readable at once and written in one transaction per commit.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Module.h"
#include "engine/io/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore final : public Module {
 public:
  /// folder: where prefs.sqlite lives; empty: an in-memory database.
  explicit PrefsStore(std::string folder);
  ~PrefsStore() override;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int getInt(std::string_view key, int def) const;
  float getFloat(std::string_view key, float def) const;
  std::string getString(std::string_view key, std::string_view def) const;
  bool setInt(std::string_view key, int value);
  bool setFloat(std::string_view key, float value);
  bool setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  /// Every key holding a value, sorted.
  std::vector<std::string> keys() const;
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Commits pending changes in one transaction; true when nothing was pending or it succeeded.
  bool commit();
  /// Commits, closes and opens the store again (a restart). An in-memory database is kept and
  /// read back, so restarts under test see what was committed.
  void reopen();

  PrefsStatus status() const { return status_; }
  /// The file store's path; empty for an in-memory store by configuration.
  const std::string& path() const { return path_; }
  /// Where a damaged store was moved at the last open (empty when none was).
  const std::string& movedAsidePath() const { return movedAside_; }
  bool pending() const { return clearAll_ || !dirty_.empty(); }
  /// Transactions committed since construction.
  std::int64_t commitCount() const { return commits_; }
  /// Test hook: caps the database size in pages (0 lifts the cap), to provoke a full disk.
  void setMaxPagesForTesting(std::int64_t pages);

  void phase(Phase) override;
  /// Final commit, then the file is closed (and released for another instance).
  void shutdown() override;

 private:
  enum class Kind : std::uint8_t { Deleted = 0, Int = 1, Float = 2, String = 3 };
  struct Entry {
    Kind kind = Kind::Deleted;
    bool dirty = false;
    std::uint32_t bits = 0;  // int or float bit pattern
    std::string text;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  const Entry* find(std::string_view key) const;
  bool set(std::string_view key, Kind kind, std::uint32_t bits, std::string_view text);
  void markDirty(Table::value_type& slot);

  void open();
  void close();
  void closeDatabase();
  enum class OpenResult : std::uint8_t { Ok, Locked, Damaged, Failed };
  OpenResult openDatabase(const std::string& target, std::string& why);
  bool moveAside(std::string& why);
  /// Reads every row into memory; quiet: failures are left to the caller to report.
  bool load(bool quiet = false);
  /// Reads a file that cannot be opened for writing, without changing anything on disk.
  bool loadReadOnly(std::string& why);
  bool exec(const char* sql);
  /// One transaction of every pending change; SQLITE_DONE or the failing result code.
  int writeTransaction();
  bool step(sqlite3_stmt* s);

  std::string folder_;
  std::string path_;
  PrefsStatus status_ = PrefsStatus::InMemory;
  std::string movedAside_;

  Table values_;
  std::vector<Table::value_type*> dirty_;
  bool clearAll_ = false;
  std::int64_t commits_ = 0;
  bool failing_ = false;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commitStmt_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace engine
