/*
 * Saves the rendered CV with its annexes as one PDF in the downloads folder and turns the outcome
 * into toasts and log lines. The merge runs inside the callback given to saveToDownloadsWith, so a
 * failed merge and a failed save both come back as the error of one SavedFile. Annexes taken in
 * earlier are reused; otherwise they are read and taken in during the save.
 */
#include "export/pdf_export.h"

#include <QElapsedTimer>
#include <QFile>

#include "base/write_failure.h"
#include "export/downloads.h"
#include "export/written_check.h"

namespace cv {

namespace {

constexpr const char* kSaved = "CV-ul PDF a fost descărcat, împreună cu anexele selectate.";
constexpr const char* kFallback = "Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire.";

}  // namespace

// The result keeps `saved` false and `path` empty; the log holds the full reason, the toast only
// the cause a user can act on.
PdfExportResult pdfExportFailure(const std::string& why) {
  PdfExportResult result;
  result.log.push_back("Exportul PDF a eșuat: " + why);
  // A file the disk or the folder refused is told with its cause, as the Word export tells it.
  const std::string cause = writeFailureCause(why);
  result.toasts.push_back(cause.empty() ? std::string(kFallback)
                                        : "CV-ul PDF nu a putut fi salvat în dosarul de descărcări: " + cause +
                                              ". Se deschide dialogul de tipărire.");
  return result;
}

std::shared_ptr<PdfAssembly> takeInPdfAnnexes(const std::vector<PdfAnnexRecord>& records, const AnnexBytes& bytes,
                                              std::stop_token stop) {
  std::vector<PdfAnnex> annexes;
  for (const PdfAnnexRecord& record : records) {
    // An annex without bytes is still added, with empty content, so places match `records`: if the
    // second of three has none, the third is still at index 2, which PdfAnnexPlace::source relies
    // on.
    std::optional<std::string> content = bytes ? bytes(record.id) : std::nullopt;
    annexes.push_back({record.name, content ? std::move(*content) : std::string()});
  }
  return std::make_shared<PdfAssembly>(std::move(annexes), stop);
}

PdfExportResult runPdfExport(const PdfExportJob& job, std::stop_token stop) {
  PdfExportResult result;
  QElapsedTimer timer;
  timer.start();
  // Filled inside the callback and read after the save, so they live outside it.
  std::vector<std::string> skipped;
  size_t annexCount = 0;
  const SavedFile saved = saveToDownloadsWith(job.downloadsDir, job.fileName, [&](const std::string& path) {
    // qpdf writes into the hidden file the writer opened, which the writer then syncs and renames.
    const std::shared_ptr<PdfAssembly> assembly =
        job.assembly ? job.assembly : takeInPdfAnnexes(job.annexes, job.annexBytes, stop);
    // One entry per annex, 0 pages for one left out, so the size counts annexes, not pages.
    annexCount = assembly->annexPages().size();
    PdfMergeResult merged = assembly->write(job.renderedPath, path, job.finish, stop);
    skipped = std::move(merged.skipped);
    result.log.insert(result.log.end(), merged.log.begin(), merged.log.end());
    // An empty string reports success to the writer; other text ends up in `saved.error`.
    return merged.ok ? std::string() : "scrierea PDF-ului a eșuat: " + merged.error;
  }, checkWrittenPdf);
  // Done before the outcome is looked at, so the failure return below leaves no rendered file
  // either.
  QFile::remove(QString::fromStdString(job.renderedPath));
  result.mergeMs = double(timer.nsecsElapsed()) / 1e6;
  if (!saved.ok) {
    PdfExportResult failed = pdfExportFailure(saved.error);
    // The merge's own lines go before the failure line, keeping the log in the order things
    // happened.
    failed.log.insert(failed.log.begin(), result.log.begin(), result.log.end());
    return failed;
  }
  for (const std::string& name : skipped) result.toasts.push_back("Anexa PDF „" + name + "” nu a putut fi alipită.");
  if (!job.rasterReason.empty()) {
    result.toasts.push_back("PDF-ul a fost realizat din imagini ale paginilor (textul nu poate fi selectat), deoarece " +
                            job.rasterReason + ".");
  }
  // Pushed last because the last toast stays on screen; one annex skipped out of three ends in "(1
  // din 3)".
  result.toasts.push_back(skipped.empty() ? std::string(kSaved)
                                          : "CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi alipite (" +
                                                std::to_string(skipped.size()) + " din " +
                                                std::to_string(annexCount) + ").");
  result.saved = true;
  result.path = saved.path;
  return result;
}

}  // namespace cv
