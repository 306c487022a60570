#include "export/downloads.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <mutex>

namespace cv {

namespace {

std::mutex& saveMutex() {
  static std::mutex m;
  return m;
}

constexpr int kMaxNumbered = 10000;

}  // namespace

std::string downloadsFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (dir.isEmpty()) dir = QDir::homePath();
  return dir.toStdString();
}

std::string numberedFileName(const std::string& fileName, int n) {
  if (n <= 0) return fileName;
  const size_t dot = fileName.rfind('.');
  const bool hasExt = dot != std::string::npos && dot > 0;
  const std::string stem = hasExt ? fileName.substr(0, dot) : fileName;
  const std::string ext = hasExt ? fileName.substr(dot) : std::string();
  return stem + " (" + std::to_string(n) + ")" + ext;
}

namespace {

// The folder, created when missing; an error text when it cannot be.
std::string makeFolder(const std::string& folder) {
  return QDir().mkpath(QString::fromStdString(folder)) ? std::string() : "dosarul " + folder + " nu poate fi creat";
}

// The first free name for `fileName` in `dir`; empty when every candidate is taken. Call under
// the save lock.
QString freeName(const QDir& dir, const std::string& fileName) {
  for (int n = 0; n <= kMaxNumbered; ++n) {
    const QString candidate = dir.filePath(QString::fromStdString(numberedFileName(fileName, n)));
    const QFileInfo info(candidate);
    if (!info.exists() && !info.isSymLink()) return candidate;
  }
  return {};
}

}  // namespace

SavedFile saveToDownloads(const std::string& folder, const std::string& fileName, const std::string& bytes) {
  SavedFile out;
  if (out.error = makeFolder(folder); !out.error.empty()) return out;
  // One save at a time chooses a name and renames into it, so two exports never share a name.
  const std::lock_guard<std::mutex> lock(saveMutex());
  const QString target = freeName(QDir(QString::fromStdString(folder)), fileName);
  if (target.isEmpty()) {
    out.error = "nu există un nume liber pentru " + fileName;
    return out;
  }
  QSaveFile file(target);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    out.error = file.errorString().toStdString();
    return out;
  }
  const qint64 written = file.write(bytes.data(), qint64(bytes.size()));
  if (written != qint64(bytes.size())) {
    out.error = file.errorString().toStdString();
    file.cancelWriting();
    file.commit();
    return out;
  }
  if (!file.commit()) {
    out.error = file.errorString().toStdString();
    return out;
  }
  out.ok = true;
  out.path = target.toStdString();
  return out;
}

SavedFile saveToDownloadsWith(const std::string& folder, const std::string& fileName,
                              const std::function<std::string(const std::string& path)>& write) {
  SavedFile out;
  if (out.error = makeFolder(folder); !out.error.empty()) return out;
  const QDir dir(QString::fromStdString(folder));
  // The unfinished file: hidden, in the same folder, so that the rename into place is atomic.
  QString part;
  {
    QTemporaryFile reserve(dir.filePath(QStringLiteral(".") + QString::fromStdString(fileName) + QStringLiteral(".XXXXXX.part")));
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
      out.error = reserve.errorString().toStdString();
      return out;
    }
    part = reserve.fileName();
  }
  const auto drop = [&](std::string error) {
    QFile::remove(part);
    out.error = std::move(error);
    return out;
  };
  try {
    if (std::string error = write(part.toStdString()); !error.empty()) return drop(std::move(error));
  } catch (const std::exception& e) {
    return drop(e.what());
  } catch (...) {
    return drop("scrierea fișierului a eșuat");
  }
  const std::lock_guard<std::mutex> lock(saveMutex());
  const QString target = freeName(dir, fileName);
  if (target.isEmpty()) return drop("nu există un nume liber pentru " + fileName);
  if (!QFile::rename(part, target)) return drop("fișierul nu a putut fi mutat în " + target.toStdString());
  out.ok = true;
  out.path = target.toStdString();
  return out;
}

}  // namespace cv
