/*
 * Forwards PDF work to the loaded engine and gives each call a plain answer when there is none.
 * PdfAssembly settles this once, in its constructor: either `work_` is set and does everything, or
 * `noPages_` and `noEngine_` supply the answers.
 */
#include "export/pdf_merge.h"

#include "export/pdf_engine.h"

namespace cv {

PdfAssembly::PdfAssembly(std::vector<PdfAnnex> annexes, std::stop_token stop) {
  // On failure `noEngine_` receives the reason, which write() later returns as its error.
  if (const PdfEngine* engine = pdfEngine(&noEngine_)) {
    work_ = engine->takeIn(std::move(annexes), std::move(stop));
  } else {
    // `annexes` is moved from only in the other branch, so its size still holds here.
    noPages_.assign(annexes.size(), 0);
  }
}

// Defined here because the header only forward-declares PdfAssemblyWork, and unique_ptr needs the
// complete type to delete it.
PdfAssembly::~PdfAssembly() = default;

const std::vector<int>& PdfAssembly::annexPages() const { return work_ ? work_->annexPages() : noPages_; }

PdfMergeResult PdfAssembly::write(const std::string& cvPath, const std::string& outPath, const PdfFinish& finish,
                                  std::stop_token stop) {
  if (work_) return work_->write(cvPath, outPath, finish, std::move(stop));
  PdfMergeResult result;
  result.error = noEngine_;
  return result;
}

PdfMergeResult mergePdfAnnexes(const std::string& cvPath, const std::vector<PdfAnnex>& annexes,
                               const std::string& outPath, const PdfFinish& finish, std::stop_token stop) {
  try {
    PdfAssembly assembly(annexes, stop);
    return assembly.write(cvPath, outPath, finish, stop);
  } catch (const std::exception& e) {  // out of memory while copying the bytes
    PdfMergeResult result;
    result.error = e.what();
    return result;
  }
}

int pdfPageCount(const std::string& path) {
  const PdfEngine* engine = pdfEngine();
  // Without an engine the answer is 0, the same as for an unreadable file.
  return engine ? engine->pageCount(path) : 0;
}

std::optional<std::string> pdfEmbeddedFile(const std::string& pdf, const std::vector<std::string>& names,
                                           std::size_t maxBytes) {
  const PdfEngine* engine = pdfEngine();
  return engine ? engine->embeddedFile(pdf, names, maxBytes) : std::nullopt;
}

std::optional<std::string> pdfEmbeddedFileAt(const std::string& path, const std::vector<std::string>& names,
                                             std::size_t maxBytes) {
  const PdfEngine* engine = pdfEngine();
  return engine ? engine->embeddedFileAt(path, names, maxBytes) : std::nullopt;
}

}  // namespace cv
