#include "export/pdf_merge.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>

namespace cv {

namespace {

std::unique_ptr<QPDF> openQuietly() {
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);  // repairs are normal; what cannot be repaired throws
  return pdf;
}

// Appends every page of `annex` to `out`; on failure the pages already appended go again, so an
// annex is appended whole or not at all.
void appendAll(QPDFPageDocumentHelper& out, QPDF& annex) {
  const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(annex).getAllPages();
  if (pages.empty()) throw std::runtime_error("documentul nu are nicio pagină");
  std::vector<QPDFPageObjectHelper> added;
  try {
    for (const QPDFPageObjectHelper& page : pages) {
      out.addPage(page, false);
      added.push_back(out.getAllPages().back());
    }
  } catch (...) {
    for (QPDFPageObjectHelper& page : added) out.removePage(page);
    throw;
  }
}

}  // namespace

PdfMergeResult mergePdfAnnexes(const std::string& cvPath, const std::vector<PdfAnnex>& annexes,
                               const std::string& outPath) {
  PdfMergeResult result;
  try {
    std::unique_ptr<QPDF> out = openQuietly();
    out->processFile(cvPath.c_str());
    QPDFPageDocumentHelper outPages(*out);
    if (outPages.getAllPages().empty()) throw std::runtime_error("CV-ul randat nu are nicio pagină");
    // qpdf copies page content from its source when the result is written: every annex opened
    // stays alive until then.
    std::vector<std::unique_ptr<QPDF>> sources;
    for (const PdfAnnex& annex : annexes) {
      try {
        std::unique_ptr<QPDF> source = openQuietly();
        source->processMemoryFile(annex.name.c_str(), annex.bytes.data(), annex.bytes.size());
        appendAll(outPages, *source);
        sources.push_back(std::move(source));
      } catch (const std::exception& e) {
        result.skipped.push_back(annex.name);
        result.log.push_back("PDF anexă invalid: " + annex.name + ": " + e.what());
      }
    }
    QPDFWriter writer(*out, outPath.c_str());
    // Streams are copied as they are: no decoding, no compressing again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.write();
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace cv
