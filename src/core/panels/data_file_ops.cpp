#include "panels/data_file_ops.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "base/diagnostic_log.h"
#include "base/text_rules.h"
#include "base/write_failure.h"
#include "export/downloads.h"
#include "export/pdf_merge.h"
#include "library/europass_reader.h"
#include "panels/annex_panel.h"
#include "panels/history_panel.h"
#include "panels/photo_panel.h"
#include "panels/render_all.h"
#include "panels/saved_files.h"
#include "panels/store_notice.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"
#include "state/annex_staging.h"
#include "state/cv_state.h"
#include "state/data_file.h"
#include "state/text_bounds.h"

namespace cv {

namespace {

constexpr const char* kExportKind = "dataExport";
constexpr const char* kImportKind = "dataImport";
constexpr const char* kExportButton = "exportJsonBtn";
constexpr const char* kImportButton = "importJsonBtn";
constexpr const char* kProgress = "dataFileProgress";
constexpr const char* kInvalidFile = "Fișierul nu este valid.";
constexpr const char* kAnnexesNotKept = "Datele nu au fost importate: anexele lor nu au putut fi salvate";
// Shortest interval between two progress messages during reading, so a large file does not flood
// the interface.
constexpr auto kProgressEvery = std::chrono::milliseconds(200);

void showBusy(Patch& patch, const char* button, const char* label) {
  patch.attr(button, "disabled", "disabled");
  patch.text(button, label);
}

// Undoes showBusy and also clears the progress area, which export and import share.
void showIdle(Patch& patch, const char* button, const char* label) {
  patch.removeAttr(button, "disabled");
  patch.text(button, label);
  patch.attr(kProgress, "hidden", "");
  patch.html(kProgress, "");
}

void showProgress(Patch& patch, const std::string& line, long long value, long long max) {
  patch.removeAttr(kProgress, "hidden");
  patch.html(kProgress, "<p>" + esc(line) + "</p><progress max=\"" + std::to_string(max) + "\" value=\"" +
                            std::to_string(value) + "\"></progress>");
}

// ---- export ----

struct ExportJob {
  std::shared_ptr<const Json> document;  // annex records without contents
  std::set<std::string> withContent;     // ids of the records whose bytes the annex store holds
  std::string folder, fileName;
};

// Works from the job and the annex store, not from the live document, so edits made meanwhile do
// not reach the file. The annex contents are read one by one as the writer asks for them.
SavedFile runExport(AppCore* core, const ExportJob& job) {
  const size_t total = job.withContent.size();
  size_t done = 0;
  DownloadWriter out(job.folder, job.fileName);
  const auto content = [&](const Json& record) -> std::optional<DecodedDataUrl> {
    const std::string id = text(record, "id");
    // A record without stored bytes is still written, just without content, and does not count
    // towards the progress total.
    if (!job.withContent.count(id)) return std::nullopt;
    ++done;
    // The numbers are captured by value because the message is handled later, when done may have
    // moved on. The bar shows completed annexes: at the second of five it stands at 1 of 5.
    core->pushLater([done, total](OpContext& c) {
      showProgress(c.patch, "Se exportă anexa " + std::to_string(done) + " din " + std::to_string(total),
                   static_cast<long long>(done - 1), static_cast<long long>(total));
    });
    std::optional<AnnexContent> bytes = core->readAnnex(id);
    if (!bytes) {
      logDiagnostic("Anexa " + id + " nu mai are conținut; a fost exportată fără el.");
      return std::nullopt;
    }
    return DecodedDataUrl{std::move(bytes->mimeType), std::move(bytes->bytes)};
  };
  // A failed write returns before commit, with the writer's own error as the result.
  if (!writeDataFile(*job.document, content, [&](std::string_view piece) { return out.write(piece); })) {
    return SavedFile{false, {}, out.error()};
  }
  return out.commit();
}

void finishExport(OpContext& c, const SavedFile& saved) {
  c.core.exports().end(kExportKind);
  showIdle(c.patch, kExportButton, "Exportă datele");
  if (saved.ok) {
    toastSavedFile(c.core, c.patch, "Datele au fost exportate.", saved.path);
  } else {
    logDiagnostic("Fișierul de date nu a putut fi salvat: " + saved.error);
    c.patch.toast(withWriteCause("Datele nu au putut fi salvate în dosarul de descărcări", saved.error));
  }
}

// ---- import ----

struct ImportRun {
  std::string path;
  long long size = 0;
  Json document;  // normalised, once the whole file has been read
  std::vector<std::string> notes;  // what was left out of it
  std::string refusal = kInvalidFile;  // why it was not imported
  bool fromPdf = false;  // the data file a PDF carried, without the annexes' bytes
};

// The file chosen while the CV holds work, found valid: imported once the teacher confirms.
struct PendingImport {
  std::string path;
};

// On the annex store's worker: the file read, each annex's bytes set aside as soon as its record
// is whole, the document normalised. Without `staging` (the check before the question, on a
// worker of its own) the bytes are decoded and dropped.
bool readImport(AppCore* core, ImportRun& run, AnnexStaging* staging) {
  std::ifstream file(QFileInfo(QString::fromStdString(run.path)).filesystemFilePath(), std::ios::binary);
  if (!file) {
    logDiagnostic("Fișierul de date " + run.path + " nu poate fi citit.");
    run.refusal = "Fișierul nu a putut fi citit.";
    return false;
  }
  // A PDF this program saved carries the data file, without the annexes' bytes.
  char head[5] = {};
  const bool pdf = file.read(head, 5) && std::string_view(head, 5) == "%PDF-";
  file.clear();  // a file shorter than the header
  file.seekg(0);
  std::optional<std::istringstream> carried;
  if (pdf) {
    std::optional<std::string> json = pdfEmbeddedFileAt(run.path, {".json"}, MAX_DOCUMENT_TEXT_BYTES);
    if (!json) {
      logDiagnostic("Fișierul " + run.path + " nu a fost importat: PDF-ul nu cuprinde datele unui CV.");
      run.refusal = "Fișierul nu conține datele unui CV.";
      return false;
    }
    run.size = static_cast<long long>(json->size());
    carried.emplace(std::move(*json));
  }
  std::istream& in = carried ? static_cast<std::istream&>(*carried) : file;
  const auto sink = [&](const Json& record, DecodedDataUrl content) {
    const std::string id = text(record, "id");
    if (id.empty() || !staging) return true;  // no id to keep the bytes under: listed without content
    return staging->put(id, StoredAnnex{{}, text(record, "name"), text(record, "type"), wholeNumber(record, "size"),
                                       content.mimeType, {}},
                       content.bytes);
  };
  auto last = std::chrono::steady_clock::now();
  int shown = -1;
  const auto progress = [&](std::uint64_t read) {
    if (staging && staging->stopping()) return false;
    const auto now = std::chrono::steady_clock::now();
    const int percent = run.size > 0 ? int(std::min<std::uint64_t>(100, read * 100 / std::uint64_t(run.size))) : 100;
    if (now - last >= kProgressEvery && percent != shown) {
      last = now;
      shown = percent;
      core->pushLater([percent](OpContext& c) {
        showProgress(c.patch, "Se citește fișierul de date: " + std::to_string(percent) + "%", percent, 100);
      });
    }
    return true;
  };
  DataFileRead read = readDataFile(in, sink, progress);
  const bool cv = read.ok && hasDocumentSections(read.document);
  if (read.ok && !cv) read.error = "fișierul nu are nicio secțiune a unui CV";
  BoundsFound bounds;
  if (cv) {
    run.document = normalizeState(std::move(read.document));
    bounds = boundDocument(run.document);
    if (!bounds.tooManyRecords.empty()) read.error = "fișierul are " + bounds.tooManyRecords;
  }
  if (!cv || !bounds.tooManyRecords.empty()) {
    logDiagnostic("Fișierul de date " + run.path + " nu a fost importat: " + read.error);
    if (read.ok && !cv) {
      run.refusal = "Fișierul nu conține datele unui CV.";
    } else if (!bounds.tooManyRecords.empty()) {
      run.refusal = "Fișierul cuprinde mai mult decât încape într-un CV (" + bounds.tooManyRecords + ").";
    } else if (read.failure == DataFileFailure::BeyondBounds) {
      run.refusal = "Fișierul cuprinde mai mult decât încape într-un CV (" + read.error + ").";
    } else if (read.failure == DataFileFailure::ContentNotKept) {
      run.refusal = withWriteCause(kAnnexesNotKept, staging ? staging->lastError() : std::string());
    }
    return false;
  }
  if (const std::size_t cut = read.textsCut + bounds.textsCut) run.notes.push_back(textsCutNotice(cut));
  for (const std::string& name : read.oversize) {
    run.notes.push_back("Anexa „" + name + "” depășește 20 MB și a fost importată fără conținut.");
  }
  run.fromPdf = carried.has_value();
  // The data file a PDF carries leaves its portrait to the PDF's Europass XML.
  Json& profile = mapRef(run.document, "profile");
  if (carried && text(profile, "photo").empty()) {
    const std::optional<std::string> xml = pdfEmbeddedFileAt(run.path, {"attachment.xml"}, MAX_EUROPASS_XML_BYTES);
    const std::optional<EuropassCv> europass = xml ? readEuropassXml(*xml) : std::nullopt;
    if (europass && !europass->photo.empty()) {
      profile["photo"] = "data:image/jpeg;base64," +
                         QByteArray::fromStdString(europass->photo).toBase64().toStdString();
    }
  }
  // The portrait is only ever a framed 600 × 800 picture.
  if (!text(profile, "photo").empty() && !isFramedPhoto(text(profile, "photo"))) {
    profile["photo"] = "";
    run.notes.push_back("Fotografia din fișier nu este o fotografie încadrată și nu a fost preluată.");
  }
  // Read whole: what may still fail is moving the annexes' bytes into place.
  run.refusal = std::string(kAnnexesNotKept) + ".";
  return true;
}

void finishImport(OpContext& c, ImportRun& run, StagedImport outcome) {
  c.core.exports().end(kImportKind);
  showIdle(c.patch, kImportButton, "Importă datele salvate");
  if (outcome == StagedImport::Abandoned) return;
  if (outcome == StagedImport::Failed) {
    c.patch.alert(run.refusal);
    return;
  }
  if (!setAsideUnreadableFirst(c)) return;
  keepVersionBefore(c, "înainte de importul datelor");
  // Imports of annexes into the replaced document are abandoned, as for a new document.
  c.core.annexes().cancelImports();
  hideAnnexProgress(c.patch);
  c.core.replaceDocument(std::move(run.document));
  c.core.annexes().releaseStaged();
  std::size_t missing = 0;
  for (const Json& a : list(c.state, "attachments")) missing += text(a, CONTENT_VERSION_KEY).empty();
  if (run.fromPdf && missing) {
    run.notes.push_back("PDF-ul nu cuprinde fișierele anexelor: " +
                        (missing == 1 ? std::string("o anexă este listată") : countOf(missing, "anexă", "anexe") + " sunt listate") +
                        " fără fișier; adăugați-le din nou.");
  }
  renderAll(c);
  // Its annexes are stored already: the document follows at once.
  c.changed(SaveWhen::AtOnce);
  c.patch.toast("Datele și anexele disponibile au fost importate.");
  for (const std::string& note : run.notes) c.patch.toast(note);
}

void startImport(OpContext& c, const std::string& path) {
  ExportRuns& runs = c.core.exports();
  if (!runs.begin(kImportKind)) return;
  auto run = std::make_shared<ImportRun>();
  run->path = path;
  run->size = QFileInfo(QString::fromStdString(run->path)).size();
  showBusy(c.patch, kImportButton, "Se importă datele...");
  AppCore* core = &c.core;
  c.core.annexes().importStaged([core, run](AnnexStaging& staging) { return readImport(core, *run, &staging); },
                                [core, run](StagedImport outcome) {
                                  core->push([&](OpContext& c) { finishImport(c, *run, outcome); }, "importul datelor");
                                });
}

}  // namespace

void opExportJson(OpContext& c) {
  ExportRuns& runs = c.core.exports();
  if (!runs.begin(kExportKind)) return;  // one at a time
  showBusy(c.patch, kExportButton, "Se exportă datele...");
  try {
    auto job = std::make_shared<ExportJob>();
    // The snapshot is made before the background run starts and is const from then on, so the run
    // can read it without following later edits.
    job->document = std::make_shared<const Json>(stateSnapshot(c.state, false));
    for (const Json& a : list(c.state, "attachments")) {
      // Lists the ids with a content version; this decides both which bytes are looked up and the
      // total shown in the progress.
      if (!text(a, CONTENT_VERSION_KEY).empty()) job->withContent.insert(text(a, "id"));
    }
    const Json& profile = map(c.state, "profile");
    job->fileName = exportFileName(text(profile, "fullName"), text(profile, "targetCv"), ".json");
    job->folder = downloadsFolder();
    AppCore* core = &c.core;
    runs.start([core, job] {
      const SavedFile saved = runExport(core, *job);
      core->pushLater([saved](OpContext& c) { finishExport(c, saved); });
    });
  } catch (...) {
    runs.end(kExportKind);  // the button must work again
    throw;
  }
}

// The file checked while the CV holds work: a file that cannot replace it is refused at once;
// about one that can, the teacher is asked.
void checkedBeforeAsking(OpContext& c, const ImportRun& run, bool valid) {
  c.core.exports().end(kImportKind);
  showIdle(c.patch, kImportButton, "Importă datele salvate");
  if (!valid) {
    c.patch.alert(run.refusal);
    return;
  }
  c.core.part<PendingImport>().path = run.path;
  c.patch.confirm("Importul înlocuiește CV-ul curent cu cel din fișier. Continuați?", "confirmImport");
}

void importDataFile(OpContext& c, const std::vector<std::string>& paths) {
  if (paths.empty() || c.core.exports().running(kImportKind)) return;
  if (!hasUserContent(c.state)) {
    startImport(c, paths.front());
    return;
  }
  // The CV holds work: the file is read through first, and imported only once she agrees.
  ExportRuns& runs = c.core.exports();
  if (!runs.begin(kImportKind)) return;
  auto run = std::make_shared<ImportRun>();
  run->path = paths.front();
  run->size = QFileInfo(QString::fromStdString(run->path)).size();
  showBusy(c.patch, kImportButton, "Se verifică fișierul...");
  AppCore* core = &c.core;
  try {
    runs.start([core, run] {
      const bool valid = readImport(core, *run, nullptr);
      core->pushLater([run, valid](OpContext& c) { checkedBeforeAsking(c, *run, valid); });
    });
  } catch (...) {
    runs.end(kImportKind);  // the button must work again
    throw;
  }
}

void opConfirmImport(OpContext& c) {
  // Taking the path also empties it, so a repeated confirmation finds nothing and does not start a
  // second import.
  const std::string path = std::exchange(c.core.part<PendingImport>().path, std::string());
  if (!path.empty()) startImport(c, path);
}

}  // namespace cv
