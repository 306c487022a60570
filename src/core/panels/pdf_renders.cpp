#include "panels/pdf_renders.h"

#include <QDir>
#include <utility>

#include "base/random_token.h"
#include "runtime/app_core.h"

namespace cv {

PdfRenders::PdfRenders(const AppCore& core) : folder_(core.dataDir() + "/pdf-render") {
  QDir dir(QString::fromStdString(folder_));
  if (dir.exists()) {
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
  }
}

std::string PdfRenders::expect(std::shared_ptr<const Json> snapshot) {
  token_ = randomToken(12);
  snapshot_ = std::move(snapshot);
  return token_;
}

std::string PdfRenders::tokenOf(const std::string& name) const {
  return !token_.empty() && name == fileName(token_) ? token_ : std::string();
}

std::shared_ptr<const Json> PdfRenders::take(const std::string& token) {
  if (token.empty() || token != token_) return nullptr;
  token_.clear();
  return std::exchange(snapshot_, nullptr);
}

}  // namespace cv
