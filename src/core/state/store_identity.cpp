// A store whose file went from under it: noticed by the file's identity, and written whole to its
// path again from the connection still open on the deleted or replaced file.
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/random_token.h"
#include "state/store.h"

namespace cv {

namespace {

std::filesystem::path fsPath(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).filesystemFilePath();
}

}  // namespace

void Store::rememberFile(const std::string& path, std::optional<StoreLayout> layout, bool readOnly) {
  path_ = path == ":memory:" ? std::string() : path;
  layout_ = layout;
  readOnly_ = readOnly;
  identity_ = path_.empty() ? std::nullopt : platform::fileIdentity(fsPath(path_));
}

bool Store::atItsPath() const {
  if (!db_ || path_.empty() || !identity_) return true;
  return platform::fileIdentity(fsPath(path_)) == identity_;
}

bool Store::rewriteAtItsPath(std::string* error) {
  replacedAside_.clear();
  if (!db_ || path_.empty()) return true;
  const QString path = QString::fromStdString(path_);
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    if (error) *error = "dosarul " + folder.toStdString() + " nu a putut fi creat din nou";
    return false;
  }
  if (QFileInfo::exists(path)) {
    const QString aside = path + ".replaced-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss") + "-" +
                          QString::fromStdString(randomToken(4));
    if (!QFile::rename(path, aside)) {
      if (error) *error = "fișierul care i-a luat locul nu a putut fi mutat deoparte";
      return false;
    }
    replacedAside_ = aside.toStdString();
  }
  // VACUUM INTO copies every table through this connection, from the file it still holds open
  // (the deleted one, its journal included), into a new file, synced before it takes the name.
  const QString written = path + ".rewrite-" + QString::fromStdString(randomToken(8));
  sqlite3_stmt* stmt = nullptr;
  const std::string target = written.toStdString();
  bool ok = sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(stmt, 1, target.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_DONE;
  if (!ok && error) *error = sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  QFile out(written);
  if (ok && !(out.open(QIODevice::ReadWrite) && platform::syncDescriptor(out.handle(), error))) ok = false;
  out.close();
  if (ok && !QFile::rename(written, path)) {
    if (error) *error = "copia nu a putut fi pusă în locul fișierului";
    ok = false;
  }
  if (!ok) {
    QFile::remove(written);
    return false;
  }
  platform::syncFolder(fsPath(folder.toStdString()));
  const std::string at = path_;
  if (const std::optional<StoreLayout> layout = layout_) return openAndCheck(at, *layout, error) == Check::Ok;
  return connect(at, readOnly_, error);
}

}  // namespace cv
