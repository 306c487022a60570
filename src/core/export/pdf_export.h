#pragma once
// The PDF file: the rendered sheet with the PDF annexes appended (qpdf), saved in the user's
// Downloads folder.
#include <memory>
#include <string>
#include <vector>

#include "export/annex_bytes.h"
#include "state/json.h"

namespace cv {

struct PdfAnnexRecord {
  std::string id;
  std::string name;
};

// The PDF annexes of the document, in list order: included, of type "application/pdf" and with
// their bytes in the annex store.
std::vector<PdfAnnexRecord> pdfAnnexes(const Json& state);

struct PdfExportJob {
  std::string renderedPath;  // the page's raster PDF; removed when the job ends
  std::vector<PdfAnnexRecord> annexes;
  AnnexBytes annexBytes;
  std::string downloadsDir;
  std::string fileName;  // exportFileName(…, ".pdf")
};

struct PdfExportResult {
  bool saved = false;
  std::string path;                 // the file saved
  std::vector<std::string> toasts;  // in order; the last one stays
  std::vector<std::string> log;
  double mergeMs = 0;               // appending and saving
};

// The annexes appended and the file saved, on the calling thread. Never throws.
PdfExportResult runPdfExport(const PdfExportJob& job);

// What a failed export reports: the log line and the notice that the print dialog opens.
PdfExportResult pdfExportFailure(const std::string& why);

}  // namespace cv
