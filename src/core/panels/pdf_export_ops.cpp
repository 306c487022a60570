#include "panels/pdf_export_ops.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <charconv>
#include <functional>

#include "base/diagnostic_log.h"
#include "base/text_rules.h"
#include "compose/annex_pages.h"
#include "compose/europass_model.h"
#include "compose/preview_markup.h"
#include "compose/print_document.h"
#include "export/downloads.h"
#include "export/europass_xml.h"
#include "export/pdf_engine.h"
#include "export/pdf_export.h"
#include "export/sheet_font.h"
#include "panels/dossier_check.h"
#include "panels/export_annexes.h"
#include "panels/pdf_renders.h"
#include "panels/preview_panel.h"
#include "panels/saved_files.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"
#include "state/data_file.h"

namespace cv {

Q_LOGGING_CATEGORY(lcPdf, "vernadil.pdf", QtWarningMsg)

namespace {

constexpr const char* kPdfButtons[] = {"pdfBtn", "pdfBtn2"};
constexpr const char* kPdfLabel = "Descarcă CV PDF";
constexpr const char* kBusyLabel = "Se generează...";
constexpr const char* kRenderMark = "data-pdf-export";  // on the sheet: the token of the render asked for
constexpr const char* kOrigin = "app://localhost";
constexpr const char* kPrintPath = "/media/print/";
constexpr const char* kBlankPrint = "blank";  // never a token: tokens have 12 characters
// The sheet on A4 portrait: 180 mm wide, 12 mm from the top and 15 mm from the left; its last
// 15 mm are the band of the page stamps.
constexpr double kSheetMarginsMm[4] = {12, 15, 15, 15};
// Prints with the inventory's page numbers, at most; when their count never agrees with the one
// they were written for, one more print leaves them out.
constexpr int kMaxPasses = 3;

void removeFile(const std::string& path) { QFile::remove(QString::fromStdString(path)); }

std::string programName() {
  const QString name = QCoreApplication::applicationName(), version = QCoreApplication::applicationVersion();
  return trim((name + QLatin1Char(' ') + version).toStdString());
}

// The files the PDF carries: its CV as Europass XML, which the official editor takes from the PDF
// itself, and the program's data file without the annexes' bytes, which "Importă datele salvate"
// reopens. The portrait is in the XML already: the data file goes without it (its reading takes
// it from there), so the PDF carries it once.
std::vector<PdfEmbeddedFile> carriedFiles(const Json& snapshot) {
  Json document = snapshot;
  mapRef(document, "profile")["photo"] = "";
  std::string data;
  writeDataFile(document, [](const Json&) { return std::nullopt; }, [&](std::string_view piece) {
    data += piece;
    return true;
  });
  const Json& profile = map(snapshot, "profile");
  return {{"attachment.xml", "text/xml", "CV Europass (XML)", europassXml(snapshot)},
          {exportFileName(text(profile, "fullName"), text(profile, "targetCv"), ".json"), "application/json",
           "Datele CV-ului, fără conținutul anexelor", std::move(data)}};
}

PdfFinish finishOf(const Json& snapshot) {
  PdfFinish finish;
  finish.numberPages = flagOn(map(snapshot, "settings"), "numberPages");
  finish.properties = {cvDocumentTitle(snapshot), trim(text(map(snapshot, "profile"), "fullName")), programName(),
                       "ro-RO"};
  finish.files = carriedFiles(snapshot);
  finish.stampFont = sheetStampFont();
  for (AnnexPlace& place : annexPlaces(snapshot)) finish.annexes.push_back({std::move(place.label), place.printed, place.source});
  for (SheetBookmark& b : sheetBookmarks(europassData(snapshot))) {
    finish.bookmarks.push_back({std::move(b.title), b.level, std::move(b.mark)});
  }
  finish.annexLink = kAnnexLink;
  return finish;
}

// The inventory gives the annexes' pages: the pages are numbered and an annex has pages.
bool givesAnnexPages(const Json& snapshot) {
  return flagOn(map(snapshot, "settings"), "numberPages") && annexesHavePages(snapshot);
}

// The CV's pages the first print assumes: those counted for this very document last time, else
// those the page read from the preview's layout (the button's `sheetPages`), else the last
// count, else one.
int firstGuess(const PdfRenders& renders, const PdfRun& run, const Json& args) {
  if (renders.lastPages > 0 && renders.lastDocument == run.documentKey) return renders.lastPages;
  const std::string measured = text(args, "sheetPages");
  int pages = 0;
  std::from_chars(measured.data(), measured.data() + measured.size(), pages);
  if (pages > 0) return pages;
  return std::max(1, renders.lastPages);
}

// The end of an export, whatever it was: the mark and the buttons as before, the notifications,
// and the print dialog when no file was saved.
void endPdfExport(AppCore& core, const PdfExportResult& result, Patch& patch) {
  for (const std::string& line : result.log) logDiagnostic(line);
  core.part<PdfRenders>().end();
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

// The page rasterises the sheet: it is drawn as the document is, and the render named on it.
void askForRaster(OpContext& c) {
  if (!c.core.part<PdfRenders>().run()) return;
  renderPreview(c);
  c.patch.attr("cvPaper", kRenderMark, c.core.part<PdfRenders>().await(true));
}

void fallBackToRaster(AppCore& core, const std::string& why) {
  logDiagnostic("Tipărirea PDF a CV-ului nu a reușit (" + why + "); CV-ul se randează ca imagine.");
  if (PdfRun* run = core.part<PdfRenders>().run()) run->rasterReason = "tipărirea directă nu a reușit: " + why;
  core.push(askForRaster);
}

// One print of the CV by the engine, its inventory giving the annexes' pages for the page count
// assumed.
void printPass(AppCore& core) {
  PdfRenders& renders = core.part<PdfRenders>();
  PdfRun& run = *renders.run();
  const Json& snapshot = *run.snapshot;
  std::vector<std::string> notes;
  if (givesAnnexPages(snapshot) && run.passes < kMaxPasses) {
    notes = annexPageNotes(snapshot, run.assumedPages, run.assembly ? run.assembly->annexPages() : std::vector<int>());
  }
  run.printDocument = printDocumentHtml(europassData(snapshot, notes.empty() ? nullptr : &notes),
                                        cvDocumentTitle(snapshot));
  ++run.passes;
  SheetPrint request{renders.await(false), {}, {}, {}};
  request.url = kOrigin + std::string(kPrintPath) + request.token;
  request.outPath = renders.folder() + "/" + PdfRenders::fileName(request.token);
  std::copy(std::begin(kSheetMarginsMm), std::end(kSheetMarginsMm), request.marginsMm);
  renders.printer()(request);
}

// The CV's pages are at `path`: a worker appends the annexes, numbers the pages and saves.
void saveExport(AppCore& core, const std::string& path) {
  PdfRun& run = *core.part<PdfRenders>().run();
  const std::shared_ptr<const Json> snapshot = run.snapshot;
  const Json& profile = map(*snapshot, "profile");
  PdfExportJob job;
  job.renderedPath = path;
  job.assembly = run.assembly;
  if (!job.assembly) job.annexes = pdfAnnexes(*snapshot);
  job.annexBytes = exportAnnexBytes(core, snapshot);
  job.downloadsDir = downloadsFolder();
  job.fileName = exportFileName(text(profile, "fullName"), text(profile, "targetCv"), ".pdf");
  job.finish = finishOf(*snapshot);
  if (run.raster) job.rasterReason = run.rasterReason;
  AppCore* owner = &core;
  core.exports().start([job = std::move(job), owner, stop = core.exports().stopToken()] {
    owner->pushLater([result = runPdfExport(job, stop)](OpContext& c) {
      qCDebug(lcPdf, "pdf: annexes appended and saved in %.1f ms", result.mergeMs);
      endPdfExport(c.core, result, c.patch);
    });
  });
}

// The PDF annexes are taken in on a worker (their pages counted); then the CV is printed.
void takeInAnnexes(AppCore& core, const PdfRun& run) {
  AppCore* owner = &core;
  core.exports().start([records = pdfAnnexes(*run.snapshot), bytes = exportAnnexBytes(core, run.snapshot),
                        id = run.id, owner, stop = core.exports().stopToken()] {
    std::shared_ptr<PdfAssembly> assembly = takeInPdfAnnexes(records, bytes, stop);
    owner->pushLater([assembly = std::move(assembly), id](OpContext& c) {
      PdfRun* run = c.core.part<PdfRenders>().run();
      if (!run || run->id != id) return;
      run->assembly = assembly;
      printPass(c.core);
    });
  });
}

}  // namespace

void opExportPdf(OpContext& c) {
  if (checkBeforeFirstExport(c, "exportPdf")) return;
  ExportRuns& runs = c.core.exports();
  if (!runs.begin("pdf", c.patch)) return;  // one PDF export at a time
  PdfRenders& renders = c.core.part<PdfRenders>();
  try {
    for (const char* id : kPdfButtons) {
      c.patch.attr(id, "disabled", "disabled");
      c.patch.text(id, kBusyLabel);
    }
    PdfRun& run = renders.begin(std::make_shared<const Json>(c.state));
    run.documentKey = std::hash<std::string>{}(dumpJson(*run.snapshot));
    std::string noEngine;
    if (!pdfEngine(&noEngine)) {
      // Nothing could append the annexes nor save the file: the print dialog at once.
      endPdfExport(c.core, pdfExportFailure(noEngine), c.patch);
    } else if (!renders.printer()) {
      run.rasterReason = "motorul web nu poate tipări foaia";
      askForRaster(c);
    } else if (!givesAnnexPages(*run.snapshot)) {
      printPass(c.core);
    } else {
      run.assumedPages = firstGuess(renders, run, c.args);
      if (pdfAnnexes(*run.snapshot).empty()) {
        printPass(c.core);
      } else {
        takeInAnnexes(c.core, run);
      }
    }
  } catch (...) {
    renders.end();
    Patch discarded;
    runs.end("pdf", discarded);  // the buttons must work again
    throw;
  }
}

void sheetPrinted(AppCore& core, const std::string& token, const std::string& path, const std::string& error) {
  PdfRenders& renders = core.part<PdfRenders>();
  PdfRun* run = renders.arrived(token, false);
  if (!run) {
    removeFile(path);
    return;
  }
  const int pages = error.empty() ? pdfPageCount(path) : 0;
  if (pages == 0) {
    removeFile(path);
    fallBackToRaster(core, error.empty() ? "fișierul tipărit nu poate fi citit" : error);
    return;
  }
  if (givesAnnexPages(*run->snapshot) && pages != run->assumedPages && run->passes <= kMaxPasses) {
    // The inventory named other pages than the CV has: printed again for the pages counted.
    if (run->passes == kMaxPasses) {
      logDiagnostic("Opisul anexelor nu a putut primi numerele paginilor: numărul paginilor CV-ului s-a schimbat la fiecare tipărire.");
    }
    removeFile(path);
    run->assumedPages = pages;
    printPass(core);
    return;
  }
  qCDebug(lcPdf, "pdf: CV printed in %d pass(es), %d page(s)", run->passes, pages);
  renders.lastPages = pages;
  renders.lastDocument = run->documentKey;
  saveExport(core, path);
}

void opPdfRenderFailed(OpContext& c) {
  const std::string token = text(c.args, "token");
  if (!c.core.part<PdfRenders>().arrived(token, true)) return;  // not the render awaited
  endPdfExport(c.core, pdfExportFailure("randarea nu a reușit: " + text(c.args, "error")), c.patch);
}

void abandonPdfRender(AppCore& core) {
  PdfRenders& renders = core.part<PdfRenders>();
  if (!renders.arrived(renders.awaited(), true)) return;  // a print goes on
  logDiagnostic("Exportul PDF în curs a fost abandonat: pagina a fost încărcată din nou.");
  renders.end();
  Patch discarded;  // the new page's buttons and body are as the page was loaded
  core.exports().end("pdf", discarded);
}

void renderedPdfFailed(AppCore& core, const std::string& token, const std::string& error) {
  if (!core.part<PdfRenders>().arrived(token, true)) return;
  core.push([&](OpContext& c) { endPdfExport(c.core, pdfExportFailure("fișierul randat nu a ajuns: " + error), c.patch); });
}

void renderedPdfArrived(AppCore& core, const std::string& token, const std::string& path) {
  if (!core.part<PdfRenders>().arrived(token, true)) {
    removeFile(path);
    return;
  }
  saveExport(core, path);
}

std::optional<MediaReply> printMedia(AppCore& core, const std::string& path) {
  if (!path.starts_with(kPrintPath)) return std::nullopt;
  PdfRenders& renders = core.part<PdfRenders>();
  const PdfRun* run = renders.run();
  const std::string token = path.substr(std::string_view(kPrintPath).size());
  if (token == kBlankPrint) return MediaReply{"text/html", printDocumentHtml({}, {}), {}};
  if (!run || run->raster || token.empty() || token != renders.awaited()) return std::nullopt;
  return MediaReply{"text/html", run->printDocument, {}};
}

std::string blankPrintUrl() { return kOrigin + std::string(kPrintPath) + kBlankPrint; }

}  // namespace cv
