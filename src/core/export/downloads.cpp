/*
 * Saves a file in two stages: the bytes go to a hidden file in the target folder, and commit
 * flushes, syncs and checks it before renaming it to the first free name. DownloadWriter carries
 * its state in error_: an empty text means all is well, and once it is set the later steps are
 * skipped. The two saveToDownloads functions wrap that class, one for bytes in memory and one for
 * a callback that fills the file by path. removeAbandonedParts clears hidden files whose writer
 * never got to its destructor.
 */
#include "export/downloads.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <mutex>

#include "base/random_token.h"
#include "base/write_failure.h"
#include "platform/platform.h"

namespace cv {

namespace {

std::mutex& saveMutex() {
  static std::mutex m;
  return m;
}

constexpr int kMaxNumbered = 10000;
// Less free space than this after a failed write: the disk is full.
constexpr qint64 kNearlyFull = 1024 * 1024;

// A writer that did not see its write fail (qpdf's buffered output) leaves a cut file or a vague
// error: on a disk that its bytes filled, the disk is why.
std::string withFullDisk(const std::string& folder, std::string error) {
  // An error whose cause is already recognised stays as it is; the free space is looked up only
  // for the others.
  if (!writeFailureCause(error).empty()) return error;
  const QStorageInfo disk(QString::fromStdString(folder));
  if (disk.isValid() && disk.bytesAvailable() < kNearlyFull) error += ": discul este plin";
  return error;
}

// Shared by hiddenName and the pattern in removeAbandonedParts, so that the cleanup keeps
// recognising the names written here.
constexpr int kTokenLength = 8;

QString hiddenName(const std::string& fileName) {
  const QString token = QString::fromStdString(randomToken(kTokenLength));
  return QStringLiteral(".vernadil-%1-%2.part").arg(token, QString::fromStdString(fileName));
}

std::filesystem::path systemPath(const QString& path) { return QFileInfo(path).filesystemFilePath(); }

}  // namespace

std::string downloadsFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (dir.isEmpty()) dir = QDir::homePath();
  return dir.toStdString();
}

std::string numberedFileName(const std::string& fileName, int n) {
  if (n <= 0) return fileName;
  const size_t dot = fileName.rfind('.');
  // A dot in first place starts no extension: ".profile" with n = 1 gives ".profile (1)", while
  // "cv.pdf" with n = 2 gives "cv (2).pdf".
  const bool hasExt = dot != std::string::npos && dot > 0;
  const std::string stem = hasExt ? fileName.substr(0, dot) : fileName;
  const std::string ext = hasExt ? fileName.substr(dot) : std::string();
  return stem + " (" + std::to_string(n) + ")" + ext;
}

DownloadWriter::DownloadWriter(const std::string& folder, const std::string& fileName)
    : folder_(folder), fileName_(fileName) {
  const QString dirPath = QString::fromStdString(folder);
  if (!QDir().mkpath(dirPath)) {
    error_ = "dosarul " + folder + " nu poate fi creat";
    return;
  }
  file_.setFileName(QDir(dirPath).filePath(hiddenName(fileName)));
  // NewOnly makes the open fail if the hidden name exists already, instead of overwriting that
  // file.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) error_ = file_.errorString().toStdString();
}

DownloadWriter::~DownloadWriter() {
  if (committed_) return;
  file_.close();
  // The name is still empty when the folder could not be created, and then there is nothing to
  // remove.
  if (!file_.fileName().isEmpty()) QFile::remove(file_.fileName());
}

bool DownloadWriter::write(std::string_view bytes) {
  // The first failure sticks: later pieces are refused, so a file with a gap cannot be committed.
  if (!ok()) return false;
  if (file_.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
    error_ = withFullDisk(folder_, file_.errorString().toStdString());
    return false;
  }
  written_ += qint64(bytes.size());
  return true;
}

SavedFile DownloadWriter::commit(const WrittenCheck& check) {
  SavedFile out;
  if (ok() && !file_.flush()) error_ = file_.errorString().toStdString();
  // ok() looks only at the error text, so a failed sync that left none needs one here, or the save
  // would go on.
  if (ok() && !platform::syncDescriptor(file_.handle(), &error_) && error_.empty()) error_ = "sincronizarea a eșuat";
  file_.close();
  // What reached the disk is read back before the file is named.
  if (ok() && written_ > 0 && QFileInfo(file_.fileName()).size() != written_) {
    error_ = "fișierul scris are " + std::to_string(QFileInfo(file_.fileName()).size()) + " octeți din " +
             std::to_string(written_);
  }
  if (ok() && check) error_ = check(path());
  if (!ok()) error_ = withFullDisk(folder_, error_);
  if (!ok()) {
    out.error = error_;
    return out;
  }
  const QDir dir(QString::fromStdString(folder_));
  const std::filesystem::path from = systemPath(file_.fileName());
  // One save at a time picks a name and renames into it, so two exports never share a name.
  const std::lock_guard<std::mutex> lock(saveMutex());
  for (int n = 0; n <= kMaxNumbered; ++n) {
    const QString candidate = dir.filePath(QString::fromStdString(numberedFileName(fileName_, n)));
    const QFileInfo info(candidate);
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // too: such a link still occupies the name.
    if (info.exists() || info.isSymLink()) continue;
    const platform::RenameResult renamed = platform::renameNoReplace(from, systemPath(candidate), &error_);
    // The lock covers this process alone; another program may take the name after the test above,
    // and then the next number is tried.
    if (renamed == platform::RenameResult::Exists) continue;
    if (renamed == platform::RenameResult::Failed) {
      out.error = error_;
      return out;
    }
    platform::syncFolder(systemPath(dir.absolutePath()));  // the new name reaches the disk too
    committed_ = true;
    out.ok = true;
    out.path = candidate.toStdString();
    return out;
  }
  out.error = error_ = "nu există un nume liber pentru " + fileName_;
  return out;
}

int removeAbandonedParts(const std::string& folder, std::chrono::seconds age) {
  static const QRegularExpression partName(
      QStringLiteral("^\\.vernadil-[0-9a-z]{%1}-.+\\.part$").arg(kTokenLength));
  // Files modified after this moment are kept. With an age of 3600 s at 12:00 the limit is 11:00:
  // a file from 11:30 stays, one from 10:59 goes.
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
  int removed = 0;
  const QDir dir(QString::fromStdString(folder));
  // Hidden is needed because the names begin with a dot, and such files are otherwise left out of
  // the listing.
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (!partName.match(info.fileName()).hasMatch() || info.lastModified().toUTC() > before) continue;
    if (QFile::remove(info.filePath())) ++removed;
  }
  return removed;
}

SavedFile saveToDownloads(const std::string& folder, const std::string& fileName, std::string_view bytes,
                          const WrittenCheck& check) {
  DownloadWriter writer(folder, fileName);
  // The result can be ignored: a failed write leaves its error in the writer, and commit answers
  // it.
  writer.write(bytes);
  return writer.commit(check);
}

SavedFile saveToDownloadsWith(const std::string& folder, const std::string& fileName,
                              const std::function<std::string(const std::string& path)>& write,
                              const WrittenCheck& check) {
  DownloadWriter writer(folder, fileName);
  SavedFile failed;
  if (!writer.ok()) {
    failed.error = writer.error();
    return failed;
  }
  // Exceptions from the callback become error texts, so the caller sees every failure of `write`
  // in SavedFile.
  try {
    failed.error = write(writer.path());
  } catch (const std::exception& e) {
    failed.error = e.what();
  } catch (...) {
    failed.error = "scrierea fișierului a eșuat";
  }
  if (!failed.error.empty()) {  // the writer removes what was written
    failed.error = withFullDisk(folder, failed.error);
    return failed;
  }
  return writer.commit(check);
}

}  // namespace cv
