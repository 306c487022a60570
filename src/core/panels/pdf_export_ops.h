#pragma once
// "Descarcă CV PDF" (operation exportPdf, both PDF buttons). The page rasterises the sheet
// (app/pdf_export.js with html2pdf.js): the operation draws the sheet, marks the buttons and names
// a render on the sheet (`data-pdf-export`, a fresh token). The page hands the rendered PDF over
// as one of the engine's downloads, named after the token, which the host saves in the render
// folder and passes here; a worker thread then appends the PDF annexes and saves the file in
// Downloads. When the render or the merge fails, the print dialog is opened instead. The buttons
// show "Se generează..." meanwhile and every end arrives as a pushed patch.
#include <string>

#include "runtime/operations.h"

namespace cv {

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
