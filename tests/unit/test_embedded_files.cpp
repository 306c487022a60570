// Files the saved PDF carries: embedded with /F and /UF, their MIME type as subtype, listed in the
// catalog's /AF, found again by their names, and a file qpdf --check finds clean.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "europass_fixtures.h"
#include "export/europass_file.h"
#include "export/pdf_engine.h"
#include "export/pdf_merge.h"
#include "pdf_engine/qpdf_engine.h"
#include "test_files.h"

namespace cv {
namespace {

// Merges a base PDF with no annexes and two in-memory files, then checks the result in four ways:
// the raw objects through QPDF, lookup by name, the Europass reader, and the external qpdf tool.
TEST(EmbeddedFiles, TheSavedPdfCarriesItsFilesForEveryReader) {
  usePdfEngine(&qpdfEngine());
  QTemporaryDir dir;
  const QString cvPath = dir.filePath("cv.pdf"), outPath = dir.filePath("out.pdf");
  ASSERT_TRUE(writeFile(cvPath, europass_test::pdfWith([](QPDF&, QPDFObjectHandle&) {})));
  const std::string xml = europass_test::learnerInfoV1Xml();
  const std::string json = "{\n  \"profile\": {\n    \"fullName\": \"Elena Dinu\"\n  }\n}";
  PdfFinish finish;
  // The loop below compares /AF entry i with files[i], so this order must match the order in which
  // the merge lists them.
  finish.files = {{"attachment.xml", "text/xml", "CV Europass (XML)", xml},
                  {"Elena_Dinu_general.json", "application/json", "Datele CV-ului", json}};
  const PdfMergeResult result = mergePdfAnnexes(cvPath.toStdString(), {}, outPath.toStdString(), finish);
  ASSERT_TRUE(result.ok) << result.error;

  QPDF pdf;
  pdf.processFile(outPath.toStdString().c_str());
  QPDFObjectHandle af = pdf.getRoot().getKey("/AF");
  ASSERT_TRUE(af.isArray());
  ASSERT_EQ(af.getArrayNItems(), 2);
  // A slash inside a PDF name is escaped as #2f, so the type text/xml unparses as /text#2fxml.
  const char* subtypes[] = {"/text#2fxml", "/application#2fjson"};
  for (int i = 0; i < 2; ++i) {
    QPDFObjectHandle spec = af.getArrayItem(i);
    EXPECT_TRUE(spec.isIndirect());
    EXPECT_EQ(spec.getKey("/F").getUTF8Value(), finish.files[size_t(i)].name);
    EXPECT_EQ(spec.getKey("/UF").getUTF8Value(), finish.files[size_t(i)].name);
    EXPECT_EQ(spec.getKey("/Desc").getUTF8Value(), finish.files[size_t(i)].description);
    EXPECT_EQ(spec.getKey("/AFRelationship").getName(), "/Data");
    QPDFObjectHandle stream = spec.getKey("/EF").getKey("/F");
    EXPECT_EQ(stream.getDict().getKey("/Subtype").unparse(), subtypes[i]);
    // /Size in /Params is the length before compression, so it equals the input's byte count
    // although the stream is Flate-encoded.
    EXPECT_EQ(stream.getDict().getKey("/Params").getKey("/Size").getIntValue(),
              static_cast<long long>(finish.files[size_t(i)].bytes.size()));
    EXPECT_EQ(stream.getDict().getKey("/Filter").getName(), "/FlateDecode");
  }
  // Found by their names, the data file by its ending; the Europass CV read from the PDF.
  EXPECT_EQ(pdfEmbeddedFileAt(outPath.toStdString(), {"attachment.xml"}, 1 << 20), xml);
  EXPECT_EQ(pdfEmbeddedFileAt(outPath.toStdString(), {".json"}, 1 << 20), json);
  const std::optional<EuropassCv> cv = readEuropassFile(readFile(outPath));
  ASSERT_TRUE(cv);
  // The JSON file spells the name Elena Dinu, so the reversed order here shows that the value was
  // not taken from it.
  EXPECT_EQ(cv->document["profile"]["fullName"], "Dinu Elena");

  QProcess check;
  check.start("qpdf", {"--check", outPath});
  // waitForFinished also returns false when the program cannot be started, so the test needs qpdf
  // on the PATH and gives it 30 seconds.
  ASSERT_TRUE(check.waitForFinished(30000));
  const QString out = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
  EXPECT_EQ(check.exitCode(), 0) << out.toStdString();
  EXPECT_FALSE(out.contains("WARNING")) << out.toStdString();
}

}  // namespace
}  // namespace cv
