/*
 * Follows the one export by a single awaited token: begin() opens a run with none, await() issues
 * one and arrived() accepts it once. A new token replaces the former, so a late file from an
 * earlier attempt matches nothing.
 */
#include "panels/pdf_renders.h"

#include <QDir>

#include "base/random_token.h"
#include "export/pdf_merge.h"
#include "runtime/app_core.h"

namespace cv {

PdfRenders::PdfRenders(const AppCore& core) : folder_(core.dataDir() + "/pdf-render") {
  QDir dir(QString::fromStdString(folder_));
  if (dir.exists()) {
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
  }
  dir.mkpath(QStringLiteral("."));  // the engine writes its prints into it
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
