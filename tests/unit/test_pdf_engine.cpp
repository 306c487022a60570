// The PDF engine's module, loaded by its path as the program loads it: every PDF test of this
// binary runs on the module's engine (set up below), not on the copy linked in for the stamps'
// own tests. A file that is not the module is refused with a reason, and without an engine an
// export fails saying why instead of writing anything.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "export/pdf_engine.h"
#include "export/pdf_merge.h"
#include "pdf_engine/qpdf_engine.h"

namespace cv {
namespace {

class ModuleEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string why;
    const PdfEngine* engine = loadPdfEngine(TEST_PDF_ENGINE_MODULE, &why);
    ASSERT_NE(engine, nullptr) << why;
    usePdfEngine(engine);
  }
};
const auto* const moduleEngine = ::testing::AddGlobalTestEnvironment(new ModuleEngine);

TEST(PdfEngine, TheModuleIsLoadedOnceByItsPathAndWhatIsNotItIsRefused) {
  std::string why = "not cleared";
  const PdfEngine* engine = loadPdfEngine(TEST_PDF_ENGINE_MODULE, &why);
  ASSERT_NE(engine, nullptr) << why;
  EXPECT_TRUE(why.empty());
  EXPECT_EQ(loadPdfEngine(TEST_PDF_ENGINE_MODULE), engine);
  EXPECT_NE(engine, &qpdfEngine()) << "the module's engine, not the one linked into the tests";
  EXPECT_EQ(pdfEngine(), engine);

  QTemporaryDir dir;
  const std::string text = dir.filePath("vernadil-pdf.so").toStdString();
  QFile file(QString::fromStdString(text));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("nu este o bibliotecă") > 0);
  file.close();
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {text, "nu poate fi încărcat"},
      {dir.filePath("lipsa.so").toStdString(), "nu poate fi încărcat"},
      // A real library without the module's entry point.
      {ZLIB_LIBRARY_FILE, "nu este modulul PDF"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(loadPdfEngine(c.path, &reason), nullptr) << c.path;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
  }
}

TEST(PdfEngine, WithoutTheEngineTheAssemblyFailsSayingWhyAndTakesNoPage) {
  const PdfEngine* engine = pdfEngine();
  usePdfEngine(nullptr);  // the tests' binary has no module beside it
  PdfAssembly assembly({{"a.pdf", "%PDF-1.4"}, {"b.pdf", "%PDF-1.4"}});
  EXPECT_EQ(assembly.annexPages(), (std::vector<int>{0, 0}));
  QTemporaryDir dir;
  const std::string out = dir.filePath("out.pdf").toStdString();
  const PdfMergeResult result = assembly.write(dir.filePath("cv.pdf").toStdString(), out, {});
  usePdfEngine(engine);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("modulul PDF"), std::string::npos) << result.error;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

}  // namespace
}  // namespace cv
