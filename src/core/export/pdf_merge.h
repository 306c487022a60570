#pragma once
// The PDF annexes appended to the rendered CV, with qpdf: the CV's pages first, then every page
// of each annex in the order given, each page with its own size; pages are copied as they are,
// never drawn again. An annex that cannot be read (not a PDF, damaged beyond repair, protected by
// a password, without pages) is left out and named; the others are still appended.
#include <string>
#include <vector>

namespace cv {

struct PdfAnnex {
  std::string name;   // as the annex card shows it
  std::string bytes;  // the file's content
};

struct PdfMergeResult {
  bool ok = false;
  std::string error;                 // why nothing was written, when not ok
  std::vector<std::string> skipped;  // the names of the annexes left out, in order
  std::vector<std::string> log;      // lines for the diagnostic log
};

// Writes the CV at `cvPath` followed by the annexes into `outPath`. Never throws.
PdfMergeResult mergePdfAnnexes(const std::string& cvPath, const std::vector<PdfAnnex>& annexes,
                               const std::string& outPath);

}  // namespace cv
