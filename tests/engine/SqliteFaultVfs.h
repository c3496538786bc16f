#pragma once
// A SQLite VFS over the default one that plays storage faults for preference tests: a database
// that cannot be opened for writing (a chosen result code; SQLITE_READONLY opens it read-only,
// as a read-only file does) and a disk with a byte budget shared by every file it opened.
// While it lives it is the default VFS, so the code under test needs no hook.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testsupport {

class SqliteFaultVfs {
 public:
  /// Result of opening a main database for writing; SQLITE_OK: no fault.
  int openForWriting = SQLITE_OK;
  /// Bytes all open files may hold together; negative: no limit.
  std::int64_t capacity = -1;

  SqliteFaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "fault";
    vfs_.pAppData = this;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &open;
    vfs_.xDelete = [](sqlite3_vfs* v, const char* p, int s) { return realOf(v)->xDelete(realOf(v), p, s); };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* p, int f, int* o) { return realOf(v)->xAccess(realOf(v), p, f, o); };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* p, int n, char* o) {
      return realOf(v)->xFullPathname(realOf(v), p, n, o);
    };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SqliteFaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  SqliteFaultVfs(const SqliteFaultVfs&) = delete;
  SqliteFaultVfs& operator=(const SqliteFaultVfs&) = delete;

  /// Bytes held now by the files this VFS has open.
  std::int64_t usedBytes() const {
    std::int64_t total = 0;
    for (File* f : open_) total += sizeOf(f);
    return total;
  }

 private:
  struct File {
    sqlite3_file base;
    SqliteFaultVfs* owner;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static sqlite3_vfs* realOf(sqlite3_vfs* v) { return static_cast<SqliteFaultVfs*>(v->pAppData)->real_; }
  static File* fileOf(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* realFile(sqlite3_file* f) { return fileOf(f)->real(); }
  static std::int64_t sizeOf(File* f) {
    sqlite3_int64 size = 0;
    f->real()->pMethods->xFileSize(f->real(), &size);
    return size;
  }

  static int open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* out, int flags, int* outFlags) {
    auto* self = static_cast<SqliteFaultVfs*>(v->pAppData);
    File* f = fileOf(out);
    f->base.pMethods = nullptr;
    f->owner = self;
    bool writing = (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE);
    if (writing && self->openForWriting == SQLITE_READONLY) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    } else if (writing && self->openForWriting != SQLITE_OK) {
      return self->openForWriting;
    }
    int rc = self->real_->xOpen(self->real_, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK || !f->real()->pMethods) return rc;
    self->methods_ = *f->real()->pMethods;
    self->methods_.xClose = &close;
    self->methods_.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) {
      return realFile(x)->pMethods->xRead(realFile(x), b, n, o);
    };
    self->methods_.xWrite = &write;
    self->methods_.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) {
      return realFile(x)->pMethods->xTruncate(realFile(x), n);
    };
    self->methods_.xSync = [](sqlite3_file* x, int s) { return realFile(x)->pMethods->xSync(realFile(x), s); };
    self->methods_.xFileSize = [](sqlite3_file* x, sqlite3_int64* s) {
      return realFile(x)->pMethods->xFileSize(realFile(x), s);
    };
    self->methods_.xLock = [](sqlite3_file* x, int l) { return realFile(x)->pMethods->xLock(realFile(x), l); };
    self->methods_.xUnlock = [](sqlite3_file* x, int l) { return realFile(x)->pMethods->xUnlock(realFile(x), l); };
    self->methods_.xCheckReservedLock = [](sqlite3_file* x, int* r) {
      return realFile(x)->pMethods->xCheckReservedLock(realFile(x), r);
    };
    self->methods_.xFileControl = [](sqlite3_file* x, int op, void* a) {
      return realFile(x)->pMethods->xFileControl(realFile(x), op, a);
    };
    self->methods_.xSectorSize = [](sqlite3_file* x) { return realFile(x)->pMethods->xSectorSize(realFile(x)); };
    self->methods_.xDeviceCharacteristics = [](sqlite3_file* x) {
      return realFile(x)->pMethods->xDeviceCharacteristics(realFile(x));
    };
    // No shared memory and no memory mapping: the store uses neither, and writes must pass here.
    self->methods_.iVersion = 1;
    if (writing && self->openForWriting == SQLITE_READONLY && outFlags)
      *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
    f->base.pMethods = &self->methods_;
    self->open_.push_back(f);
    return SQLITE_OK;
  }

  static int close(sqlite3_file* x) {
    File* f = fileOf(x);
    auto& list = f->owner->open_;
    list.erase(std::remove(list.begin(), list.end(), f), list.end());
    return f->real()->pMethods->xClose(f->real());
  }

  static int write(sqlite3_file* x, const void* data, int n, sqlite3_int64 offset) {
    File* f = fileOf(x);
    SqliteFaultVfs& self = *f->owner;
    std::int64_t growth = std::max<std::int64_t>(0, offset + n - sizeOf(f));
    if (self.capacity >= 0 && growth > 0 && self.usedBytes() + growth > self.capacity) return SQLITE_FULL;
    return f->real()->pMethods->xWrite(f->real(), data, n, offset);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  std::vector<File*> open_;
};

}  // namespace testsupport
