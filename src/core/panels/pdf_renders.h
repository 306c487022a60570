#pragma once
// The PDF raster the page is making for the core, handed over as one of the engine's downloads:
// which render is awaited, the document it was asked for, and the folder its file arrives in.
#include <memory>
#include <string>

#include "state/json.h"

namespace cv {

class AppCore;

// The render the page is making, at most one at a time, and the folder its file arrives in.
class PdfRenders {
 public:
  // The folder "pdf-render" of the data folder, emptied of what an interrupted run left behind.
  explicit PdfRenders(const AppCore& core);
  const std::string& folder() const { return folder_; }

  // A new render of `snapshot` (the document at the click); answers its token.
  std::string expect(std::shared_ptr<const Json> snapshot);
  // The file name the page gives the render with this token.
  static std::string fileName(const std::string& token) { return "vernadil-cv-" + token + ".pdf"; }
  // The token of the render awaited under that file name, or empty.
  std::string tokenOf(const std::string& fileName) const;
  // The token of the render awaited, or empty.
  const std::string& awaited() const { return token_; }
  // The snapshot of the render with this token, which is no longer awaited; null when none.
  std::shared_ptr<const Json> take(const std::string& token);

 private:
  std::string folder_;
  std::string token_;
  std::shared_ptr<const Json> snapshot_;
};

}  // namespace cv
