#include "panels/pdf_renders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "base/random_token.h"
#include "export/pdf_merge.h"
#include "runtime/app_core.h"

namespace cv {

namespace {

// One folder per data folder, so that a run finds what an interrupted run of its own left.
std::string renderFolder(const std::string& dataDir) {
  const QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(dataDir), QCryptographicHash::Sha256);
  return (QDir::tempPath() + "/vernadil-pdf-render-" + QString::fromLatin1(key.toHex().left(16))).toStdString();
}

}  // namespace

PdfRenders::PdfRenders(const AppCore& core) : folder_(renderFolder(core.dataDir())) {
  QDir dir(QString::fromStdString(folder_));
  if (dir.exists()) {
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
  }
  dir.mkpath(QStringLiteral("."));  // the engine writes its prints into it
  // The prints hold the CV: readable by its owner only, in a folder every user shares.
  QFile::setPermissions(QString::fromStdString(folder_), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner);
}

PdfRenders::~PdfRenders() {
  QDir dir(QString::fromStdString(folder_));
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
  QDir().rmdir(QString::fromStdString(folder_));
}

PdfRun& PdfRenders::begin(std::shared_ptr<const Json> snapshot) {
  token_.clear();
  run_.emplace();
  run_->id = randomToken(12);
  run_->snapshot = std::move(snapshot);
  return *run_;
}

void PdfRenders::end() {
  token_.clear();
  run_.reset();
}

std::string PdfRenders::await(bool raster) {
  token_ = randomToken(12);
  if (run_) run_->raster = raster;
  return token_;
}

std::string PdfRenders::tokenOf(const std::string& name) const {
  return run_ && run_->raster && !token_.empty() && name == fileName(token_) ? token_ : std::string();
}

PdfRun* PdfRenders::arrived(const std::string& token, bool raster) {
  // The kind must match too: a raster's token is refused when reported as a print, and stays
  // awaited.
  if (!run_ || run_->raster != raster || token.empty() || token != token_) return nullptr;
  // Used up here, so a second report of the same file answers null.
  token_.clear();
  return &*run_;
}

}  // namespace cv
