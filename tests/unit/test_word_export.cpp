// The Word export: pictures prepared and fitted, the whole export of a snapshot (the .docx, and
// the compatible .doc when building fails), the `exporting` mark shared with other exports, and
// the operation behind both Word buttons.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core_fixture.h"
#include "temp_home.h"
#include "test_files.h"
#include "export/compatible_doc.h"
#include "export/downloads.h"
#include "runtime/export_runs.h"
#include "export/picture.h"
#include "export/word_export.h"
#include "word_fixtures.h"

namespace cv {
namespace {

using word_test::encodeImage;

// Follows a Word export from its pictures to the saved file and the messages on the page. Pictures
// are read, checked and fitted first, and those that fail are left out while the rest go on. A job
// then works on a snapshot of the document, builds a .docx, falls back to an HTML-based .doc if
// building throws, and reports the kind of result, a toast and a log. The last tests run the same
// work as a core operation: run returns the first patch at once, and the outcome comes later as a
// pushed patch.
TEST(WordPictures, SizeFitKeepsProportionsAndNeverEnlarges) {
  struct Case { int w, h, maxW, maxH; PixelSize out; };
  // The scale is the smaller of maxW/w and maxH/h, and never above 1. For 1000x2000 in 620x900
  // these are 0.62 and 0.45, so 0.45 gives 450x900. For 3x20000 the scale 0.045 would make the
  // width 0.135, which is raised to 1.
  const Case cases[] = {
      {1000, 2000, 620, 900, {450, 900}},  // annex page
      {300, 200, 620, 900, {300, 200}},
      {87, 48, 120, 66, {87, 48}},         // the logo keeps its size
      {2000, 1000, 620, 900, {620, 310}},
      {3, 20000, 620, 900, {1, 900}},      // a side never rounds to 0
      {1241, 1754, 620, 900, {620, 876}},  // 876.3 rounds down, 620.0 stays
  };
  for (const Case& c : cases) EXPECT_EQ(sizeFit(c.w, c.h, c.maxW, c.maxH), c.out) << c.w << "x" << c.h;
}

TEST(WordPictures, ImageMetaReadsSizeAndKind) {
  ensureQtApp();
  struct Case { const char* format; const char* type; };
  for (const Case c : {Case{"PNG", "png"}, Case{"JPEG", "jpg"}, Case{"BMP", "bmp"}}) {
    const std::string bytes = encodeImage(30, 20, c.format);
    const auto m = imageMeta(bytes);
    ASSERT_TRUE(m) << c.format;
    EXPECT_EQ(m->type, c.type);
    EXPECT_EQ(std::make_pair(m->w, m->h), std::make_pair(30, 20));
    EXPECT_EQ(m->bytes, bytes);  // embedded as they are
  }
  // A format Word cannot show is converted to PNG.
  const auto ico = imageMeta(encodeImage(32, 32, "ICO"));
  ASSERT_TRUE(ico);
  EXPECT_EQ(ico->type, "png");
  // The bytes must be converted along with the type: a PNG label on the original ICO bytes would
  // not match the picture embedded.
  EXPECT_EQ(ico->bytes.substr(0, 4), "\x89PNG");
  // A scan larger than Qt's default decoding limit of 128 MB (6100 × 6100 × 4 bytes) is kept.
  const auto scan = imageMeta(encodeImage(6100, 6100, "BMP"));
  ASSERT_TRUE(scan);
  EXPECT_EQ(scan->w, 6100);
  std::string error;
  EXPECT_FALSE(imageMeta("not a picture", &error));
  EXPECT_FALSE(error.empty());
  // A PNG's signature and header chunk take 33 bytes, so the first 40 still tell the size. The
  // picture must be refused all the same, which takes decoding it and not just reading its header.
  EXPECT_FALSE(imageMeta(encodeImage(30, 20, "PNG").substr(0, 40)));  // truncated
}

TEST(WordPictures, PrepareMediaLeavesOutWhatFails) {
  ensureQtApp();
  // Each source is a function that fetches its bytes when called. The two failures differ: "photo"
  // yields bytes that are no picture, "annex0" yields nothing at all. Both must be reported under
  // their own name, in source order.
  std::vector<MediaSource> sources = {
      {"logo", [] { return std::optional<std::string>(encodeImage(87, 48, "PNG")); }},
      {"photo", [] { return std::optional<std::string>("garbage"); }},
      {"annex0", [] { return std::optional<std::string>(); }},
      {"annex1", [] { return std::optional<std::string>(encodeImage(1000, 2000, "JPEG")); }},
  };
  std::vector<std::string> failures;
  const MediaSet media = prepareMedia(sources, &failures);
  EXPECT_EQ(media.size(), 2u);
  EXPECT_EQ(media.at("logo").w, 87);
  EXPECT_EQ(media.at("annex1").h, 2000);
  ASSERT_EQ(failures.size(), 2u);
  // rfind with position 0 can only match at the very start, so this tests the prefix and leaves
  // the reason after it free.
  EXPECT_EQ(failures[0].rfind("photo: ", 0), 0u);
  EXPECT_EQ(failures[1].rfind("annex0: ", 0), 0u);
}

TEST(ExportRuns, TheExportingMarkLastsUntilTheLastExportEnds) {
  ensureQtApp();
  ExportRuns runs;
  Patch a, b, c, d, e;
  EXPECT_TRUE(runs.begin("word", a));
  EXPECT_EQ(a.dump(), R"([["class","body","exporting",true]])");
  // The refused start must add nothing to the patch, since b is used again for the PDF export and
  // then expected to be empty.
  EXPECT_FALSE(runs.begin("word", b));  // one Word export at a time
  EXPECT_TRUE(runs.begin("pdf", b));
  EXPECT_TRUE(b.empty());
  runs.end("word", c);
  EXPECT_TRUE(c.empty());  // the PDF export still runs
  runs.end("pdf", d);
  EXPECT_EQ(d.dump(), R"([["class","body","exporting",false]])");
  // Ending an export that is not running changes nothing, so the mark is not taken off a second
  // time.
  runs.end("pdf", e);
  EXPECT_TRUE(e.empty());
}

// A job over `state` saving into `folder`, reading annexes as the program does today.
WordExportJob jobFor(const Json& state, const QString& folder) {
  // Copies the state, so later changes by the test do not reach the job. The reader function holds
  // the copy too and keeps it alive as long as the job needs it.
  auto snapshot = std::make_shared<const Json>(state);
  WordExportJob job = wordExportJob(snapshot, [snapshot](const std::string& id) -> std::optional<std::string> {
    for (const Json& a : (*snapshot)["attachments"]) {
      if (a.value("id", "") == id && a.contains("dataUrl")) {
        const std::string url = a["dataUrl"];
        // Decodes what follows the comma of the data URL. Without a comma, find returns npos,
        // adding 1 wraps to 0, and the whole text is decoded.
        return QByteArray::fromBase64(QByteArray::fromStdString(url.substr(url.find(',') + 1))).toStdString();
      }
    }
    // An unknown id, or an annex without its data, counts as a picture that could not be read and
    // is left out of the document.
    return std::nullopt;
  });
  job.downloadsDir = folder.toStdString();
  return job;
}

TEST(WordExport, SavesTheDocxUnderTheCvsFileName) {
  ensureQtApp();
  QTemporaryDir tmp;
  Json state = word_test::fullCv();
  state["attachments"].push_back(word_test::annex("bad", "stricat.png", "image/png", "not a png", "Stricat"));
  const WordExportResult r = runWordExport(jobFor(state, tmp.path()));
  EXPECT_EQ(r.kind, WordExportResult::Kind::Docx);
  EXPECT_EQ(r.toast, "CV-ul Word (.docx Europass, A4, editabil) a fost descărcat.");
  EXPECT_EQ(filesIn(tmp.path()), QStringList{"Popescu_Dud_Dovev_merit.docx"});
  const std::string file = readFile(tmp.path() + "/Popescu_Dud_Dovev_merit.docx");
  // A .docx is a ZIP package, and ZIP files begin with the letters PK.
  EXPECT_EQ(file.substr(0, 2), "PK");
  // The undecodable annex is left out and logged; the export went on.
  ASSERT_EQ(r.log.size(), 1u);
  EXPECT_NE(r.log[0].find("annex3"), std::string::npos) << r.log[0];

  // The same export again: a browser-like numbered name.
  EXPECT_EQ(runWordExport(jobFor(state, tmp.path())).kind, WordExportResult::Kind::Docx);
  EXPECT_TRUE(QFile::exists(tmp.path() + "/Popescu_Dud_Dovev_merit (1).docx"));
}

TEST(WordExport, TheDocumentsSettingNumbersThePages) {
  ensureQtApp();
  QTemporaryDir tmp;
  Json state = word_test::fullCv();
  ASSERT_EQ(runWordExport(jobFor(state, tmp.path())).kind, WordExportResult::Kind::Docx);
  // Searching the raw file works because ZIP keeps the names of its entries uncompressed, even
  // when their contents are compressed.
  EXPECT_NE(readFile(tmp.path() + "/Popescu_Dud_Dovev_merit.docx").find("word/footer1.xml"), std::string::npos);
  // jobFor takes a new snapshot at each call, so this reaches only the second export. That one is
  // saved as "(1)" because the first file is still in the folder.
  state["settings"]["numberPages"] = false;
  ASSERT_EQ(runWordExport(jobFor(state, tmp.path())).kind, WordExportResult::Kind::Docx);
  EXPECT_EQ(readFile(tmp.path() + "/Popescu_Dud_Dovev_merit (1).docx").find("word/footer1.xml"), std::string::npos);
}

TEST(WordExport, FallsBackToTheCompatibleDocWhenBuildingFails) {
  ensureQtApp();
  QTemporaryDir tmp;
  Json state = word_test::fullCv();
  state["profile"]["fullName"] = "Ana <b>Pop</b>";
  WordExportJob job = jobFor(state, tmp.path());
  // The builder is a replaceable part of the job. One that throws forces the fallback without
  // needing a document that really breaks the generator.
  job.buildDocx = [](const std::vector<EuropassItem>&, const MediaSet&, const docx::CoreProps&, bool) -> std::string {
    throw std::runtime_error("generator indisponibil");
  };
  const WordExportResult r = runWordExport(job);
  EXPECT_EQ(r.kind, WordExportResult::Kind::CompatibleDoc);
  EXPECT_EQ(r.toast, "CV-ul Word a fost descărcat (mod compatibil).");
  ASSERT_FALSE(r.log.empty());
  // The line joins a fixed text with the exception's own message, so the cause of the fallback can
  // be found in the log.
  EXPECT_EQ(r.log.back(), "Generarea .docx a eșuat; export compatibil. generator indisponibil");
  // The name goes through the file name rules too: " <", ">", "</" and ">" each become one
  // underscore, and one more comes before the target.
  EXPECT_EQ(filesIn(tmp.path()), QStringList{"Ana_b_Pop_b__merit.doc"});

  const std::string doc = readFile(tmp.path() + "/Ana_b_Pop_b__merit.doc");
  // The file starts with the UTF-8 byte order mark, which tells the reader its encoding before the
  // meta tag is reached.
  EXPECT_EQ(doc.substr(0, 3), "\xEF\xBB\xBF");
  // The style text is taken from the functions the export uses, so a style change does not break
  // this comparison. The page rule, which sets A4 with no margins, is pinned separately below.
  const std::string head =
      "\xEF\xBB\xBF<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
      "xmlns:w=\"urn:schemas-microsoft-com:office:word\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head><meta charset=\"utf-8\"><meta name=\"ProgId\" content=\"Word.Document\"><style>\n" +
      wordPageSetupCss() + wordExportCss() +
      "</style></head><body><div class=\"WordSection1\"><div class=\"paper\"><div class=\"euro\"><div class=\"euro-head\">";
  EXPECT_EQ(doc.substr(0, head.size()), head);
  EXPECT_NE(wordPageSetupCss().find("@page WordSection1{size:21cm 29.7cm;margin:0cm 0cm 0cm 0cm;mso-page-orientation:portrait;mso-header-margin:0cm;mso-footer-margin:0cm;}"),
            std::string::npos);
  EXPECT_TRUE(doc.ends_with("</div></div></div></body></html>"));
  // The preview's markup, its texts escaped, its pictures inline.
  EXPECT_NE(doc.find("<strong>Ana &lt;b&gt;Pop&lt;/b&gt;</strong>"), std::string::npos);
  // The pictures must travel inside the file as data URLs, each with the type of its own bytes.
  EXPECT_NE(doc.find(R"(<img class="euro-logo" src="data:image/png;base64,iVBORw0KGgo)"), std::string::npos);
  EXPECT_NE(doc.find(R"(<img class="euro-photo" src="data:image/jpeg;base64,/9j/)"), std::string::npos);
  EXPECT_NE(doc.find(R"(<h2>Anexa 1</h2><img src="data:image/png;base64,iVBORw0KGgo)"), std::string::npos);
  EXPECT_NE(doc.find(R"(<h2>Anexa 2</h2><img src="data:image/jpeg;base64,/9j/)"), std::string::npos);
  // Addresses that only work inside the program must be gone, because the saved file is opened on
  // its own, where they lead nowhere.
  EXPECT_EQ(doc.find("/media/"), std::string::npos);
  EXPECT_EQ(doc.find("europass-logo.png"), std::string::npos);
}

TEST(WordExport, NothingSavedIsReportedAsSuch) {
  ensureQtApp();
  QTemporaryDir tmp;
  QFile blocker(tmp.path() + "/Downloads");  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The folder path names a plain file, so neither the .docx nor the fallback has a place to go.
  // An empty document is enough, as only the saving is tested.
  const WordExportResult r = runWordExport(jobFor(emptyState(), tmp.path() + "/Downloads"));
  EXPECT_EQ(r.kind, WordExportResult::Kind::Failed);
  EXPECT_EQ(r.toast, "CV-ul Word nu a putut fi salvat în dosarul de descărcări.");
}

// The operation as both buttons run it, with the Downloads folder of a temporary HOME.
class WordExportOperation : public TempHomeTest {};

TEST_F(WordExportOperation, DisablesTheButtonsThenPushesTheResult) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
  c.state() = word_test::fullCv();
  PushedPatches pushedPatches(*c.core);
  const std::vector<Json>& pushed = pushedPatches.patches;

  const Patch start = c.run("exportWord");
  EXPECT_EQ(start.find("attr", "wordBtn"), "disabled");
  EXPECT_EQ(start.find("text", "wordBtn"), "Se generează...");
  EXPECT_EQ(start.find("text", "wordBtn2"), "Se generează...");
  EXPECT_NE(start.dump().find(R"(["class","body","exporting",true])"), std::string::npos);
  // A second click while it runs does nothing.
  EXPECT_TRUE(c.run("exportWord").empty());
  // Edits made meanwhile do not enter the file.
  c.state()["profile"]["fullName"] = "Altcineva";

  ASSERT_TRUE(spinUntil([&] { return !pushed.empty(); }, 20000));
  const std::string done = pushed[0].dump();
  EXPECT_NE(done.find(R"(["class","body","exporting",false])"), std::string::npos) << done;
  EXPECT_NE(done.find(R"(["attr","wordBtn","disabled",null])"), std::string::npos);
  EXPECT_NE(done.find(R"(["text","wordBtn","Descarcă CV Word"])"), std::string::npos);
  EXPECT_NE(done.find(R"(["text","wordBtn2","Descarcă CV Word"])"), std::string::npos);
  // The notice names the file and its folder, and opens either through the host.
  const SavedNotice notice = savedNotice(pushed[0]);
  EXPECT_EQ(notice.text, "CV-ul Word (.docx Europass, A4, editabil) a fost descărcat. Fișierul "
                         "„Popescu_Dud_Dovev_merit.docx” este în dosarul Downloads.");
  EXPECT_EQ(filesIn(home_.path() + "/Downloads"), QStringList{"Popescu_Dud_Dovev_merit.docx"});
  OpenedPaths opened(*c.core);
  for (const Json* args : {&notice.open, &notice.folder}) EXPECT_TRUE(c.run("openSavedFile", {}, *args).empty());
  EXPECT_TRUE(c.run("openSavedFile", {}, {{"file", "unknown"}, {"how", "file"}}).empty());  // nothing else opens
  const QString downloads = QDir(home_.path() + "/Downloads").absolutePath();
  EXPECT_EQ(opened.paths, (std::vector<std::string>{(downloads + "/Popescu_Dud_Dovev_merit.docx").toStdString(),
                                                    downloads.toStdString()}));
  // A file removed since says so.
  QFile::remove(downloads + "/Popescu_Dud_Dovev_merit.docx");
  EXPECT_EQ(c.run("openSavedFile", {}, notice.open).find("toast", ""),
            "Fișierul „Popescu_Dud_Dovev_merit.docx” nu mai este în dosarul Downloads.");
  EXPECT_EQ(opened.paths.size(), 2u);

  // Finished: the buttons work again.
  EXPECT_FALSE(c.run("exportWord").empty());
  ASSERT_TRUE(spinUntil([&] { return pushed.size() == 2; }, 20000));
  EXPECT_TRUE(QFile::exists(home_.path() + "/Downloads/Altcineva_merit.docx"));
}

TEST_F(WordExportOperation, ThePicturesLeftOutAreNamed) {
  Core c;
  c.run("checkDossier");  // asked for before the export: it does not ask again
  c.state() = word_test::fullCv();
  c.state()["profile"]["photo"] = "data:image/jpeg;base64,AAAA";  // not a picture
  PushedPatches pushedPatches(*c.core);
  c.run("exportWord");  // the annexes' bytes are not in this core's annex store either
  ASSERT_TRUE(spinUntil([&] { return !pushedPatches.patches.empty(); }, 20000));
  const std::string done = pushedPatches.patches[0].dump();
  EXPECT_NE(done.find(R"(["toast","Unele imagini nu au putut fi incluse în documentul Word: fotografia de profil, )"
                      R"(anexa 1 („Diplomă de licență”), anexa 2 („Adeverință de vechime”), anexa 4 („Certificat”)."])"),
            std::string::npos) << done.substr(0, 3000);
  c.state()["profile"]["photo"] = "";
  c.state()["attachments"] = Json::array();
  c.run("exportWord");
  ASSERT_TRUE(spinUntil([&] { return pushedPatches.patches.size() == 2; }, 20000));
  EXPECT_EQ(pushedPatches.patches[1].dump().find("nu a putut fi inclus"), std::string::npos);
  EXPECT_FALSE(savedNotice(pushedPatches.patches[0]).text.empty());
}

TEST_F(WordExportOperation, ClosingTheProgramWaitsForTheFileBeingSaved) {
  auto c = std::make_unique<Core>();
  c->run("checkDossier");  // asked for before the export: it does not ask again
  c->state() = word_test::fullCv();
  c->run("exportWord");
  c->core.reset();  // the window closes at once
  EXPECT_EQ(filesIn(home_.path() + "/Downloads"), QStringList{"Popescu_Dud_Dovev_merit.docx"});
}

}  // namespace
}  // namespace cv
