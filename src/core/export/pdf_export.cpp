#include "export/pdf_export.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>

#include "export/downloads.h"
#include "frame/export_runs.h"
#include "export/pdf_merge.h"
#include "frame/app_core.h"
#include "state/cv_state.h"
#include "state/diagnostic_log.h"
#include "text_rules.h"

namespace cv {

Q_LOGGING_CATEGORY(lcPdf, "vernadil.pdf", QtWarningMsg)

namespace {

constexpr const char* kPdfButtons[] = {"pdfBtn", "pdfBtn2"};
constexpr const char* kPdfLabel = "Descarcă CV PDF";
constexpr const char* kBusyLabel = "Se generează...";
constexpr const char* kRenderMark = "data-pdf-export";  // on the sheet: the token of the render asked for
constexpr const char* kSaved = "CV-ul PDF a fost descărcat, împreună cu anexele selectate.";
constexpr const char* kFallback = "Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire.";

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
  for (const std::string& toast : result.toasts) patch.toast(toast);
  if (!result.saved) patch.print();
}

PdfExportResult failure(const std::string& why) {
  PdfExportResult result;
  result.log.push_back("Exportul PDF a eșuat: " + why);
  result.toasts.push_back(kFallback);
  return result;
}

std::string copyFile(const std::string& from, const std::string& to) {
  QFile::remove(QString::fromStdString(to));
  QFile source(QString::fromStdString(from));
  if (!source.copy(QString::fromStdString(to))) return source.errorString().toStdString();
  return {};
}

}  // namespace

std::vector<PdfAnnexRecord> pdfAnnexes(const Json& state) {
  std::vector<PdfAnnexRecord> out;
  for (const Json& a : list(state, "attachments")) {
    if (!flagOn(a, "includeInCv") || text(a, "type") != "application/pdf") continue;
    if (text(a, CONTENT_VERSION_KEY).empty()) continue;  // listed in the inventory, no bytes to append
    out.push_back({text(a, "id"), text(a, "name")});
  }
  return out;
}

PdfExportResult runPdfExport(const PdfExportJob& job) {
  PdfExportResult result;
  QElapsedTimer timer;
  timer.start();
  std::vector<PdfAnnex> annexes;
  for (const PdfAnnexRecord& record : job.annexes) {
    std::optional<std::string> bytes = job.annexBytes ? job.annexBytes(record.id) : std::nullopt;
    annexes.push_back({record.name, bytes ? std::move(*bytes) : std::string()});
  }
  std::vector<std::string> skipped;
  const SavedFile saved = saveToDownloadsWith(job.downloadsDir, job.fileName, [&](const std::string& path) {
    if (annexes.empty()) return copyFile(job.renderedPath, path);  // the rendered file, unchanged
    PdfMergeResult merged = mergePdfAnnexes(job.renderedPath, annexes, path);
    skipped = std::move(merged.skipped);
    result.log.insert(result.log.end(), merged.log.begin(), merged.log.end());
    return merged.ok ? std::string() : "alipirea anexelor a eșuat: " + merged.error;
  });
  QFile::remove(QString::fromStdString(job.renderedPath));
  result.mergeMs = double(timer.nsecsElapsed()) / 1e6;
  if (!saved.ok) {
    PdfExportResult failed = failure(saved.error);
    failed.log.insert(failed.log.begin(), result.log.begin(), result.log.end());
    return failed;
  }
  for (const std::string& name : skipped) result.toasts.push_back("Anexa PDF „" + name + "” nu a putut fi alipită.");
  result.toasts.push_back(kSaved);
  result.saved = true;
  result.path = saved.path;
  return result;
}

void opExportPdf(OpContext& c) {
  ExportRuns& runs = c.core.exports();
  if (!runs.begin("pdf", c.patch)) return;  // one PDF export at a time
  try {
    // The raster is taken from the sheet: it must show the document as it is now.
    c.core.preview().ensureDrawn(c.state, c.patch);
    for (const char* id : kPdfButtons) {
      c.patch.attr(id, "disabled", "disabled");
      c.patch.text(id, kBusyLabel);
    }
    const std::string token = c.core.pdfRenders().expect(std::make_shared<const Json>(c.state));
    c.patch.attr("cvPaper", kRenderMark, token);
  } catch (...) {
    Patch discarded;
    runs.end("pdf", discarded);  // the buttons must work again
    throw;
  }
}

void opPdfRenderFailed(OpContext& c) {
  const std::string token = text(c.args, "token");
  if (!c.core.pdfRenders().take(token)) return;  // not the render awaited
  endPdfExport(c.core, failure("randarea nu a reușit: " + text(c.args, "error")), c.patch);
}

void abandonPdfRender(AppCore& core) {
  PdfRenders& renders = core.pdfRenders();
  if (!renders.take(renders.awaited())) return;
  logDiagnostic("Exportul PDF în curs a fost abandonat: pagina a fost încărcată din nou.");
  Patch discarded;  // the new page's buttons and body are as the page was loaded
  core.exports().end("pdf", discarded);
}

void renderedPdfFailed(AppCore& core, const std::string& token, const std::string& error) {
  if (!core.pdfRenders().take(token)) return;
  core.push([&](OpContext& c) { endPdfExport(c.core, failure("fișierul randat nu a ajuns: " + error), c.patch); });
}

void renderedPdfArrived(AppCore& core, const std::string& token, const std::string& path) {
  std::shared_ptr<const Json> snapshot = core.pdfRenders().take(token);
  if (!snapshot) {
    QFile::remove(QString::fromStdString(path));
    return;
  }
  const Json& profile = map(*snapshot, "profile");
  PdfExportJob job{path, pdfAnnexes(*snapshot), core.annexBytes(snapshot), downloadsFolder(),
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
