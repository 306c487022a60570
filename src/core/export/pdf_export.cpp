#include "export/pdf_export.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "export/downloads.h"
#include "export/pdf_merge.h"
#include "state/cv_state.h"
#include "base/diagnostic_log.h"
#include "base/text_rules.h"

namespace cv {

namespace {

constexpr const char* kSaved = "CV-ul PDF a fost descărcat, împreună cu anexele selectate.";
constexpr const char* kFallback = "Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire.";

std::string copyFile(const std::string& from, const std::string& to) {
  QFile::remove(QString::fromStdString(to));
  QFile source(QString::fromStdString(from));
  if (!source.copy(QString::fromStdString(to))) return source.errorString().toStdString();
  return {};
}

}  // namespace

PdfExportResult pdfExportFailure(const std::string& why) {
  PdfExportResult result;
  result.log.push_back("Exportul PDF a eșuat: " + why);
  result.toasts.push_back(kFallback);
  return result;
}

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
    PdfExportResult failed = pdfExportFailure(saved.error);
    failed.log.insert(failed.log.begin(), result.log.begin(), result.log.end());
    return failed;
  }
  for (const std::string& name : skipped) result.toasts.push_back("Anexa PDF „" + name + "” nu a putut fi alipită.");
  result.toasts.push_back(skipped.empty() ? std::string(kSaved)
                                          : "CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi alipite (" +
                                                std::to_string(skipped.size()) + " din " +
                                                std::to_string(annexes.size()) + ").");
  result.saved = true;
  result.path = saved.path;
  return result;
}






}  // namespace cv
