#pragma once
// The PDF file: the CV's pages (printed by the web engine, or its raster) with the PDF annexes
// appended (qpdf), the pages numbered when asked, saved in the user's Downloads folder.
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "compose/annex_pages.h"
#include "export/annex_bytes.h"
#include "export/pdf_merge.h"

namespace cv {

// The annexes of `records`, their bytes read one after the other through `bytes`, taken in for
// the merge (an annex without bytes counts as unreadable).
std::shared_ptr<PdfAssembly> takeInPdfAnnexes(const std::vector<PdfAnnexRecord>& records, const AnnexBytes& bytes,
                                              std::stop_token stop = {});

struct PdfExportJob {
  std::string renderedPath;  // the CV's pages; removed when the job ends
  // The annexes taken in already; when null, those of `annexes` are taken in by the job.
  std::shared_ptr<PdfAssembly> assembly;
  std::vector<PdfAnnexRecord> annexes;
  AnnexBytes annexBytes;
  std::string downloadsDir;
  std::string fileName;  // exportFileName(…, ".pdf")
  PdfFinish finish;
  // When the CV's pages are the page's raster: why the engine's print was not used; the notices
  // then say that the file is made of pictures of the pages.
  std::string rasterReason;
};

struct PdfExportResult {
  bool saved = false;
  std::string path;                 // the file saved
  std::vector<std::string> toasts;  // in order; the last one stays
  std::vector<std::string> log;
  double mergeMs = 0;               // appending, numbering and saving
};

// The annexes appended and the file saved, on the calling thread; a stop request ends it
// without a file. Never throws.
PdfExportResult runPdfExport(const PdfExportJob& job, std::stop_token stop = {});

// What a failed export reports: the log line and the notice that the print dialog opens.
PdfExportResult pdfExportFailure(const std::string& why);

}  // namespace cv
