/*
 * Runs the Word export on a worker and brings its result back through the core's queue. Starting
 * claims the "word" run and disables both buttons; finishing releases the run, restores them and
 * reports the outcome.
 */
#include "panels/word_export_ops.h"

#include "base/diagnostic_log.h"
#include "export/word_export.h"
#include "panels/dossier_check.h"
#include "panels/export_annexes.h"
#include "panels/saved_files.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"

namespace cv {

namespace {

constexpr const char* kWordButtons[] = {"wordBtn", "wordBtn2"};
constexpr const char* kWordLabel = "Descarcă CV Word";
constexpr const char* kBusyLabel = "Se generează...";

void finishWordExport(OpContext& c, const WordExportResult& result) {
  for (const std::string& line : result.log) logDiagnostic(line);
  c.core.exports().end("word", c.patch);
  for (const char* id : kWordButtons) {
    c.patch.removeAttr(id, "disabled");
    c.patch.text(id, kWordLabel);
  }
  if (result.kind == WordExportResult::Kind::Docx && !result.picturesLeftOut.empty()) {
    c.patch.toast(result.picturesLeftOut);
  }
  if (result.path.empty()) {
    c.patch.toast(result.toast);
  } else {
    toastSavedFile(c.core, c.patch, result.toast, result.path);
  }
}

}  // namespace

void opExportWord(OpContext& c) {
  if (checkBeforeFirstExport(c, "exportWord")) return;
  ExportRuns& runs = c.core.exports();
  if (!runs.begin("word", c.patch)) return;  // one Word export at a time
  for (const char* id : kWordButtons) {
    c.patch.attr(id, "disabled", "disabled");
    c.patch.text(id, kBusyLabel);
  }
  try {
    // The job works on this shared copy, so edits made during the export do not reach it.
    auto snapshot = std::make_shared<const Json>(c.state);
    AppCore* core = &c.core;
    // The annex bytes are gathered while the capture is built, before the worker starts. The core
    // is captured by pointer and must outlive the run; the finishing step receives a fresh
    // context.
    runs.start([job = wordExportJob(snapshot, exportAnnexBytes(*core, snapshot)), core] {
      core->pushLater([result = runWordExport(job)](OpContext& c) { finishWordExport(c, result); });
    });
  } catch (...) {
    // If starting throws, the run is released so another export can begin, and the exception
    // continues.
    Patch discarded;
    runs.end("word", discarded);  // the buttons must work again
    throw;
  }
}

}  // namespace cv
