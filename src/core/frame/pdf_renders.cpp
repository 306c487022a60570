/*
 * Pairs a one-time token with the document snapshot to be printed, holding at most one such pair,
 * and empties its folder of files when constructed.
 */
#include "frame/pdf_renders.h"

#include <QDir>
#include <utility>

#include "state/cv_state.h"

namespace cv {

PdfRenders::PdfRenders(std::string folder) : folder_(std::move(folder)) {
  QDir dir(QString::fromStdString(folder_));
  if (dir.exists()) {
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
  }
}

// A second call replaces the pending pair, so the earlier token stops matching in tokenOf and
// take.
std::string PdfRenders::expect(std::shared_ptr<const Json> snapshot) {
  token_ = uid();
  snapshot_ = std::move(snapshot);
  return token_;
}

std::string PdfRenders::tokenOf(const std::string& name) const {
  return !token_.empty() && name == fileName(token_) ? token_ : std::string();
}

std::shared_ptr<const Json> PdfRenders::take(const std::string& token) {
  if (token.empty() || token != token_) return nullptr;
  // Clearing the token makes a repeated take return null.
  token_.clear();
  return std::exchange(snapshot_, nullptr);
}

}  // namespace cv
