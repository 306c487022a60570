#include "export/downloads.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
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

SavedFile saveToDownloads(const std::string& folder, const std::string& fileName, const std::string& bytes) {
  SavedFile out;
  const QString dirPath = QString::fromStdString(folder);
  if (!QDir().mkpath(dirPath)) {
    out.error = "dosarul " + folder + " nu poate fi creat";
    return out;
  }
  const QDir dir(dirPath);
  // One save at a time chooses a name and renames into it, so two exports never share a name.
  const std::lock_guard<std::mutex> lock(saveMutex());
  QString target;
  for (int n = 0; n <= kMaxNumbered; ++n) {
    const QString candidate = dir.filePath(QString::fromStdString(numberedFileName(fileName, n)));
    const QFileInfo info(candidate);
    if (!info.exists() && !info.isSymLink()) {
      target = candidate;
      break;
    }
  }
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

}  // namespace cv
