#include "panels/pdf_export_ops.h"

#include <QFile>
#include <QLoggingCategory>

#include "base/diagnostic_log.h"
#include "base/text_rules.h"
#include "export/downloads.h"
#include "export/pdf_export.h"
#include "panels/export_annexes.h"
#include "panels/pdf_renders.h"
#include "panels/preview_panel.h"
#include "panels/saved_files.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"

namespace cv {

Q_LOGGING_CATEGORY(lcPdf, "vernadil.pdf", QtWarningMsg)

namespace {

constexpr const char* kPdfButtons[] = {"pdfBtn", "pdfBtn2"};
constexpr const char* kPdfLabel = "Descarcă CV PDF";
constexpr const char* kBusyLabel = "Se generează...";
constexpr const char* kRenderMark = "data-pdf-export";  // on the sheet: the token of the render asked for

// The end of an export, whatever it was: the mark and the buttons as before, the notifications,
// and the print dialog when no file was saved.
void endPdfExport(AppCore& core, const PdfExportResult& result, Patch& patch) {
  for (const std::string& line : result.log) logDiagnostic(line);
  core.exports().end("pdf", patch);
  for (const char* id : kPdfButtons) {
    patch.removeAttr(id, "disabled");
    patch.text(id, kPdfLabel);
  }
  patch.removeAttr("cvPaper", kRenderMark);
  for (size_t i = 0; i < result.toasts.size(); ++i) {
    if (result.saved && i + 1 == result.toasts.size()) {
      toastSavedFile(core, patch, result.toasts[i], result.path);  // the last one names the file
    } else {
      patch.toast(result.toasts[i]);
    }
  }
  if (!result.saved) patch.print();
}

}  // namespace

void opExportPdf(OpContext& c) {
  ExportRuns& runs = c.core.exports();
  if (!runs.begin("pdf", c.patch)) return;  // one PDF export at a time
  try {
    // The raster is taken from the sheet: it must show the document as it is now.
    renderPreview(c);
    for (const char* id : kPdfButtons) {
      c.patch.attr(id, "disabled", "disabled");
      c.patch.text(id, kBusyLabel);
    }
    const std::string token = c.core.part<PdfRenders>().expect(std::make_shared<const Json>(c.state));
    c.patch.attr("cvPaper", kRenderMark, token);
  } catch (...) {
    Patch discarded;
    runs.end("pdf", discarded);  // the buttons must work again
    throw;
  }
}

void opPdfRenderFailed(OpContext& c) {
  const std::string token = text(c.args, "token");
  if (!c.core.part<PdfRenders>().take(token)) return;  // not the render awaited
  endPdfExport(c.core, pdfExportFailure("randarea nu a reușit: " + text(c.args, "error")), c.patch);
}

void abandonPdfRender(AppCore& core) {
  PdfRenders& renders = core.part<PdfRenders>();
  if (!renders.take(renders.awaited())) return;
  logDiagnostic("Exportul PDF în curs a fost abandonat: pagina a fost încărcată din nou.");
  Patch discarded;  // the new page's buttons and body are as the page was loaded
  core.exports().end("pdf", discarded);
}

void renderedPdfFailed(AppCore& core, const std::string& token, const std::string& error) {
  if (!core.part<PdfRenders>().take(token)) return;
  core.push([&](OpContext& c) { endPdfExport(c.core, pdfExportFailure("fișierul randat nu a ajuns: " + error), c.patch); });
}

void renderedPdfArrived(AppCore& core, const std::string& token, const std::string& path) {
  std::shared_ptr<const Json> snapshot = core.part<PdfRenders>().take(token);
  if (!snapshot) {
    QFile::remove(QString::fromStdString(path));
    return;
  }
  const Json& profile = map(*snapshot, "profile");
  PdfExportJob job{path, pdfAnnexes(*snapshot), exportAnnexBytes(core, snapshot), downloadsFolder(),
                   exportFileName(text(profile, "fullName"), text(profile, "targetCv"), ".pdf")};
  AppCore* owner = &core;
  core.exports().start([job = std::move(job), owner] {
    owner->pushLater([result = runPdfExport(job)](OpContext& c) {
      qCDebug(lcPdf, "pdf: annexes appended and saved in %.1f ms", result.mergeMs);
      endPdfExport(c.core, result, c.patch);
    });
  });
}

}  // namespace cv
