// Word files checked by real clients: every .docx made here is converted by LibreOffice headless
// and its text read back with pdftotext, and opened with python-docx, which must find the two
// tables and the pictures. Page 1 of the full CV is also rendered to build/screenshots for a look
// beside the preview.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "export/word_export.h"
#include "qt_app.h"
#include "state/data_url.h"
#include "word_fixtures.h"

namespace cv {
namespace {

// code stays -1 unless the program ended by itself, so a check against 0 also catches a timeout or
// a crash.
struct ProcessResult {
  int code = -1;
  QString out, err;
};

// Runs a program to its end, for three minutes at most by default. One that cannot start takes the
// same path as one that hangs: code -1, no output, and the message in err.
ProcessResult run(const QString& program, const QStringList& args, int timeoutMs = 180000) {
  QProcess p;
  p.start(program, args);
  ProcessResult r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    // Waits again after kill, so that the QProcess is not destroyed while its program still runs.
    p.waitForFinished();
    r.err = program + " did not finish";
    return r;
  }
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// One CV to export. name also names its folder, its .docx and its .pdf, so it must be unique.
struct Sample {
  const char* name;
  Json state;
  std::vector<std::string> texts;  // must appear in the rendered text
  int pictures;                    // logo, portrait, image annexes
};

// Exports state into folder and returns the file's path. The attachment reader holds the same
// snapshot as the job; it looks an id up and decodes its data URL, or answers nullopt for an
// unknown id. A failed export is noted with EXPECT, as ASSERT cannot be used in a function that
// returns a value.
std::string exportDocx(const Json& state, const QString& folder) {
  auto snapshot = std::make_shared<const Json>(state);
  WordExportJob job = wordExportJob(snapshot, [snapshot](const std::string& id) -> std::optional<std::string> {
    for (const Json& a : (*snapshot)["attachments"]) {
      if (a.value("id", "") == id) return decodeDataUrl(a.value("dataUrl", "")).bytes;
    }
    return std::nullopt;
  });
  job.downloadsDir = folder.toStdString();
  const WordExportResult r = runWordExport(job);
  EXPECT_EQ(r.kind, WordExportResult::Kind::Docx) << (r.log.empty() ? "" : r.log.back());
  return r.path;
}

// pdftotext keeps line breaks where the layout wraps; compare on single spaces.
QString flat(QString text) { return text.simplified(); }

TEST(WordClients, LibreOfficeAndPythonDocxReadEveryExport) {
  ensureQtApp();
  QTemporaryDir tmp;
  // The full CV's five pictures are the logo, the portrait and three image annexes; the other two
  // samples have the logo alone. Texts are compared after white space is collapsed, so they must
  // be written with single spaces.
  std::vector<Sample> samples = {
      {"new", word_test::newDocument(),
       {"Curriculum vitae Europass", "Informații personale", "Nume / Prenume", "Naționalitate(-tăți)", "Română",
        "Cadru didactic", "Experiența profesională", "Profesor", "Învățământ preuniversitar – Normă de bază",
        "Educație și formare", "Limba(i) maternă(e)"},
       1},
      {"full", word_test::fullCv(),
       {"Popescu Dud Dovev", "Gradație de merit", "Colegiul Național „Mihai Eminescu”, Iași", "Profesor titular",
        "Profesor diriginte", "Lectura ca abilitate de viață", "Limba română", "Literatură comparată",
        "Autoevaluare", "conversație", "Discurs oral", "Engleză", "B2", "Franceză", "C1",
        "(*) Cadrul European Comun de Referință pentru Limbi", "Informații suplimentare",
        "Diplomă de excelență — ISJ Iași, 2022", "Anexa 1: Diplomă de licență (imagine)",
        "Anexa 3: Raport de inspecție (PDF)", "Anexa 1", "Anexa 4", "Adeverință de vechime", "Certificat"},
       5},
      {"pdf-annexes", word_test::pdfAnnexesOnly(),
       {"Ionescu Maria", "Anexe", "Anexa 1: Decizie de numire (PDF)", "Anexa 2: adeverinta.pdf (PDF)"}, 1},
  };

  // Kept in the order of samples: files[i] is later the key of sample i's probe, and files[1] is
  // the full CV.
  QStringList files;
  for (Sample& s : samples) {
    const QString folder = tmp.path() + "/" + s.name;
    const QString path = QString::fromStdString(exportDocx(s.state, folder));
    ASSERT_TRUE(QFile::exists(path)) << s.name;
    // LibreOffice names each PDF after its input and puts them all in one folder, so each copy
    // takes its sample's name.
    const QString copy = tmp.path() + "/" + s.name + ".docx";
    ASSERT_TRUE(QFile::copy(path, copy));
    files << copy;
  }

  // LibreOffice, in a profile of this run's own, converts all of them in one start.
  const QString pdfDir = tmp.path() + "/pdf";
  const ProcessResult lo = run("soffice", QStringList{"--headless", "--norestore",
                                            "-env:UserInstallation=file://" + tmp.path() + "/lo-profile",
                                            "--convert-to", "pdf", "--outdir", pdfDir} + files);
  ASSERT_EQ(lo.code, 0) << lo.err.toStdString();
  EXPECT_FALSE(lo.out.contains("Error") || lo.err.contains("Error:")) << lo.out.toStdString() << lo.err.toStdString();

  // The probe gets all the files at once and prints one JSON object, looked up below by the paths
  // passed here.
  const ProcessResult py = run("/usr/bin/python3", QStringList{TEST_CLIENTS_DIR "/docx_probe.py"} + files);
  ASSERT_EQ(py.code, 0) << py.err.toStdString();
  const QJsonObject probes = QJsonDocument::fromJson(py.out.toUtf8()).object();

  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    const QString pdf = pdfDir + "/" + s.name + ".pdf";
    // A missing file has size 0, so this catches a PDF that was never made as well as a nearly
    // empty one.
    ASSERT_TRUE(QFileInfo(pdf).size() > 1000) << s.name;
    const ProcessResult text = run("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_EQ(text.code, 0);
    const QString rendered = flat(text.out);
    for (const std::string& t : s.texts) {
      EXPECT_TRUE(rendered.contains(QString::fromStdString(t))) << s.name << ": " << t;
    }

    const QJsonObject probe = probes.value(files[int(i)]).toObject();
    EXPECT_EQ(probe["tables"].toInt(), 2) << s.name;  // the header and the main table
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(probe["columns"].toArray(), (QJsonArray{2, 2})) << s.name;
    EXPECT_EQ(probe["inlineShapes"].toInt(), s.pictures) << s.name;
    EXPECT_EQ(probe["imageParts"].toInt(), s.pictures) << s.name;
    // The measures are in EMU, 12700 to the point: 431800 is 34 points, or about 12 mm.
    EXPECT_EQ(probe["page"].toArray(), (QJsonArray{7560310, 10692130, 431800, 539750})) << s.name;  // A4, 12 / 15 mm
    QString allText;
    for (const auto v : probe["texts"].toArray()) allText += v.toString() + "\n";
    for (const std::string& t : s.texts) {
      if (t.find('\n') == std::string::npos && t != "Anexa 1" && t != "Anexa 4") {
        EXPECT_TRUE(flat(allText).contains(QString::fromStdString(t))) << s.name << " (python-docx): " << t;
      }
    }
  }
  // The picture sizes below are pixels times 9525 EMU, so the logo's 87 × 48 becomes 828675 ×
  // 457200.
  const QJsonObject full = probes.value(files[1]).toObject();
  EXPECT_EQ(full["title"].toString(), "Curriculum vitae Europass – Popescu Dud Dovev");
  EXPECT_EQ(full["author"].toString(), "Popescu Dud Dovev");
  // Logo 87 × 48, portrait 102 × 136, annexes 450 × 900, 300 × 200 and 620 × 465 (EMU).
  EXPECT_EQ(full["shapeSizes"].toArray(),
            (QJsonArray{QJsonArray{828675, 457200}, QJsonArray{971550, 1295400}, QJsonArray{4286250, 8572500},
                        QJsonArray{2857500, 1905000}, QJsonArray{5905500, 4429125}}));

  // The files, and page 1 of the full CV as a picture, kept for a look beside the preview.
  const QString keep = QStringLiteral(TEST_BUILD_DIR "/word-samples");
  // QFile::copy does not overwrite, so the samples of an earlier run have to go first.
  QDir(keep).removeRecursively();
  QDir().mkpath(keep);
  for (const Sample& s : samples) {
    QFile::copy(tmp.path() + "/" + s.name + ".docx", keep + "/" + s.name + ".docx");
    QFile::copy(pdfDir + "/" + s.name + ".pdf", keep + "/" + s.name + ".pdf");
  }
  QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
  // The result is not checked, so a failure here does not fail the test. -singlefile keeps the
  // page number out of the picture's name.
  run("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdfDir + "/full.pdf",
                   QStringLiteral(TEST_BUILD_DIR "/screenshots/word-full-cv-page1")});
}

}  // namespace
}  // namespace cv
