#pragma once
// The PDF export under way, at most one at a time: the document it was asked for, its PDF
// annexes once taken in, and the file the core awaits with the CV's pages. That file is printed
// by the web engine from a document of its own (the host's printer), or, when no printer is
// there or printing failed, rasterised by the page and handed over as one of the engine's
// downloads; both arrive in one folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "state/json.h"

namespace cv {

class AppCore;
class PdfAssembly;

// What the host's printer is asked: print the document at `url` on A4 portrait with these
// margins into `outPath`, then call sheetPrinted with `token`.
struct SheetPrint {
  std::string token;
  std::string url;
  std::string outPath;
  double marginsMm[4];  // top, right, bottom, left
};
using SheetPrinter = std::function<void(const SheetPrint&)>;

struct PdfRun {
  std::string id;                          // this export's own
  std::shared_ptr<const Json> snapshot;    // the document at the click
  std::shared_ptr<PdfAssembly> assembly;   // its PDF annexes, once taken in
  bool raster = false;                     // the file awaited is the page's raster
  int passes = 0;                          // prints made so far
  int assumedPages = 0;                    // the CV's pages the inventory's page numbers were written for
  size_t documentKey = 0;                  // the snapshot's fingerprint, beside the pages counted
  std::string printDocument;               // the markup the engine prints in the current pass
  std::string rasterReason;                // why the raster is used, as the notice says it
};

class PdfRenders {
 public:
  // A folder of the system's temporary folder named after the data folder (a full or read-only
  // data folder must not stop a print), made when missing and emptied of what an interrupted run
  // left behind; removed with what it holds at the end.
  explicit PdfRenders(const AppCore& core);
  ~PdfRenders();
  PdfRenders(const PdfRenders&) = delete;
  PdfRenders& operator=(const PdfRenders&) = delete;
  const std::string& folder() const { return folder_; }

  // The host's printer; without one, every export is rasterised by the page.
  void setPrinter(SheetPrinter printer) { printer_ = std::move(printer); }
  const SheetPrinter& printer() const { return printer_; }

  // A new export of `snapshot`; the one before, if any, is forgotten.
  PdfRun& begin(std::shared_ptr<const Json> snapshot);
  // The export under way, or null.
  PdfRun* run() { return run_ ? &*run_ : nullptr; }
  void end();

  // A fresh token for the export's next file, the raster's or a print's; answers it.
  std::string await(bool raster);
  // The file name under which the file with this token arrives.
  static std::string fileName(const std::string& token) { return "vernadil-cv-" + token + ".pdf"; }
  // The token of the raster awaited under that file name, or empty.
  std::string tokenOf(const std::string& fileName) const;
  // The token awaited, or empty.
  const std::string& awaited() const { return token_; }
  // The export whose file has this token, of this kind (the raster's or a print's), which is no
  // longer awaited; null when none.
  PdfRun* arrived(const std::string& token, bool raster);

  // The CV's pages in the last export printed, and the fingerprint of the document printed.
  int lastPages = 0;
  size_t lastDocument = 0;

 private:
  std::string folder_;
  SheetPrinter printer_;
  std::optional<PdfRun> run_;
  std::string token_;
};

}  // namespace cv
