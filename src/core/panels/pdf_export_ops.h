#pragma once
// "Descarcă CV PDF" (operation exportPdf, both PDF buttons). The CV's pages are printed by the
// web engine from a document of their own, off the window's page (the host's printer, asked
// through PdfRenders), so the preview neither moves nor flashes; a worker thread then appends the
// PDF annexes, numbers the pages when the document asks for it, and saves the file in Downloads.
// When the inventory gives the annexes' pages, the PDF annexes are taken in first (their pages
// counted) and the CV is printed again when its page count differs from the one its inventory
// was written for.
//
// When printing fails, or there is no printer, the page rasterises the sheet instead
// (app/pdf_export.js with html2pdf.js): the operation draws the sheet and names a render on it
// (`data-pdf-export`, a fresh token); the page hands the rendered PDF over as one of the engine's
// downloads, named after the token. When the raster fails too, or the merge, the print dialog
// opens. The buttons show "Se generează..." meanwhile and every end arrives as a pushed patch.
#include <optional>
#include <string>

#include "runtime/operations.h"

namespace cv {

void opExportPdf(OpContext& c);
// Operation "pdfRenderFailed": the page could not make the raster (args: token, error).
void opPdfRenderFailed(OpContext& c);

// A new page was loaded (the old one reloaded or its renderer ended): the raster the old page was
// making never arrives, so its export ends there and the PDF buttons work again. A print goes on.
void abandonPdfRender(AppCore& core);

// From the host's printer: the print with this token was written at `path`, or failed (`error`).
void sheetPrinted(AppCore& core, const std::string& token, const std::string& path, const std::string& error);

// From the host: the raster's download finished at `path`, or failed.
void renderedPdfArrived(AppCore& core, const std::string& token, const std::string& path);
void renderedPdfFailed(AppCore& core, const std::string& token, const std::string& error);

// The media route of the document the engine prints: /media/print/<token>, and an empty sheet
// under blankPrintUrl().
std::optional<MediaReply> printMedia(AppCore& core, const std::string& path);
// A document the host's printer may load before its first print, so that the engine has its
// renderer and the sheet's stylesheet ready when the first export comes: an empty sheet.
std::string blankPrintUrl();

}  // namespace cv
