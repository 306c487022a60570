#pragma once
// The PDF export ("Descarcă CV PDF"). The page rasterises the sheet (app/pdf_export.js with
// html2pdf.js): the operation draws the sheet, marks the buttons and names a render on the sheet
// (`data-pdf-export`, a fresh token). The page hands the rendered PDF over as one of the engine's
// downloads, named after the token, which the host saves in the render folder and passes here; a
// worker thread then appends the PDF annexes (qpdf) and saves the file in Downloads. When the
// render or the merge fails, the print dialog is opened instead. The buttons show
// "Se generează..." meanwhile and every end arrives as a pushed patch.
#include <memory>
#include <string>
#include <vector>

#include "frame/annex_bytes.h"
#include "frame/pdf_renders.h"
#include "frame/operations.h"
#include "state/json.h"

namespace cv {

class AppCore;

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

// Operation "exportPdf": both PDF buttons.
void opExportPdf(OpContext& c);
// Operation "pdfRenderFailed": the page could not make the raster (args: token, error).
void opPdfRenderFailed(OpContext& c);

// A new page was loaded (the old one reloaded or its renderer ended): the render the old page was
// making never arrives, so its export ends there and the PDF buttons work again.
void abandonPdfRender(AppCore& core);

// From the host: the render's download finished at `path`, or failed.
void renderedPdfArrived(AppCore& core, const std::string& token, const std::string& path);
void renderedPdfFailed(AppCore& core, const std::string& token, const std::string& error);

}  // namespace cv
