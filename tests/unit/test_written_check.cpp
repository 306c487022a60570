// Exported files read back before they take their name: a whole PDF or ZIP archive passes, an
// empty or cut one is refused, and the writer then leaves nothing in the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "export/docx/zip_package.h"
#include "export/downloads.h"
#include "export/written_check.h"

using namespace cv;

namespace {

// The file closes when `f` goes out of scope on return, which flushes the bytes, so a check given
// the returned path reads the whole content.
std::string writeFile(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), qint64(bytes.size()));
  return path.toStdString();
}

}  // namespace

TEST(WrittenCheck, AWholePdfOrArchivePassesAnEmptyOrCutOneIsRefused) {
  QTemporaryDir dir;
  const std::string pdf = "%PDF-1.7\n1 0 obj\n<<>>\nendobj\nxref\n0 1\ntrailer\n<<>>\nstartxref\n9\n%%EOF\n";
  const std::string a = "<w:document/>", b(5000, 'x');
  const std::string zip = docx::packZip({{"word/document.xml", a}, {"word/media/x.bin", b, false}});
  // Each damaged row breaks one thing. The first 30 bytes of the PDF keep its header but end at
  // the "x" of "xref", so "%%EOF" is lost; the "PK" prefix keeps the ending and spoils only the
  // start. Dropping 100 bytes from the front of the archive leaves its directory at the end, with
  // offsets that no longer fit.
  const struct { const char* name; std::string bytes; bool pdf; const char* error; } cases[] = {
      {"ok.pdf", pdf, true, ""},
      {"gol.pdf", "", true, "fișierul scris este gol"},
      {"taiat.pdf", pdf.substr(0, 30), true, "fișierul PDF scris este trunchiat"},
      {"altceva.pdf", "PK\x03\x04" + pdf, true, "fișierul scris nu începe ca un PDF"},
      {"ok.docx", zip, false, ""},
      {"gol.docx", "", false, "fișierul scris este gol"},
      {"taiat.docx", zip.substr(0, zip.size() / 2), false, "arhiva scrisă este trunchiată"},
      {"fara-inceput.docx", zip.substr(100), false, "directorul arhivei scrise nu se potrivește cu fișierul"},
  };
  for (const auto& c : cases) {
    const std::string path = writeFile(dir, c.name, c.bytes);
    EXPECT_EQ(c.pdf ? checkWrittenPdf(path) : checkWrittenZip(path), c.error) << c.name;
  }
  // `rfind` from position 0 tests only the prefix, so the message may go on with further detail.
  EXPECT_EQ(checkWrittenPdf(dir.filePath("lipsa.pdf").toStdString()).rfind("fișierul scris nu poate fi citit", 0), 0u);
}

TEST(WrittenCheck, AFileFoundCutTakesNoNameAndLeavesNothing) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const SavedFile cut = saveToDownloadsWith(
      folder, "CV.pdf",
      [](const std::string& path) {
        // `f` closes as the lambda returns, so the 16 bytes are on disk before the check reads
        // them. The empty string reports no error, which leaves the refusal to `checkWrittenPdf`.
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.7\n1 0 obj");  // a writer that stopped without a word
        return std::string();
      },
      checkWrittenPdf);
  EXPECT_FALSE(cut.ok);
  EXPECT_EQ(cut.error, "fișierul PDF scris este trunchiat");
  // Hidden files are listed too, so a leftover under a dotted name would also fail the test.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  const SavedFile whole = saveToDownloads(folder, "CV.docx", docx::packZip({{"a.xml", "<a/>"}}), checkWrittenZip);
  EXPECT_TRUE(whole.ok) << whole.error;
  // The exact list shows that the file got the name asked for and that nothing else stayed beside
  // it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CV.docx"});
}
