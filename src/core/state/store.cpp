/*
 * Wraps one SQLite connection, db_, for two kinds of file: the document with its versions, and the
 * annexes. open() creates and checks a file, retries one it cannot use, sets a damaged one aside
 * and falls back to a database in memory; connect() only attaches to a file that exists. The keyed
 * reads and writes then follow one pattern: prepare a Statement, bind, step, and let fail() copy
 * the connection's message before another call replaces it. Annexes of a data file can gather in
 * the incoming table until swapInIncoming() moves them over in one transaction.
 */
#include "state/store.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <thread>

namespace cv {

namespace {

constexpr int kOpenAttempts = 3;
constexpr std::chrono::milliseconds kOpenRetryPause{500};

// AUTOINCREMENT never hands out an id twice, so id order is the order of storing; versions() and
// pruneVersions() sort by it rather than by the clock.
constexpr const char* kDocumentSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS versions (id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL,"
    " description TEXT NOT NULL, annexes TEXT NOT NULL, document BLOB NOT NULL);";

// The annexes' two tables, of the same columns: the stored annexes, and those of a data file set
// aside until the whole file has been read.
const char* annexTableName(AnnexTable table) {
  return table == AnnexTable::Stored ? "attachments" : "attachments_incoming";
}

// auto_vacuum only takes effect on a file without tables: a new annex file is created with it.
const std::string& annexSchema() {
  static const std::string schema = [] {
    std::string sql = "PRAGMA auto_vacuum=INCREMENTAL;";
    for (const AnnexTable table : {AnnexTable::Stored, AnnexTable::Incoming}) {
      sql += std::string("CREATE TABLE IF NOT EXISTS ") + annexTableName(table) +
             " (id TEXT PRIMARY KEY, bytes BLOB NOT NULL, name TEXT NOT NULL DEFAULT '',"
             " type TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL DEFAULT 0,"
             " mime TEXT NOT NULL DEFAULT '', version TEXT NOT NULL DEFAULT '');";
    }
    return sql;
  }();
  return schema;
}

// The WAL file is cut back to this size after each checkpoint, so one large annex does not leave
// a journal of its size behind.
constexpr const char* kConnectionPragmas =
    "PRAGMA synchronous=FULL; PRAGMA journal_size_limit=4194304;";

// A prepared statement that finalizes itself.
class Statement {
 public:
  // A failed prepare leaves stmt_ null, which finalizing accepts; callers test ok() before they
  // bind. Parameters count from 1, columns from 0.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  bool ok() const { return rc_ == SQLITE_OK; }
  void bind(int i, const std::string& s) { sqlite3_bind_text(stmt_, i, s.data(), int(s.size()), SQLITE_TRANSIENT); }
  // The bytes are not copied: they must stay alive until the statement has run.
  void bindBlob(int i, std::string_view s) { sqlite3_bind_blob64(stmt_, i, s.data(), s.size(), SQLITE_STATIC); }
  void bind(int i, long long v) { sqlite3_bind_int64(stmt_, i, v); }
  int step() { return sqlite3_step(stmt_); }
  // Read as a blob, so that zero bytes inside a value survive. SQLite gives a null pointer for
  // NULL and for an empty blob, both returned as an empty string, and its memory lasts only until
  // the next step at most, hence the copy.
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

Store::Check Store::openAndCheck(const std::string& path, StoreLayout layout, std::string* error) {
  close();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    fail(db_, error);
    close();
    return Check::Unusable;
  }
  sqlite3_busy_timeout(db_, 2000);
  bool damaged = false;
  // Opening does not read the file's header yet, so a file that is not a database shows at this
  // first statement. The annex schema runs before WAL mode is set because auto_vacuum must be
  // chosen while the file is still empty.
  bool ok = exec(layout == StoreLayout::Annexes ? annexSchema().c_str() : "SELECT 1 FROM sqlite_master LIMIT 1;", error) &&
            exec("PRAGMA journal_mode=WAL;", error) && exec(kConnectionPragmas, error);
  if (ok && layout == StoreLayout::Document) {
    Statement check(db_, "PRAGMA quick_check");
    ok = check.ok() && check.step() == SQLITE_ROW;
    if (ok && check.column(0) != "ok") {
      if (error) *error = "verificarea integrității a eșuat: " + check.column(0);
      ok = false;
      // Damage found by quick_check arrives as an ordinary row, not as an error code, so this flag
      // carries it to the decision below.
      damaged = true;
    } else if (!ok) {
      fail(db_, error);
    }
  }
  if (ok && layout == StoreLayout::Document) ok = exec(kDocumentSchema, error);
  // The annex table's rows are walked without their bytes: a damaged table shows here, at the
  // cost of reading its row pages only.
  if (ok && layout == StoreLayout::Annexes) ok = exec("SELECT count(*), sum(length(bytes)) FROM attachments;", error);
  if (ok) {
    rememberFile(path, layout);
    return Check::Ok;
  }
  // Only what SQLite calls corrupt, or not a database, is damage; a busy file, a full disk or a
  // folder without rights is not, and the file stays as it is.
  const int code = sqlite3_errcode(db_) & 0xff;
  damaged = damaged || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  close();
  return damaged ? Check::Damaged : Check::Unusable;
}

bool Store::connect(const std::string& path, bool readOnly, std::string* error) {
  close();
  // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database. No
  // schema or integrity check runs here, so damage may show only at a later statement.
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    fail(db_, error);
    close();
    return false;
  }
  sqlite3_busy_timeout(db_, 5000);
  if (!readOnly && !exec(kConnectionPragmas, error)) {
    close();
    return false;
  }
  rememberFile(path, std::nullopt, readOnly);
  return true;
}

Store::OpenResult Store::open(const std::string& path, StoreLayout layout) {
  OpenResult result;
  std::string error;
  Check check = openAndCheck(path, layout, &error);
  // A file another program holds for a moment (an antivirus, a backup) gets a few more tries.
  for (int attempt = 1; check == Check::Unusable && attempt < kOpenAttempts; ++attempt) {
    std::this_thread::sleep_for(kOpenRetryPause);
    check = openAndCheck(path, layout, &error);
  }
  if (check == Check::Ok) {
    result.ok = true;
    return result;
  }
  // Copied now because the opens below write to the same variable. It stays set even when a fresh
  // file is then opened, telling why the old one was moved.
  result.error = error;
  const QString qpath = QString::fromStdString(path);
  if (check == Check::Damaged && QFileInfo::exists(qpath)) {
    // Keep the damaged file (and its journal) for the user; start a fresh one in its place.
    const QString aside = asideName(qpath);
    if (QFile::rename(qpath, aside)) {
      result.movedAside = aside.toStdString();
      // SQLite finds a journal by its database's name. Left behind, the -wal file would sit beside
      // the fresh database, and the damaged file would lose the commits not yet copied into it.
      for (const char* suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(qpath + suffix)) QFile::rename(qpath + suffix, aside + suffix);
      }
    }
    if (!result.movedAside.empty() && openAndCheck(path, layout, &error) == Check::Ok) {
      result.ok = true;
      return result;
    }
  }
  // The file stays untouched; a store in memory keeps the program usable for this run.
  result.ok = openAndCheck(":memory:", layout, &error) == Check::Ok;
  result.inMemory = true;
  return result;
}

std::vector<std::string> Store::movedAsideFiles(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  std::vector<std::string> out;
  const QStringList names =
      info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    if (!name.endsWith("-wal") && !name.endsWith("-shm")) out.push_back(info.dir().filePath(name).toStdString());
  }
  return out;
}

std::optional<std::string> Store::readAside(const std::string& path, const std::vector<std::string>& keys,
                                            std::string* error) {
  Store aside;
  if (!aside.connect(path, true, error)) return std::nullopt;
  for (const std::string& key : keys) {
    std::string keyError;
    // The order of the keys is the order of preference. The error may hold the message of an
    // earlier key although a later one gave a value, so the returned value is to be looked at
    // first.
    if (std::optional<std::string> value = aside.get(key, &keyError)) return value;
    if (!keyError.empty() && error) *error = keyError;
  }
  return std::nullopt;
}

// Leaves the error untouched when the key has no row, which is how Persistence::load() tells an
// absent document from an unreadable one.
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

bool Store::putVersion(const StoredVersion& v, std::string_view document, std::string* error) {
  if (!db_) return fail(db_, error);
  Statement s(db_, "INSERT INTO versions (created, description, annexes, document) VALUES (?1, ?2, ?3, ?4)");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, v.created);
  s.bind(2, v.description);
  s.bind(3, v.annexes);
  s.bindBlob(4, document);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

std::optional<std::vector<StoredVersion>> Store::versions(std::string* error) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT id, created, description, annexes FROM versions ORDER BY id DESC");
  if (!s.ok()) {
    fail(db_, error);
    return std::nullopt;
  }
  std::vector<StoredVersion> out;
  int rc;
  while ((rc = s.step()) == SQLITE_ROW) out.push_back({s.columnInt(0), s.columnInt(1), s.column(2), s.column(3)});
  // A list cut short by an error is not returned: an empty vector means a store without versions,
  // not a failed read.
  if (rc != SQLITE_DONE) {
    fail(db_, error);
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> Store::versionDocument(long long id, std::string* error) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT document FROM versions WHERE id = ?1");
  if (!s.ok()) {
    fail(db_, error);
    return std::nullopt;
  }
  s.bind(1, id);
  const int rc = s.step();
  if (rc == SQLITE_ROW) return s.column(0);
  if (rc != SQLITE_DONE) fail(db_, error);
  return std::nullopt;
}

// A version goes when it fails either test, age or count. Versions 1, 2, 3 stamped 100, 40, 120
// have running maxima 100, 100, 120: with createdBefore 90 none is too old, though 2 is stamped
// 40; with 110, both 1 and 2 go. With keep 2 and createdBefore 90, version 1 goes by count, and
// keep 0 deletes them all.
bool Store::pruneVersions(size_t keep, long long createdBefore, std::string* error) {
  if (!db_) return fail(db_, error);
  // A version is at least as recent as every version kept before it: a clock set back for a
  // while (versions stamped as if long ago) never makes the versions kept meanwhile look old.
  Statement s(db_,
              "DELETE FROM versions WHERE id IN (SELECT id FROM (SELECT id, max(created) OVER (ORDER BY id) AS kept"
              " FROM versions) WHERE kept < ?1) OR id NOT IN (SELECT id FROM versions ORDER BY id DESC LIMIT ?2)");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, createdBefore);
  // LIMIT is signed: the largest size_t becomes -1, which SQLite takes as no limit.
  s.bind(2, static_cast<long long>(keep));
  return s.step() == SQLITE_DONE || fail(db_, error);
}

bool Store::putAnnex(const std::string& id, const StoredAnnex& a, std::string_view bytes,
                          std::string* error, AnnexTable table) {
  if (!db_) return fail(db_, error);
  // Replacing deletes the old row and inserts another with a new rowid, so an annex stored again
  // moves to the end of annexIndex().
  const std::string sql = std::string("INSERT OR REPLACE INTO ") + annexTableName(table) +
                          " (id, bytes, name, type, size, mime, version) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
  Statement s(db_, sql.c_str());
  if (!s.ok()) return fail(db_, error);
  s.bind(1, id);
  // A null data pointer would bind NULL, which the column refuses, so an empty annex needs a view
  // that points somewhere.
  s.bindBlob(2, bytes);
  s.bind(3, a.name);
  s.bind(4, a.type);
  s.bind(5, a.size);
  s.bind(6, a.mime);
  s.bind(7, a.version);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

std::optional<StoredAnnex> Store::annex(const std::string& id, std::string* error) const {
  if (!db_) return std::nullopt;
  Statement s(db_, "SELECT bytes, name, type, size, mime, version FROM attachments WHERE id = ?1");
  if (!s.ok()) { fail(db_, error); return std::nullopt; }
  s.bind(1, id);
  const int rc = s.step();
  if (rc == SQLITE_ROW) {
    return StoredAnnex{s.column(0), s.column(1), s.column(2), s.columnInt(3), s.column(4), s.column(5)};
  }
  if (rc != SQLITE_DONE) fail(db_, error);
  return std::nullopt;
}

std::optional<std::vector<StoredAnnexInfo>> Store::annexIndex(std::string* error) const {
  if (!db_) {
    fail(db_, error);
    return std::nullopt;
  }
  // length() of a blob is read from the row header: no annex bytes are read.
  Statement s(db_, "SELECT id, length(bytes), mime, version FROM attachments ORDER BY rowid");
  if (!s.ok()) { fail(db_, error); return std::nullopt; }
  std::vector<StoredAnnexInfo> out;
  int rc;
  while ((rc = s.step()) == SQLITE_ROW) out.push_back({s.column(0), s.columnInt(1), s.column(2), s.column(3)});
  if (rc != SQLITE_DONE) {
    fail(db_, error);
    return std::nullopt;
  }
  return out;
}

bool Store::removeAnnex(const std::string& id, std::string* error) {
  if (!db_) return fail(db_, error);
  // The freed pages stay in the file for reuse until releaseFreePages() gives them back.
  Statement s(db_, "DELETE FROM attachments WHERE id = ?1");
  if (!s.ok()) return fail(db_, error);
  s.bind(1, id);
  return s.step() == SQLITE_DONE || fail(db_, error);
}

bool Store::clearAnnexes(std::string* error) {
  return db_ ? exec("DELETE FROM attachments", error) : fail(db_, error);
}

bool Store::swapInIncoming(std::string* error) {
  if (!db_) return fail(db_, error);
  // BEGIN IMMEDIATE takes the write lock first, so a database locked by another writer fails
  // before anything changes. Stored annexes absent from the incoming table stay: with a, b stored
  // and b, c incoming, the result is a, the new b, and c.
  if (exec("BEGIN IMMEDIATE;"
           "DELETE FROM attachments WHERE id IN (SELECT id FROM attachments_incoming);"
           "INSERT INTO attachments (id, bytes, name, type, size, mime, version)"
           " SELECT id, bytes, name, type, size, mime, version FROM attachments_incoming;"
           "DELETE FROM attachments_incoming;"
           "COMMIT;",
           error)) {
    return true;
  }
  // The script stops at the failing statement with the transaction possibly still open, so it is
  // undone here. The null keeps the first message; if BEGIN itself failed, there is nothing to
  // undo.
  exec("ROLLBACK;", nullptr);
  return false;
}

bool Store::clearIncoming(std::string* error) {
  return db_ ? exec("DELETE FROM attachments_incoming", error) : fail(db_, error);
}

void Store::releaseFreePages() {
  // Works on a file created with incremental auto_vacuum and does nothing on one without it. A
  // failure costs disk space, not data, and is not reported.
  if (db_) exec("PRAGMA incremental_vacuum;", nullptr);
}

}  // namespace cv
