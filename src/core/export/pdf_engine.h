#pragma once
// The engine behind the PDF assembly (qpdf), kept in a module of its own that the program loads
// when a PDF export first needs it: qpdf and the libraries it brings (GnuTLS among them) are not
// loaded at every start for an export that most runs never make. The module is found beside the
// program only (its folder, then ../lib/vernadil-cv-didactic/modules/ of an installed program), by full
// path, never through the system's library search.
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "export/pdf_merge.h"

namespace cv {

// The module answers for this version of the interface only; a module of another build is
// refused rather than called.
inline constexpr int kPdfEngineVersion = 3;
// What the module exports: `const PdfEngine* vernadil_pdf_engine(int version)`, null for a
// version it does not serve.
inline constexpr char kPdfEngineEntry[] = "vernadil_pdf_engine";

// One assembly under way: the annexes taken in, then the CV written with them.
class PdfAssemblyWork {
 public:
  virtual ~PdfAssemblyWork() = default;
  virtual const std::vector<int>& annexPages() const = 0;
  virtual PdfMergeResult write(const std::string& cvPath, const std::string& outPath, const PdfFinish& finish,
                               std::stop_token stop) = 0;
};

class PdfEngine {
 public:
  // Takes in every annex, as PdfAssembly describes.
  virtual std::unique_ptr<PdfAssemblyWork> takeIn(std::vector<PdfAnnex> annexes, std::stop_token stop) const = 0;
  // The pages of the PDF at `path`; 0 when it cannot be read.
  virtual int pageCount(const std::string& path) const = 0;
  // The file the PDF `pdf` (its bytes; else the file at `path`) carries under one of `names`, as
  // pdfEmbeddedFile (pdf_merge.h) says.
  virtual std::optional<std::string> embeddedFile(const std::string& pdf, const std::vector<std::string>& names,
                                                  std::size_t maxBytes) const = 0;
  virtual std::optional<std::string> embeddedFileAt(const std::string& path, const std::vector<std::string>& names,
                                                    std::size_t maxBytes) const = 0;

 protected:
  ~PdfEngine() = default;
};

// The engine in the module file at `path`, loaded once and kept for the run; null when it cannot
// be loaded, `why` (when given) then saying why in Romanian, for the log.
const PdfEngine* loadPdfEngine(const std::string& path, std::string* why = nullptr);

// The engine the assembly uses: the one given to usePdfEngine(), else the module beside the
// program, looked for on first use only. Null when there is none; `why` then says why.
const PdfEngine* pdfEngine(std::string* why = nullptr);

// Makes `engine` the one used (a program that links the engine in: the fuzz targets, benchmarks
// and tests). Called before any assembly starts.
void usePdfEngine(const PdfEngine* engine);

}  // namespace cv
