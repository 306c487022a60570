// The PDF export's core: the annexes appended with qpdf (order, page sizes, unreadable annexes
// left out with their messages), the file saved whole or not at all, and the operation behind
// both PDF buttons with the render it asks of the page. The fixtures are PDFs made here with
// qpdf, each page with its own size.
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "core_fixture.h"
#include "export/downloads.h"
#include "export/pdf_export.h"
#include "export/pdf_merge.h"
#include "panels/pdf_export_ops.h"
#include "panels/pdf_renders.h"
#include "runtime/export_runs.h"
#include "state/cv_state.h"
#include "temp_home.h"

namespace cv {
namespace {

using Size = std::pair<int, int>;  // a page's width and height in points

enum class Lock { None, UserPassword, OwnerPasswordOnly };

// A PDF whose pages have these sizes, each with a little drawing of its own.
std::string makePdf(const std::vector<Size>& sizes, Lock lock = Lock::None) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFPageDocumentHelper pages(pdf);
  for (const auto& [w, h] : sizes) {
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 " + std::to_string(w) + " " + std::to_string(h) + "] /Resources << >> >>"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 " + std::to_string(w / 2) + " 20 re f"));
    pages.addPage(QPDFPageObjectHelper(page), false);
  }
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  if (lock != Lock::None) {
    writer.setR6EncryptionParameters(lock == Lock::UserPassword ? "deschide" : "", "proprietar", true, true, true, true,
                                     true, true, qpdf_r3p_full, true);
  }
  writer.write();
  std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

bool writeFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The page sizes of a PDF file, as its readers see them; throws when it cannot be read.
std::vector<Size> pageSizes(const QString& path) {
  QPDF pdf;
  pdf.processFile(path.toStdString().c_str());
  std::vector<Size> out;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    QPDFObjectHandle box = page.getMediaBox();
    out.emplace_back(int(box.getArrayItem(2).getNumericValue()), int(box.getArrayItem(3).getNumericValue()));
  }
  return out;
}

QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

const Size A4{595, 842};

// The token of the render a patch asks the page for (the sheet's `data-pdf-export`), or empty.
std::string renderToken(const Patch& patch) {
  for (const Json& step : patch.steps()) {
    if (step[0] == "attr" && step[1] == "cvPaper" && step[2] == "data-pdf-export" && step[3].is_string()) return step[3];
  }
  return {};
}

TEST(PdfMerge, AppendsEveryPageOfEachAnnexInOrderWithItsOwnSize) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, makePdf({A4, A4})));
  const std::vector<PdfAnnex> annexes = {
      {"adeverinta.pdf", makePdf({{300, 400}, {310, 410}, {320, 420}})},
      {"diploma.pdf", makePdf({{842, 595}})},
      {"protejat-doar-la-modificare.pdf", makePdf({{200, 200}}, Lock::OwnerPasswordOnly)},
  };
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), annexes, out.toStdString());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.skipped.empty());
  EXPECT_TRUE(r.log.empty());
  EXPECT_EQ(pageSizes(out), (std::vector<Size>{A4, A4, {300, 400}, {310, 410}, {320, 420}, {842, 595}, {200, 200}}));
}

TEST(PdfMerge, LeavesOutWhatCannotBeReadAndAppendsTheRest) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, makePdf({A4})));
  const std::string good = makePdf({{400, 300}});
  const std::vector<PdfAnnex> annexes = {
      {"criptat.pdf", makePdf({{100, 100}}, Lock::UserPassword)},
      {"stricat.pdf", "%PDF-1.4\n" + std::string(600, '\x07')},
      {"bun.pdf", good},
      {"poza.pdf", "\x89PNG\r\n\x1a\n not a PDF at all"},
      {"fara-pagini.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 9 0 R >>\nendobj\ntrailer << /Root 1 0 R >>\n%%EOF\n"},
      {"trunchiat.pdf", good.substr(0, good.size() / 3)},
      {"gol.pdf", ""},
  };
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), annexes, out.toStdString());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.skipped, (std::vector<std::string>{"criptat.pdf", "stricat.pdf", "poza.pdf", "fara-pagini.pdf",
                                                 "trunchiat.pdf", "gol.pdf"}));
  ASSERT_EQ(r.log.size(), r.skipped.size());
  for (size_t i = 0; i < r.log.size(); ++i) {
    EXPECT_TRUE(r.log[i].starts_with("PDF anexă invalid: " + r.skipped[i] + ": ")) << r.log[i];
  }
  EXPECT_NE(r.log[0].find("password"), std::string::npos) << r.log[0];
  EXPECT_EQ(pageSizes(out), (std::vector<Size>{A4, {400, 300}}));
}

TEST(PdfMerge, AnUnreadableCvWritesNothing) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, "not a PDF"));
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), {{"a.pdf", makePdf({A4})}}, out.toStdString());
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(QFile::exists(out) && QFile(out).size() > 0);
}

TEST(Downloads, AFileWrittenInPlaceIsKeptWholeOrNotAtAll) {
  ensureQtApp();
  QTemporaryDir tmp;
  const std::string folder = tmp.filePath("Descărcări").toStdString();
  const auto write = [](const std::string& bytes) {
    return [bytes](const std::string& path) { return writeFile(QString::fromStdString(path), bytes) ? "" : std::string("?"); };
  };
  ASSERT_TRUE(saveToDownloadsWith(folder, "CV.pdf", write("unu")).ok);
  const SavedFile second = saveToDownloadsWith(folder, "CV.pdf", write("doi"));
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.path, folder + "/CV (1).pdf");

  // A writer that fails after writing half, and one that throws: no file, nothing hidden left.
  const SavedFile failed = saveToDownloadsWith(folder, "CV.pdf", [](const std::string& path) {
    writeFile(QString::fromStdString(path), "jumătate");
    return std::string("discul este plin");
  });
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "discul este plin");
  const SavedFile threw = saveToDownloadsWith(folder, "CV.pdf", [](const std::string&) -> std::string {
    throw std::runtime_error("eroare qpdf");
  });
  EXPECT_FALSE(threw.ok);
  EXPECT_EQ(threw.error, "eroare qpdf");
  EXPECT_EQ(filesIn(QString::fromStdString(folder)), (QStringList{"CV (1).pdf", "CV.pdf"}));
}

// A rendered CV and the job that saves it, as the core builds it from a snapshot.
struct ExportFixture {
  QTemporaryDir tmp;
  std::map<std::string, std::string> store;  // annex bytes by id
  PdfExportJob job;
  ExportFixture(std::vector<PdfAnnexRecord> annexes, const std::string& rendered) {
    ensureQtApp();
    job.renderedPath = tmp.filePath("render.pdf").toStdString();
    writeFile(QString::fromStdString(job.renderedPath), rendered);
    job.annexes = std::move(annexes);
    job.annexBytes = [this](const std::string& id) -> std::optional<std::string> {
      auto it = store.find(id);
      if (it == store.end()) return std::nullopt;
      return it->second;
    };
    job.downloadsDir = tmp.filePath("Downloads").toStdString();
    job.fileName = "Popescu_Dud_merit.pdf";
  }
  QString downloads() const { return tmp.filePath("Downloads"); }
};

TEST(PdfExport, SavesTheMergedFileWithANoticeForEachAnnexLeftOut) {
  ExportFixture f({{"p1", "Anexa unu.pdf"}, {"p2", "Criptat.pdf"}, {"p3", "Lipsă.pdf"}}, makePdf({A4, A4, A4}));
  f.store["p1"] = makePdf({{300, 300}, {301, 301}});
  f.store["p2"] = makePdf({{100, 100}}, Lock::UserPassword);
  const PdfExportResult r = runPdfExport(f.job);
  ASSERT_TRUE(r.saved);
  EXPECT_EQ(r.path, (f.downloads() + "/Popescu_Dud_merit.pdf").toStdString());
  EXPECT_EQ(r.toasts, (std::vector<std::string>{"Anexa PDF „Criptat.pdf” nu a putut fi alipită.",
                                                "Anexa PDF „Lipsă.pdf” nu a putut fi alipită.",
                                                "CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi "
                                                "alipite (2 din 3)."}));
  EXPECT_EQ(r.log.size(), 2u);
  EXPECT_EQ(pageSizes(QString::fromStdString(r.path)), (std::vector<Size>{A4, A4, A4, {300, 300}, {301, 301}}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(f.job.renderedPath)));  // the render is consumed
  EXPECT_EQ(filesIn(f.downloads()), QStringList{"Popescu_Dud_merit.pdf"});
}

TEST(PdfExport, WithoutPdfAnnexesTheRenderedFileIsSavedUnchanged) {
  const std::string rendered = makePdf({A4, {595, 400}});
  ExportFixture f({}, rendered);
  const PdfExportResult r = runPdfExport(f.job);
  ASSERT_TRUE(r.saved);
  QFile saved(QString::fromStdString(r.path));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(), rendered);
  EXPECT_EQ(r.toasts, std::vector<std::string>{"CV-ul PDF a fost descărcat, împreună cu anexele selectate."});
}

TEST(PdfExport, AFailedMergeOrSaveSavesNothingAndOpensThePrintDialog) {
  const std::string fallback = "Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire.";
  {  // the rendered file cannot be read
    ExportFixture f({{"p1", "a.pdf"}}, "%PDF-1.4 cut");
    f.store["p1"] = makePdf({A4});
    const PdfExportResult r = runPdfExport(f.job);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.toasts, std::vector<std::string>{fallback});
    ASSERT_FALSE(r.log.empty());
    EXPECT_TRUE(r.log.back().starts_with("Exportul PDF a eșuat: ")) << r.log.back();
    EXPECT_TRUE(filesIn(f.downloads()).isEmpty());
  }
  {  // Downloads cannot be created: a file stands where the folder should be
    ExportFixture f({}, makePdf({A4}));
    ASSERT_TRUE(writeFile(f.downloads(), "x"));
    const PdfExportResult r = runPdfExport(f.job);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.toasts, std::vector<std::string>{fallback});
  }
}

TEST(PdfExport, ThePdfAnnexesAreTheIncludedPdfRecordsWithContent) {
  Json state = emptyState();
  state["attachments"] = Json::parse(R"([
    {"id": "i1", "name": "poza.png", "type": "image/png", "contentVersion": "1"},
    {"id": "p1", "name": "a.pdf", "type": "application/pdf", "contentVersion": "1"},
    {"id": "p2", "name": "b.pdf", "type": "application/pdf", "contentVersion": "1", "includeInCv": false},
    {"id": "p3", "name": "c.pdf", "type": "application/pdf"},
    {"id": "p4", "name": "d.pdf", "type": "application/x-pdf", "contentVersion": "1"},
    {"id": "p5", "name": "e.pdf", "type": "application/pdf", "contentVersion": "2", "includeInCv": true}
  ])");
  std::vector<std::string> ids;
  for (const PdfAnnexRecord& r : pdfAnnexes(state)) ids.push_back(r.id + ":" + r.name);
  EXPECT_EQ(ids, (std::vector<std::string>{"p1:a.pdf", "p5:e.pdf"}));
}

// The operation as both buttons run it, with the Downloads folder of a temporary HOME.
class PdfExportOperation : public TempHomeTest {};

TEST_F(PdfExportOperation, DrawsTheSheetAsksForARenderAndSavesWhatArrives) {
  Core c;
  c.state()["profile"]["fullName"] = "Ana Pop";
  c.state()["profile"]["targetCv"] = "merit";
  PushedPatches pushedPatches(*c.core);
  const std::vector<Json>& pushed = pushedPatches.patches;

  // The preview panel is not shown, yet the sheet is drawn for the raster.
  const Patch start = c.run("exportPdf");
  EXPECT_NE(sheetChanges(start).find("euro-head"), std::string::npos);
  for (const char* id : {"pdfBtn", "pdfBtn2"}) {
    EXPECT_EQ(start.find("attr", id), "disabled");
    EXPECT_EQ(start.find("text", id), "Se generează...");
  }
  EXPECT_NE(start.dump().find(R"(["class","body","exporting",true])"), std::string::npos);
  const std::string token = renderToken(start);
  ASSERT_FALSE(token.empty());
  EXPECT_TRUE(c.run("exportPdf").empty());  // one at a time
  // Edits made meanwhile do not enter the file: the name is the snapshot's.
  c.state()["profile"]["fullName"] = "Altcineva";

  PdfRenders& renders = c.core->part<PdfRenders>();
  EXPECT_EQ(renders.tokenOf("alt.pdf"), "");
  EXPECT_EQ(renders.tokenOf(PdfRenders::fileName(token)), token);
  const QString rendered = QString::fromStdString(renders.folder()) + "/r.pdf";
  QDir().mkpath(QString::fromStdString(renders.folder()));
  ASSERT_TRUE(writeFile(rendered, makePdf({A4})));
  renderedPdfArrived(*c.core, "another", rendered.toStdString());  // not the render awaited: dropped
  EXPECT_FALSE(QFile::exists(rendered));
  ASSERT_TRUE(writeFile(rendered, makePdf({A4})));
  renderedPdfArrived(*c.core, token, rendered.toStdString());

  ASSERT_TRUE(spinUntil([&] { return !pushed.empty(); }, 20000));
  const std::string done = pushed[0].dump();
  EXPECT_NE(done.find(R"(["class","body","exporting",false])"), std::string::npos) << done;
  EXPECT_NE(done.find(R"(["attr","pdfBtn","disabled",null])"), std::string::npos);
  EXPECT_NE(done.find(R"(["text","pdfBtn2","Descarcă CV PDF"])"), std::string::npos);
  EXPECT_NE(done.find(R"(["attr","cvPaper","data-pdf-export",null])"), std::string::npos);
  EXPECT_EQ(savedNotice(pushed[0]).text, "CV-ul PDF a fost descărcat, împreună cu anexele selectate. Fișierul "
                                         "„Ana_Pop_merit.pdf” este în dosarul Downloads.");
  EXPECT_EQ(done.find("print"), std::string::npos);
  EXPECT_EQ(filesIn(home_.path() + "/Downloads"), QStringList{"Ana_Pop_merit.pdf"});
  EXPECT_TRUE(filesIn(QString::fromStdString(renders.folder())).isEmpty());

  // Finished: the buttons work again.
  EXPECT_FALSE(renderToken(c.run("exportPdf")).empty());
}

TEST_F(PdfExportOperation, AFailedRenderEndsInThePrintDialog) {
  Core c;
  const std::string token = renderToken(c.run("exportPdf"));
  ASSERT_FALSE(token.empty());
  EXPECT_TRUE(c.run("pdfRenderFailed", Json::object(), {{"token", "old"}, {"error", "x"}}).empty());
  const Patch end = c.run("pdfRenderFailed", Json::object(), {{"token", token}, {"error", "Bibliotecă indisponibilă"}});
  const std::string steps = end.dump();
  EXPECT_NE(steps.find(R"(["class","body","exporting",false])"), std::string::npos) << steps;
  EXPECT_NE(steps.find(R"(["text","pdfBtn","Descarcă CV PDF"])"), std::string::npos);
  EXPECT_NE(steps.find(R"(["toast","Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire."],["print"])"),
            std::string::npos);
  // The render is no longer awaited: its file, should it come, is dropped; a new export may start.
  EXPECT_EQ(c.core->part<PdfRenders>().tokenOf(PdfRenders::fileName(token)), "");
  // A download the engine could not finish ends the same way, as a pushed patch.
  PushedPatches pushed(*c.core);
  const std::string second = renderToken(c.run("exportPdf"));
  ASSERT_FALSE(second.empty());
  renderedPdfFailed(*c.core, "old", "interrupted");  // not awaited: nothing happens
  EXPECT_TRUE(pushed.patches.empty());
  renderedPdfFailed(*c.core, second, "Network error");
  ASSERT_EQ(pushed.patches.size(), 1u);
  const std::string failed = pushed.patches[0].dump();
  EXPECT_NE(failed.find(R"(["attr","pdfBtn2","disabled",null])"), std::string::npos) << failed;
  EXPECT_NE(failed.find(R"(["toast","Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire."],["print"])"),
            std::string::npos);
}

TEST_F(PdfExportOperation, ANewPageGivesUpTheRenderTheOldOneWasMaking) {
  Core c;
  c.run("startup");
  const std::string token = renderToken(c.run("exportPdf"));
  ASSERT_FALSE(token.empty());
  EXPECT_TRUE(c.run("exportPdf").empty());  // running
  c.run("startup");                         // the page was loaded again mid-export
  EXPECT_EQ(c.core->part<PdfRenders>().tokenOf(PdfRenders::fileName(token)), "");
  EXPECT_FALSE(c.core->exports().running("pdf"));
  const std::string again = renderToken(c.run("exportPdf"));  // the new page's buttons work
  EXPECT_FALSE(again.empty());
  EXPECT_NE(again, token);
}

}  // namespace
}  // namespace cv
