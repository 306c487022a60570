#include "state/store.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace cv {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS attachments (id TEXT PRIMARY KEY, bytes BLOB NOT NULL,"
    " name TEXT NOT NULL DEFAULT '', type TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL DEFAULT 0);";

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  bool ok() const { return rc_ == SQLITE_OK; }
  void bind(int i, const std::string& s) { sqlite3_bind_text(stmt_, i, s.data(), int(s.size()), SQLITE_TRANSIENT); }
  void bindBlob(int i, const std::string& s) { sqlite3_bind_blob(stmt_, i, s.data(), int(s.size()), SQLITE_TRANSIENT); }
  void bind(int i, long long v) { sqlite3_bind_int64(stmt_, i, v); }
  int step() { return sqlite3_step(stmt_); }
  std::string column(int i) const {
    const void* p = sqlite3_column_blob(stmt_, i);
    return p ? std::string(static_cast<const char*>(p), size_t(sqlite3_column_bytes(stmt_, i))) : std::string();
  }
  long long columnInt(int i) const { return sqlite3_column_int64(stmt_, i); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

bool fail(sqlite3* db, std::string* error) {
  if (error) *error = db ? sqlite3_errmsg(db) : "baza de date nu este deschisă";
  return false;
}

// A free name beside the damaged file: name.damaged-YYYYMMDD-HHMMSS, then -2, -3…
QString asideName(const QString& path) {
  const QString base = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString name = base;
  for (int n = 2; QFileInfo::exists(name); ++n) name = base + '-' + QString::number(n);
  return name;
}

}  // namespace

Store::~Store() { close(); }

void Store::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Store::exec(const char* sql, std::string* error) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  if (error) *error = msg ? msg : "eroare SQLite";
  sqlite3_free(msg);
  return false;
}

bool Store::openAndCheck(const std::string& path, std::string* error) {
  close();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    fail(db_, error);
    close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  bool ok = exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error);
  if (ok) {
    Statement check(db_, "PRAGMA quick_check");
    ok = check.ok() && check.step() == SQLITE_ROW;
    if (ok && check.column(0) != "ok") {
      if (error) *error = "verificarea integrității a eșuat: " + check.column(0);
      ok = false;
    } else if (!ok) {
      fail(db_, error);
    }
  }
  if (ok) ok = exec(kSchema, error);
  if (!ok) close();
  return ok;
}

Store::OpenResult Store::open(const std::string& path) {
  OpenResult result;
  std::string error;
  if (openAndCheck(path, &error)) {
    result.ok = true;
    return result;
  }
  result.error = error;
  // Keep the unusable file (and its journal) for the user; start a fresh one in its place.
  const QString qpath = QString::fromStdString(path);
  if (QFileInfo::exists(qpath)) {
    const QString aside = asideName(qpath);
    if (QFile::rename(qpath, aside)) {
      result.movedAside = aside.toStdString();
      for (const char* suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(qpath + suffix)) QFile::rename(qpath + suffix, aside + suffix);
      }
    }
  }
  if (!result.movedAside.empty() && openAndCheck(path, &error)) {
    result.ok = true;
    return result;
  }
  result.ok = openAndCheck(":memory:", &error);
  return result;
}

std::optional<std::string> Store::get(const std::string& key, std::string* error) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT value FROM kv WHERE key = ?1");
  if (!s.ok()) { fail(db_, error); return std::nullopt; }
  s.bind(1, key);
  const int rc = s.step();
  if (rc == SQLITE_ROW) return s.column(0);
  if (rc != SQLITE_DONE) fail(db_, error);
  return std::nullopt;
}

bool Store::put(const std::string& key, const std::string& value, std::string* error) {
  if (!db_) return fail(db_, error);
  Statement s(db_, "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, key);
  s.bind(2, value);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

bool Store::remove(const std::string& key, std::string* error) {
  if (!db_) return fail(db_, error);
  Statement s(db_, "DELETE FROM kv WHERE key = ?1");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, key);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

bool Store::putAttachment(const std::string& id, const StoredAttachment& a, std::string* error) {
  if (!db_) return fail(db_, error);
  Statement s(db_, "INSERT OR REPLACE INTO attachments (id, bytes, name, type, size) VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, id);
  s.bindBlob(2, a.bytes);
  s.bind(3, a.name);
  s.bind(4, a.type);
  s.bind(5, a.size);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

std::optional<StoredAttachment> Store::attachment(const std::string& id, std::string* error) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT bytes, name, type, size FROM attachments WHERE id = ?1");
  if (!s.ok()) { fail(db_, error); return std::nullopt; }
  s.bind(1, id);
  const int rc = s.step();
  if (rc == SQLITE_ROW) return StoredAttachment{s.column(0), s.column(1), s.column(2), s.columnInt(3)};
  if (rc != SQLITE_DONE) fail(db_, error);
  return std::nullopt;
}

bool Store::removeAttachment(const std::string& id, std::string* error) {
  if (!db_) return fail(db_, error);
  Statement s(db_, "DELETE FROM attachments WHERE id = ?1");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, id);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

bool Store::clearAttachments(std::string* error) {
  return db_ ? exec("DELETE FROM attachments", error) : fail(db_, error);
}

}  // namespace cv
