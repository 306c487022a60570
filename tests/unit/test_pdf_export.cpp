// The PDF export's core: the annexes appended with qpdf (order, page sizes, unreadable annexes
// left out with their messages, one pass over the pages, a stop request honoured), the page
// numbers and the document's properties, the file saved whole or not at all, and the operation
// behind both PDF buttons with the print it asks of the host (one or more passes) and the raster
// it falls back to. The fixtures are PDFs made here with qpdf, each page with its own size.
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <utility>

#include "core_fixture.h"
#include "export/downloads.h"
#include "export/pdf_export.h"
#include "export/pdf_merge.h"
#include "panels/pdf_export_ops.h"
#include "panels/pdf_renders.h"
#include "runtime/export_runs.h"
#include "state/annex_store.h"
#include "state/cv_state.h"
#include "temp_home.h"

namespace cv {
namespace {

using Size = std::pair<int, int>;  // a page's width and height in points

// UserPassword makes a file that cannot be opened without its password. OwnerPasswordOnly is
// encrypted too, but its user password is empty, so a reader opens it without being asked for one.
enum class Lock { None, UserPassword, OwnerPasswordOnly };

// A PDF whose pages have these sizes, each with a little drawing of its own.
std::string makePdf(const std::vector<Size>& sizes, Lock lock = Lock::None) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFPageDocumentHelper pages(pdf);
  for (const auto& [w, h] : sizes) {
    // The box starts at 0 0, so its third and fourth entries are the width and height themselves;
    // pageSizes relies on this. The empty resources suffice because the drawing uses no font or
    // image.
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 " + std::to_string(w) + " " + std::to_string(h) + "] /Resources << >> >>"));
    // Draws a blue bar half the page wide: for 595 points, integer division gives 297. The stream
    // ends in "re f", the same operators a stamp's white strip uses, so a check for a strip must
    // look at the stamp's own stream and not at the whole page.
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 " + std::to_string(w / 2) + " 20 re f"));
    // With false the page goes to the end, so the pages keep the order of the sizes given.
    pages.addPage(QPDFPageObjectHelper(page), false);
  }
  QPDFWriter writer(pdf);
  // The output must be chosen before write(), and the buffer can be fetched only after it.
  writer.setOutputMemory();
  if (lock != Lock::None) {
    // The user password alone separates the two locks. Every permission flag is true, so what is
    // tested is whether the file can be opened, not what a reader may do with it.
    writer.setR6EncryptionParameters(lock == Lock::UserPassword ? "deschide" : "", "proprietar", true, true, true, true,
                                     true, true, qpdf_r3p_full, true);
  }
  writer.write();
  std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
  // The length is passed explicitly because encrypted or compressed streams may hold zero bytes,
  // which would cut a C string short.
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

// Replaces whatever the file held. Returns false when it cannot be opened or takes fewer bytes
// than given, and does not create a missing folder. The file is closed on return, so qpdf can read
// it at once.
bool writeFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The page sizes of a PDF file, as its readers see them; throws when it cannot be read.
std::vector<Size> pageSizes(const QString& path) {
  QPDF pdf;
  // No password is given: a file locked with a user password throws here, while one with only an
  // owner password opens.
  pdf.processFile(path.toStdString().c_str());
  std::vector<Size> out;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    QPDFObjectHandle box = page.getMediaBox();
    // Entries 2 and 3 are the right and top edges, which equal the size only for a box starting at
    // 0 0, as makePdf writes it. Fractions are cut off by the conversion to int.
    out.emplace_back(int(box.getArrayItem(2).getNumericValue()), int(box.getArrayItem(3).getNumericValue()));
  }
  return out;
}

// Hidden files are listed too, so a temporary file left behind by a save shows up in the
// comparison. A folder that does not exist gives an empty list, and the name order makes results
// comparable.
QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// The texts the pages of a PDF file draw last (their stamps), and the file's properties.
struct PdfFacts {
  std::vector<std::string> firstContents, lastContents;
  std::vector<std::string> outline;  // the bookmarks' titles and the pages they open, "title @ page"
  std::vector<std::vector<int>> linkPages;  // per page: the pages its links go to inside the file
  std::string pageMode;
  std::map<std::string, std::string> info;  // "/Title" → text
  // Stays empty when the document's root names no language.
  std::string lang;
};
PdfFacts readFacts(const QString& path) {
  QPDF pdf;
  pdf.processFile(path.toStdString().c_str());
  PdfFacts facts;
  const std::vector<QPDFObjectHandle>& all = pdf.getAllPages();
  const auto pageNo = [&](QPDFObjectHandle dest) {
    for (size_t i = 0; i < all.size(); ++i) {
      if (dest.isArray() && dest.getArrayItem(0).getObjGen() == all[i].getObjGen()) return int(i) + 1;
    }
    return 0;
  };
  for (QPDFObjectHandle page : all) {
    QPDFObjectHandle contents = page.getKey("/Contents");
    const auto textOf = [](QPDFObjectHandle stream) {
      std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
      return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    };
    facts.firstContents.push_back(textOf(contents.isArray() ? contents.getArrayItem(0) : contents));
    facts.lastContents.push_back(textOf(contents.isArray() ? contents.getArrayItem(contents.getArrayNItems() - 1) : contents));
    std::vector<int>& links = facts.linkPages.emplace_back();
    QPDFObjectHandle annots = page.getKey("/Annots");
    for (int i = 0; annots.isArray() && i < annots.getArrayNItems(); ++i) links.push_back(pageNo(annots.getArrayItem(i).getKey("/Dest")));
  }
  QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
  for (QPDFObjectHandle item = outlines.isDictionary() ? outlines.getKey("/First") : outlines; item.isDictionary();) {
    facts.outline.push_back(item.getKey("/Title").getUTF8Value() + " @ " + std::to_string(pageNo(item.getKey("/Dest"))));
    QPDFObjectHandle child = item.getKey("/First");
    for (; child.isDictionary(); child = child.getKey("/Next")) {
      facts.outline.push_back("  " + child.getKey("/Title").getUTF8Value() + " @ " + std::to_string(pageNo(child.getKey("/Dest"))));
    }
    item = item.getKey("/Next");
  }
  if (pdf.getRoot().getKey("/PageMode").isName()) facts.pageMode = pdf.getRoot().getKey("/PageMode").getName();
  QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
  if (info.isDictionary()) {
    for (const std::string& key : info.getKeys()) facts.info[key] = info.getKey(key).getUTF8Value();
  }
  QPDFObjectHandle lang = pdf.getRoot().getKey("/Lang");
  if (lang.isString()) facts.lang = lang.getUTF8Value();
  return facts;
}

const Size A4{595, 842};

// The token of the render a patch asks the page for (the sheet's `data-pdf-export`), or empty.
std::string renderToken(const Patch& patch) {
  // A step is an array such as ["attr", "cvPaper", "data-pdf-export", token]. Clearing the
  // attribute has the same first three items but null as the fourth, so the string check keeps a
  // finished export from passing for a new request.
  for (const Json& step : patch.steps()) {
    if (step[0] == "attr" && step[1] == "cvPaper" && step[2] == "data-pdf-export" && step[3].is_string()) return step[3];
  }
  return {};
}

// The distinct sizes act as the pages' identities: 2 CV pages, then 3, 1 and 1 from the annexes,
// give 7 in a fixed order. A page lost, repeated or resized changes the list.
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

// The one readable annex stands third among eight, so the merge must carry on after a failure and
// also keep what it has taken when later ones fail.
TEST(PdfMerge, LeavesOutWhatCannotBeReadAndAppendsTheRest) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, makePdf({A4})));
  // Kept in a variable because its first third serves as the truncated annex below: the same bytes
  // are accepted whole and refused when cut.
  const std::string good = makePdf({{400, 300}});
  const std::vector<PdfAnnex> annexes = {
      {"criptat.pdf", makePdf({{100, 100}}, Lock::UserPassword)},
      {"stricat.pdf", "%PDF-1.4\n" + std::string(600, '\x07')},
      {"bun.pdf", good},
      {"poza.pdf", "\x89PNG\r\n\x1a\n not a PDF at all"},
      {"fara-pagini.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 9 0 R >>\nendobj\ntrailer << /Root 1 0 R >>\n%%EOF\n"},
      // A page tree whose entries are a stream and a missing object, not pages.
      {"pagini-straine.pdf",
       "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages /Kids [3 0 R 4 0 R] "
       "/Count 2 >>\nendobj\n3 0 obj\n<< /Length 2 >>\nstream\nq\nendstream\nendobj\ntrailer << /Root 1 0 R >>\n%%EOF\n"},
      {"trunchiat.pdf", good.substr(0, good.size() / 3)},
      {"gol.pdf", ""},
  };
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), annexes, out.toStdString());
  // Seven annexes are left out and the result is still ok; only a failure of the CV or of the
  // writing counts against the merge.
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.skipped, (std::vector<std::string>{"criptat.pdf", "stricat.pdf", "poza.pdf", "fara-pagini.pdf",
                                                 "pagini-straine.pdf", "trunchiat.pdf", "gol.pdf"}));
  // The log and the skipped names run in parallel, so this must hold before the loop indexes both
  // with the same i.
  ASSERT_EQ(r.log.size(), r.skipped.size());
  for (size_t i = 0; i < r.log.size(); ++i) {
    EXPECT_TRUE(r.log[i].starts_with("PDF anexă invalid: " + r.skipped[i] + ": ")) << r.log[i];
  }
  // Entry 0 belongs to the encrypted annex. Its message has to carry qpdf's reason, so that a log
  // reader can tell a locked file from a damaged one.
  EXPECT_NE(r.log[0].find("password"), std::string::npos) << r.log[0];
  EXPECT_EQ(pageSizes(out), (std::vector<Size>{A4, {400, 300}}));
}

TEST(PdfMerge, AnUnreadableCvWritesNothing) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, "not a PDF"));
  // The annex is readable, so the failure can come only from the CV. Unlike a bad annex, a bad CV
  // ends the merge.
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), {{"a.pdf", makePdf({A4})}}, out.toStdString());
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // Both no file and an empty one are accepted, since the output may have been opened before the
  // failure.
  EXPECT_FALSE(QFile::exists(out) && QFile(out).size() > 0);
}

// Guards against listing the pages again for every page added, which would cost about 3003 × 3003,
// or 9 million, page visits here instead of some thousands.
TEST(PdfMerge, GoesOverThePagesOnceHoweverManyThereAre) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, makePdf({A4, A4})));
  const std::vector<PdfAnnex> annexes = {{"mare.pdf", makePdf(std::vector<Size>(3000, A4))},
                                         {"mic.pdf", makePdf({{300, 300}})}};
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), annexes, out.toStdString(), {.numberPages = true});
  ASSERT_TRUE(r.ok) << r.error;
  // 2 CV pages, 3000 from the first annex and 1 from the second. The listing limit below is this
  // sum twice: 3001 + 2 for the inputs and 3003 for numbering the result.
  EXPECT_EQ(r.pages, 3003);
  // Each list of pages is made once: the annexes', the CV's, and the result's for the numbers.
  EXPECT_LE(r.pagesListed, 2u * 3003u);
  EXPECT_EQ(pageSizes(out).size(), 3003u);
}

TEST(PdfMerge, AStopRequestEndsTheMergeWithoutAFile) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf");
  ASSERT_TRUE(writeFile(cv, makePdf({A4})));
  const std::vector<PdfAnnex> annexes = {{"a.pdf", makePdf({A4, A4})}};
  {  // asked before the annexes were taken in
    std::stop_source stop;
    stop.request_stop();
    // The token is already stopped when the call starts, so not even the first annex is read. The
    // empty braces stand for the default finish: no numbers and no properties.
    const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), annexes, tmp.filePath("a.pdf").toStdString(), {}, stop.get_token());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "exportul a fost oprit");
    EXPECT_TRUE(r.skipped.empty());  // a stop is no fault of the annex
    EXPECT_FALSE(QFile::exists(tmp.filePath("a.pdf")));
  }
  {  // asked once they were in, before the CV joined them
    std::stop_source stop;
    // Building the assembly reads the annexes and counts their pages; write() adds the CV later.
    // This split lets the caller know the annex pages before the CV exists, and makes a stop
    // between the two stages possible.
    PdfAssembly assembly(annexes, stop.get_token());
    EXPECT_EQ(assembly.annexPages(), std::vector<int>{2});
    stop.request_stop();
    // write() takes the token again and has to check it itself, because the constructor finished
    // before the stop was asked.
    const PdfMergeResult r = assembly.write(cv.toStdString(), tmp.filePath("b.pdf").toStdString(), {}, stop.get_token());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "exportul a fost oprit");
    EXPECT_FALSE(QFile::exists(tmp.filePath("b.pdf")));
  }
}

TEST(PdfMerge, NumbersEveryPageAndGivesTheFileItsProperties) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cv, makePdf({A4, A4})));
  PdfFinish finish{.numberPages = true, .properties = {"Curriculum vitae Europass – Ana Pop", "Ana Pop", "Program 1.0", "ro-RO"}};
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), {{"a.pdf", makePdf({{300, 400}, {842, 595}, {200, 200}})}},
                                           out.toStdString(), finish);
  ASSERT_TRUE(r.ok) << r.error;
  const PdfFacts facts = readFacts(out);
  ASSERT_EQ(facts.lastContents.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const std::string& stamp = facts.lastContents[i];
    EXPECT_NE(stamp.find("(Pagina " + std::to_string(i + 1) + " din 5) Tj"), std::string::npos) << stamp;
    // The CV's pages have an empty bottom margin; an annex page's own content is scaled above it.
    EXPECT_EQ(facts.firstContents[i] != "q\n", i >= 2) << facts.firstContents[i];
  }
  EXPECT_EQ(facts.info.at("/Title"), "Curriculum vitae Europass – Ana Pop");
  EXPECT_EQ(facts.info.at("/Author"), "Ana Pop");
  EXPECT_EQ(facts.info.at("/Creator"), "Program 1.0");
  EXPECT_EQ(facts.lang, "ro-RO");
}

// A PDF of one page per size, page i with links to these addresses.
std::string makeLinkedPdf(const std::vector<Size>& sizes, const std::vector<std::vector<std::string>>& links) {
  const std::string bytes = makePdf(sizes);
  QPDF pdf;
  pdf.processMemoryFile("cv", bytes.data(), bytes.size());
  const std::vector<QPDFObjectHandle>& pages = pdf.getAllPages();
  for (size_t i = 0; i < links.size(); ++i) {
    std::vector<QPDFObjectHandle> annots;
    for (const std::string& uri : links[i]) {
      annots.push_back(pdf.makeIndirectObject(QPDFObjectHandle::parse(
          "<< /Type /Annot /Subtype /Link /Rect [40 700 200 720] /A << /S /URI /URI (" + uri + ") >> >>")));
    }
    QPDFObjectHandle page = pages[i];
    page.replaceKey("/Annots", QPDFObjectHandle::newArray(annots));
  }
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.write();
  std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

TEST(PdfMerge, AnnexesTakeTheirPlacesInTheInventoryWithBookmarksAndLinks) {
  QTemporaryDir tmp;
  const QString cv = tmp.filePath("cv.pdf"), out = tmp.filePath("out.pdf");
  // The CV's print: two pages of its own, then the two image annexes' pages.
  ASSERT_TRUE(writeFile(cv, makeLinkedPdf({A4, A4, {500, 700}, {510, 710}},
                                          {{"app://localhost/semn/1", "https://example.ro"},
                                           {"app://localhost/semn/7", "app://localhost/anexa/2", "app://localhost/anexa/3",
                                            "app://localhost/anexa/4"}})));
  PdfFinish finish{.numberPages = false, .properties = {"CV", "Ana Pop", "Program 1.0", "ro-RO"}};
  finish.annexes = {{"Anexa 1 – Diplomă", true, -1}, {"Anexa 2 – Adeverință", false, 0}, {"Anexa 3 – Fără fișier", false, -1},
                    {"Anexa 4 – Certificat", true, -1}, {"Anexa 5 – Decizie", false, 1}};
  finish.bookmarks = {{"Informații personale", 0, "app://localhost/semn/1"},
                      {"Experiența profesională", 0, "app://localhost/semn/7"},
                      {"Profesor – Școala nr. 5", 1, "app://localhost/semn/7"},
                      {"Nicăieri", 0, "app://localhost/semn/99"}};
  finish.annexLink = "app://localhost/anexa/";
  const PdfMergeResult r = mergePdfAnnexes(cv.toStdString(), {{"a.pdf", makePdf({{300, 400}, {310, 410}})}, {"b.pdf", makePdf({{200, 200}})}},
                                           out.toStdString(), finish);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(pageSizes(out), (std::vector<Size>{A4, A4, {500, 700}, {300, 400}, {310, 410}, {510, 710}, {200, 200}}));
  const PdfFacts facts = readFacts(out);
  // Each annex page says which annex it is, which of its pages, and whose; the CV's say nothing.
  EXPECT_TRUE(facts.lastContents[0].find("Tj") == std::string::npos);
  EXPECT_NE(facts.lastContents[3].find("(Anexa 2 \\226 Adeverin"), std::string::npos) << facts.lastContents[3];
  EXPECT_NE(facts.lastContents[4].find("p. 2/2) Tj"), std::string::npos) << facts.lastContents[4];
  EXPECT_NE(facts.lastContents[4].find("(Ana Pop) Tj"), std::string::npos) << facts.lastContents[4];
  EXPECT_NE(facts.lastContents[5].find("(Anexa 4 \\226 Certificat \\267 p. 1/1) Tj"), std::string::npos) << facts.lastContents[5];
  EXPECT_EQ(facts.firstContents[2], "q\n");  // an image page is the CV's own: not scaled
  // The marks are gone, the web link stays; the inventory's lines go to their annexes' first pages, a line
  // of an annex without pages links nowhere.
  EXPECT_EQ(facts.linkPages[0], std::vector<int>{0});
  EXPECT_EQ(facts.linkPages[1], (std::vector<int>{4, 6}));
  EXPECT_EQ(facts.outline, (std::vector<std::string>{
                               "Informații personale @ 1", "Experiența profesională @ 2", "  Profesor – Școala nr. 5 @ 2",
                               "Anexa 1 – Diplomă (p. 3) @ 3", "Anexa 2 – Adeverință (p. 4–5) @ 4",
                               "Anexa 4 – Certificat (p. 6) @ 6", "Anexa 5 – Decizie (p. 7) @ 7"}));
  EXPECT_EQ(facts.pageMode, "/UseOutlines");
}

TEST(Downloads, AFileWrittenInPlaceIsKeptWholeOrNotAtAll) {
  ensureQtApp();
  QTemporaryDir tmp;
  // The folder does not exist yet, so the first save has to create it. Its accented name also
  // checks that the path passes through as UTF-8.
  const std::string folder = tmp.filePath("Descărcări").toStdString();
  // Builds a writer following the contract of saveToDownloadsWith: it gets the path to fill and
  // returns an empty string on success or the error's text. The bytes are captured by copy, so the
  // writer does not depend on the argument's lifetime.
  const auto write = [](const std::string& bytes) {
    return [bytes](const std::string& path) { return writeFile(QString::fromStdString(path), bytes) ? "" : std::string("?"); };
  };
  ASSERT_TRUE(saveToDownloadsWith(folder, "CV.pdf", write("unu")).ok);
  const SavedFile second = saveToDownloadsWith(folder, "CV.pdf", write("doi"));
  ASSERT_TRUE(second.ok) << second.error;
  // The first file is kept and the second gets a number before its extension; nothing is
  // overwritten.
  EXPECT_EQ(second.path, folder + "/CV (1).pdf");

  // A writer that fails after writing half, and one that throws: no file, nothing hidden left.
  const SavedFile failed = saveToDownloadsWith(folder, "CV.pdf", [](const std::string& path) {
    writeFile(QString::fromStdString(path), "jumătate");
    return std::string("discul este plin");
  });
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "discul este plin");
  // The return type is spelled out because the body only throws; it would otherwise be deduced as
  // void and not fit the writer's signature.
  const SavedFile threw = saveToDownloadsWith(folder, "CV.pdf", [](const std::string&) -> std::string {
    throw std::runtime_error("eroare qpdf");
  });
  EXPECT_FALSE(threw.ok);
  // The exception does not leave the save: its text becomes the error, just as if the writer had
  // returned it.
  EXPECT_EQ(threw.error, "eroare qpdf");
  // Exactly the two good saves remain. "CV (1).pdf" comes first because a space sorts before a
  // full stop.
  EXPECT_EQ(filesIn(QString::fromStdString(folder)), (QStringList{"CV (1).pdf", "CV.pdf"}));
}

// A rendered CV and the job that saves it, as the core builds it from a snapshot.
struct ExportFixture {
  QTemporaryDir tmp;
  std::map<std::string, std::string> store;  // annex bytes by id
  PdfExportJob job;
  // Writes the render to disk at once, as the job refers to it by path. Annex bytes may be added
  // to the store after construction, since they are looked up when the job runs.
  ExportFixture(std::vector<PdfAnnexRecord> annexes, const std::string& rendered) {
    ensureQtApp();
    job.renderedPath = tmp.filePath("render.pdf").toStdString();
    writeFile(QString::fromStdString(job.renderedPath), rendered);
    job.annexes = std::move(annexes);
    // The function holds a pointer to this fixture, so the job must not outlive it. An id not in
    // the store gives nullopt, which stands for a record whose content is gone.
    job.annexBytes = [this](const std::string& id) -> std::optional<std::string> {
      auto it = store.find(id);
      if (it == store.end()) return std::nullopt;
      return it->second;
    };
    // The folder is only named here, not made: the export creates it when it saves.
    job.downloadsDir = tmp.filePath("Downloads").toStdString();
    job.fileName = "Popescu_Dud_merit.pdf";
  }
  QString downloads() const { return tmp.filePath("Downloads"); }
};

TEST(PdfExport, SavesTheMergedFileWithANoticeForEachAnnexLeftOut) {
  // Three records, three outcomes: p1 is readable, p2 needs a password and p3 has no bytes in the
  // store.
  ExportFixture f({{"p1", "Anexa unu.pdf"}, {"p2", "Criptat.pdf"}, {"p3", "Lipsă.pdf"}}, makePdf({A4, A4, A4}));
  f.store["p1"] = makePdf({{300, 300}, {301, 301}});
  f.store["p2"] = makePdf({{100, 100}}, Lock::UserPassword);
  const PdfExportResult r = runPdfExport(f.job);
  ASSERT_TRUE(r.saved);
  EXPECT_EQ(r.path, (f.downloads() + "/Popescu_Dud_merit.pdf").toStdString());
  // The notices come in annex order and the summary last. It counts the annexes left out, 2 of 3,
  // whether their bytes were unreadable or missing.
  EXPECT_EQ(r.toasts, (std::vector<std::string>{"Anexa PDF „Criptat.pdf” nu a putut fi alipită.",
                                                "Anexa PDF „Lipsă.pdf” nu a putut fi alipită.",
                                                "CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi "
                                                "alipite (2 din 3)."}));
  EXPECT_EQ(r.log.size(), 2u);
  EXPECT_EQ(pageSizes(QString::fromStdString(r.path)), (std::vector<Size>{A4, A4, A4, {300, 300}, {301, 301}}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(f.job.renderedPath)));  // the render is consumed
  EXPECT_EQ(filesIn(f.downloads()), QStringList{"Popescu_Dud_merit.pdf"});
}

TEST(PdfExport, WithoutPdfAnnexesTheCvPagesAreSavedWithTheDocumentsProperties) {
  // The second page is shorter than A4, which shows that the rendered pages keep their own heights
  // when nothing is appended.
  ExportFixture f({}, makePdf({A4, {595, 400}}));
  f.job.finish.properties = {"Curriculum vitae – Popescu Dud", "Popescu Dud", "Vernadil ZE Vuveveze 1.0.1", "ro-RO"};
  const PdfExportResult r = runPdfExport(f.job);
  ASSERT_TRUE(r.saved);
  EXPECT_EQ(pageSizes(QString::fromStdString(r.path)), (std::vector<Size>{A4, {595, 400}}));
  const PdfFacts facts = readFacts(QString::fromStdString(r.path));
  EXPECT_EQ(facts.info.at("/Title"), "Curriculum vitae – Popescu Dud");
  EXPECT_EQ(facts.info.at("/Author"), "Popescu Dud");
  EXPECT_EQ(facts.info.at("/Creator"), "Vernadil ZE Vuveveze 1.0.1");
  EXPECT_EQ(facts.lang, "ro-RO");
  EXPECT_EQ(facts.lastContents[0].find("Pagina"), std::string::npos);  // not numbered unless asked
  EXPECT_EQ(r.toasts, std::vector<std::string>{"CV-ul PDF a fost descărcat, împreună cu anexele selectate."});
  EXPECT_EQ(filesIn(f.downloads()), QStringList{"Popescu_Dud_merit.pdf"});
}

TEST(PdfExport, AFailedMergeOrSaveSavesNothingAndOpensThePrintDialog) {
  const std::string fallback = "Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire.";
  {  // the rendered file cannot be read
    // The bytes start like a PDF but hold no document, and the annex is good, so the failure is
    // the render's.
    ExportFixture f({{"p1", "a.pdf"}}, "%PDF-1.4 cut");
    f.store["p1"] = makePdf({A4});
    const PdfExportResult r = runPdfExport(f.job);
    EXPECT_FALSE(r.saved);
    // One notice only: the annexes get no messages of their own when the whole export fails.
    EXPECT_EQ(r.toasts, std::vector<std::string>{fallback});
    ASSERT_FALSE(r.log.empty());
    EXPECT_TRUE(r.log.back().starts_with("Exportul PDF a eșuat: ")) << r.log.back();
    EXPECT_TRUE(filesIn(f.downloads()).isEmpty());
  }
  {  // Downloads cannot be created: a file stands where the folder should be
    // Here the merge can succeed and the save cannot; the user sees the same notice for both
    // causes.
    ExportFixture f({}, makePdf({A4}));
    ASSERT_TRUE(writeFile(f.downloads(), "x"));
    const PdfExportResult r = runPdfExport(f.job);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.toasts, std::vector<std::string>{fallback});
  }
}

TEST(PdfExport, ThePdfAnnexesAreTheIncludedPdfRecordsWithContent) {
  Json state = emptyState();
  // One record for each reason to be passed over: i1 is an image, p2 is switched off, p3 has no
  // stored content and p4 has a different type string. p1 does not mention includeInCv and still
  // counts, so a missing flag means included.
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
  c.run("checkDossier");  // asked for before the export: it does not ask again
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
  // The notice before it says that the file is made of pictures, and why.
  EXPECT_NE(done.find(R"(["toast","PDF-ul a fost realizat din imagini ale paginilor (textul nu poate fi selectat), )"
                      R"(deoarece motorul web nu poate tipări foaia."])"),
            std::string::npos) << done;
  EXPECT_EQ(done.find("print"), std::string::npos);
  EXPECT_EQ(filesIn(home_.path() + "/Downloads"), QStringList{"Ana_Pop_merit.pdf"});
  EXPECT_TRUE(filesIn(QString::fromStdString(renders.folder())).isEmpty());

  // Finished: the buttons work again.
  EXPECT_FALSE(renderToken(c.run("exportPdf")).empty());
}

TEST_F(PdfExportOperation, AFailedRenderEndsInThePrintDialog) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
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

// The host's printer as the core sees it: the requests, answered by the test as the engine would.
struct FakePrinter {
  std::vector<SheetPrint> requests;
  explicit FakePrinter(AppCore& core) {
    core.part<PdfRenders>().setPrinter([this](const SheetPrint& r) { requests.push_back(r); });
  }
};
// The document the engine loads for a request, from the core's media route; empty when none.
std::string printDocument(AppCore& core, const SheetPrint& r) {
  const std::string origin = "app://localhost";
  if (!r.url.starts_with(origin)) return {};
  std::optional<MediaReply> reply = core.media(r.url.substr(origin.size()));
  return reply ? reply->bytes : std::string();
}
// The engine's print of `pages` A4 pages, written where asked.
void answer(AppCore& core, const SheetPrint& r, int pages) {
  ASSERT_TRUE(writeFile(QString::fromStdString(r.outPath), makePdf(std::vector<Size>(pages, A4))));
  sheetPrinted(core, r.token, r.outPath, "");
}
// Joins the notices with a line break after each, so one comparison covers their texts, order and
// number.
std::string toastsOf(const Json& patch) {
  std::string out;
  for (const Json& step : patch) {
    if (step[0] == "toast") out += step[1].get<std::string>() + "\n";
  }
  return out;
}

TEST_F(PdfExportOperation, PrintsTheSheetOffTheWindowsPageAndSavesIt) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
  Json& profile = c.state()["profile"];
  profile["fullName"] = "Ana Pop";
  profile["targetCv"] = "merit";
  profile["email"] = "ana.pop@scoala.ro";
  FakePrinter printer(*c.core);
  PushedPatches pushed(*c.core);

  const Patch start = c.run("exportPdf");
  EXPECT_EQ(sheetChanges(start), "");  // the window's sheet is left as it is
  EXPECT_EQ(renderToken(start), "");
  EXPECT_EQ(start.find("text", "pdfBtn"), "Se generează...");
  EXPECT_NE(start.dump().find(R"(["class","body","exporting",true])"), std::string::npos);
  ASSERT_EQ(printer.requests.size(), 1u);
  const SheetPrint r = printer.requests[0];
  EXPECT_TRUE(r.url.starts_with("app://localhost/media/print/")) << r.url;
  EXPECT_EQ(std::vector<double>(r.marginsMm, r.marginsMm + 4), (std::vector<double>{12, 15, 15, 15}));
  const std::string document = printDocument(*c.core, r);
  EXPECT_NE(document.find("<html lang=\"ro\">"), std::string::npos) << document;
  EXPECT_NE(document.find("<title>Curriculum vitae Europass – Ana Pop</title>"), std::string::npos);
  EXPECT_NE(document.find("<a href=\"mailto:ana.pop@scoala.ro\">ana.pop@scoala.ro</a>"), std::string::npos);
  EXPECT_FALSE(c.core->media("/media/print/altceva"));
  EXPECT_TRUE(c.run("exportPdf").empty());  // one at a time

  answer(*c.core, r, 2);
  ASSERT_TRUE(spinUntil([&] { return !pushed.patches.empty(); }, 20000));
  const std::string done = pushed.patches[0].dump();
  EXPECT_NE(done.find(R"(["toast","CV-ul PDF a fost descărcat, împreună cu anexele selectate. Fișierul „Ana_Pop_merit.pdf” este în dosarul Downloads.",)"),
            std::string::npos)
      << done;
  EXPECT_NE(done.find(R"(["class","body","exporting",false])"), std::string::npos);
  EXPECT_EQ(done.find("print"), std::string::npos);
  EXPECT_EQ(filesIn(home_.path() + "/Downloads"), QStringList{"Ana_Pop_merit.pdf"});
  const PdfFacts facts = readFacts(home_.path() + "/Downloads/Ana_Pop_merit.pdf");
  EXPECT_EQ(facts.info.at("/Title"), "Curriculum vitae Europass – Ana Pop");
  ASSERT_EQ(facts.lastContents.size(), 2u);  // numbered: on unless the document says otherwise
  EXPECT_NE(facts.lastContents[1].find("(Pagina 2 din 2) Tj"), std::string::npos);
  EXPECT_TRUE(filesIn(QString::fromStdString(c.core->part<PdfRenders>().folder())).isEmpty());
  EXPECT_EQ(printDocument(*c.core, r), "");  // served while its print is awaited only
}

TEST_F(PdfExportOperation, TheInventoryGivesTheAnnexesPagesCountedFromThePrint) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
  c.state()["profile"]["fullName"] = "Ana Pop";
  AnnexStore& store = c.core->annexes();
  const std::string picture = store.storeNow("i1", {{}, "poza.png", "image/png", 4, "image/png", {}}, "png!");
  const std::string pdf = store.storeNow("p1", {{}, "adeverinta.pdf", "application/pdf", 9, "application/pdf", {}},
                                         makePdf({{300, 400}, {310, 410}, {320, 420}}));
  const std::string broken = store.storeNow("p2", {{}, "stricat.pdf", "application/pdf", 9, "application/pdf", {}},
                                            "%PDF-1.4\n" + std::string(600, '\x07'));
  c.state()["attachments"] = Json::array({
      {{"id", "i1"}, {"name", "poza.png"}, {"type", "image/png"}, {"contentVersion", picture}},
      {{"id", "p1"}, {"name", "adeverinta.pdf"}, {"type", "application/pdf"}, {"contentVersion", pdf}},
      {{"id", "p2"}, {"name", "stricat.pdf"}, {"type", "application/pdf"}, {"contentVersion", broken}},
  });
  FakePrinter printer(*c.core);
  PushedPatches pushed(*c.core);

  // The annexes are taken in first (their pages counted), then the CV is printed for a guess of
  // its pages; the print counts 4, so it is printed again with the inventory for 4.
  c.run("exportPdf");
  ASSERT_TRUE(spinUntil([&] { return printer.requests.size() == 1; }, 20000));
  const std::string first = printDocument(*c.core, printer.requests[0]);
  EXPECT_NE(first.find("Anexa 2: adeverinta.pdf (PDF) — paginile 2–4"), std::string::npos) << first;
  answer(*c.core, printer.requests[0], 4);
  ASSERT_EQ(printer.requests.size(), 2u);
  const std::string second = printDocument(*c.core, printer.requests[1]);
  EXPECT_NE(second.find("Anexa 1: poza.png (imagine) — pagina 4"), std::string::npos) << second;
  EXPECT_NE(second.find("Anexa 2: adeverinta.pdf (PDF) — paginile 5–7"), std::string::npos);
  EXPECT_NE(second.find("Anexa 3: stricat.pdf (PDF) — nealipită: fișierul nu a putut fi citit"), std::string::npos);
  answer(*c.core, printer.requests[1], 4);
  ASSERT_TRUE(spinUntil([&] { return pushed.patches.size() == 1; }, 20000));
  EXPECT_EQ(toastsOf(pushed.patches[0]), "Anexa PDF „stricat.pdf” nu a putut fi alipită.\n"
                                         "CV-ul PDF a fost descărcat fără anexele PDF care nu au putut fi alipite (1 din 2). "
                                         "Fișierul „Ana_Pop_general.pdf” este în dosarul Downloads.\n");
  const QString file = home_.path() + "/Downloads/Ana_Pop_general.pdf";
  EXPECT_EQ(pageSizes(file), (std::vector<Size>{A4, A4, A4, A4, {300, 400}, {310, 410}, {320, 420}}));
  EXPECT_NE(readFacts(file).lastContents[6].find("(Pagina 7 din 7) Tj"), std::string::npos);

  // The next export starts from the pages counted: one print.
  c.run("exportPdf");
  ASSERT_TRUE(spinUntil([&] { return printer.requests.size() == 3; }, 20000));
  EXPECT_NE(printDocument(*c.core, printer.requests[2]).find("— paginile 5–7"), std::string::npos);
  answer(*c.core, printer.requests[2], 4);
  ASSERT_TRUE(spinUntil([&] { return pushed.patches.size() == 2; }, 20000));
  EXPECT_EQ(printer.requests.size(), 3u);

  // Without numbered pages: one print, an inventory without pages, no numbers on the pages.
  c.state()["settings"]["numberPages"] = false;
  c.run("exportPdf");
  ASSERT_EQ(printer.requests.size(), 4u);
  const std::string plain = printDocument(*c.core, printer.requests[3]);
  EXPECT_NE(plain.find("Anexa 2: adeverinta.pdf (PDF)</a></li>"), std::string::npos) << plain;
  answer(*c.core, printer.requests[3], 3);
  ASSERT_TRUE(spinUntil([&] { return pushed.patches.size() == 3; }, 20000));
  EXPECT_EQ(printer.requests.size(), 4u);
  const PdfFacts unnumbered = readFacts(home_.path() + "/Downloads/Ana_Pop_general (2).pdf");
  ASSERT_EQ(unnumbered.lastContents.size(), 6u);
  for (const std::string& content : unnumbered.lastContents) EXPECT_EQ(content.find("(Pagina"), std::string::npos) << content;
}

// The first print of a document assumes the pages counted when that very document was printed
// last, else those the page read from the preview's layout (the button's `sheetPages`): one print
// when the guess is right.
TEST_F(PdfExportOperation, TheFirstPrintAssumesThePagesCountedForTheDocumentElseThePreviews) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
  c.state()["profile"]["fullName"] = "Ana Pop";
  const std::string pdf = c.core->annexes().storeNow(
      "p1", {{}, "adeverinta.pdf", "application/pdf", 9, "application/pdf", {}}, makePdf({{300, 400}, {310, 410}}));
  c.state()["attachments"] = Json::array(
      {{{"id", "p1"}, {"name", "adeverinta.pdf"}, {"type", "application/pdf"}, {"contentVersion", pdf}}});
  FakePrinter printer(*c.core);
  PushedPatches pushed(*c.core);
  struct Case {
    const char* name;
    bool changed;            // the document changed since the last export
    const char* sheetPages;  // what the page measured
    int printed;             // the pages the print counts
    const char* assumed;     // the annex's pages in the first print
    size_t prints;
  };
  const Case cases[] = {
      {"the preview's count, right", false, "3", 3, "paginile 4–5", 1},
      {"the same document: the count printed, not the preview's", false, "7", 3, "paginile 4–5", 1},
      {"a changed document: the preview's count", true, "5", 5, "paginile 6–7", 1},
      {"the preview's count, wrong: printed again", true, "2", 5, "paginile 3–4", 2},
      {"nothing measured (the preview never shown): the last count", true, "", 5, "paginile 6–7", 1},
  };
  size_t requests = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.changed) c.state()["profile"]["fullName"] = c.state()["profile"]["fullName"].get<std::string>() + " A";
    const size_t done = pushed.patches.size();
    c.run("exportPdf", {}, {{"sheetPages", k.sheetPages}});
    ASSERT_TRUE(spinUntil([&] { return printer.requests.size() == requests + 1; }, 20000));
    EXPECT_NE(printDocument(*c.core, printer.requests[requests]).find(k.assumed), std::string::npos);
    for (size_t i = 0; i < k.prints; ++i) answer(*c.core, printer.requests[requests + i], k.printed);
    ASSERT_TRUE(spinUntil([&] { return pushed.patches.size() == done + 1; }, 20000));
    EXPECT_EQ(printer.requests.size(), requests + k.prints);
    requests = printer.requests.size();
  }
}

TEST_F(PdfExportOperation, AFailedPrintFallsBackToTheRasterThenToThePrintDialog) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
  FakePrinter printer(*c.core);
  PushedPatches pushed(*c.core);
  c.run("exportPdf");
  ASSERT_EQ(printer.requests.size(), 1u);
  const SheetPrint r = printer.requests[0];
  sheetPrinted(*c.core, "altul", "", "x");  // not the print awaited: nothing happens
  EXPECT_TRUE(pushed.patches.empty());
  sheetPrinted(*c.core, r.token, r.outPath, "motorul web nu a putut scrie PDF-ul");
  ASSERT_EQ(pushed.patches.size(), 1u);
  const std::string raster = pushed.patches[0].dump();
  EXPECT_NE(raster.find("euro-head"), std::string::npos) << raster;  // the sheet drawn for the raster
  std::string token;
  for (const Json& step : pushed.patches[0]) {
    if (step[0] == "attr" && step[2] == "data-pdf-export") token = step[3];
  }
  ASSERT_FALSE(token.empty()) << raster;
  EXPECT_EQ(c.core->part<PdfRenders>().tokenOf(PdfRenders::fileName(token)), token);
  QFile log(QString::fromStdString(c.core->dataDir()) + "/vernadil-cv-didactic.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_NE(log.readAll().toStdString().find("Tipărirea PDF a CV-ului nu a reușit (motorul web nu a putut scrie PDF-ul)"),
            std::string::npos);
  // The raster fails too: the print dialog.
  const std::string end = c.run("pdfRenderFailed", Json::object(), {{"token", token}, {"error", "x"}}).dump();
  EXPECT_NE(end.find(R"(["toast","Exportul PDF direct nu a reușit. Se deschide dialogul de tipărire."],["print"])"),
            std::string::npos) << end;
  EXPECT_FALSE(c.core->exports().running("pdf"));
}

TEST(ExportRuns, ClosingAsksTheRunningTasksToStopAndWaitsForThem) {
  ensureQtApp();
  std::atomic<bool> stopped = false;
  // Held by pointer so that the test chooses the moment of its destruction, which is what is being
  // checked.
  auto runs = std::make_unique<ExportRuns>();
  std::atomic<bool> started = false;
  // The stop token is captured by value, while the two flags are captured by reference; the task
  // must therefore end before this test returns.
  runs->start([&, stop = runs->stopToken()] {
    started = true;
    // The loop gives up after 1000 × 10 ms, about 10 seconds, so a stop that never comes fails the
    // test instead of hanging it.
    for (int i = 0; i < 1000 && !stop.stop_requested(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stopped = stop.stop_requested();
  });
  while (!started) std::this_thread::yield();
  // The destructor must ask for the stop and then wait. Without the wait, the flag below could be
  // read before the task had set it.
  runs.reset();
  EXPECT_TRUE(stopped);
}

TEST_F(PdfExportOperation, ANewPageGivesUpTheRenderTheOldOneWasMaking) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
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
