// "Pagina X din Y" on pages of every shape: the stamp's text, read back from the content it adds,
// is centred at the foot of the page as a reader shows it (crop box and rotation taken into
// account), at least 10 mm from its edges; an annex's page carries its label and the teacher's
// name too, and an appended page's own content is scaled into the part above the stamp's band;
// the page's own content is wrapped so that nothing it leaves set moves the stamp, and a content
// array shared by two pages gets each page's own stamp; the sheet's font is embedded as a subset
// that maps its glyphs back to the text.
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "pdf_engine/page_stamps.h"

namespace cv {
namespace {

struct Point {
  double x, y;
};

// The last content stream of a page: the stamp.
std::string stampOf(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  EXPECT_TRUE(contents.isArray());
  std::shared_ptr<Buffer> data = contents.getArrayItem(contents.getArrayNItems() - 1).getRawStreamData();
  return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// Where the stamp's text starts and the direction it runs, in the page's own space.
struct Placed {
  Point origin, run;  // run: where the origin moves for one unit of text
  double size = 0;
};
Placed placed(const std::string& stamp) {
  std::smatch m;
  const std::regex cm(R"(([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) cm)");
  const std::regex td(R"(/\S+ ([\d.]+) Tf [\d.]+ g\s+([-\d.]+) ([-\d.]+) Td)");
  Placed p;
  if (!std::regex_search(stamp, m, cm)) {
    ADD_FAILURE() << stamp;
    return p;
  }
  double a[6];
  for (int i = 0; i < 6; ++i) a[i] = std::stod(m[i + 1]);
  if (!std::regex_search(stamp, m, td)) {
    ADD_FAILURE() << stamp;
    return p;
  }
  p.size = std::stod(m[1]);
  const double x = std::stod(m[2]), y = std::stod(m[3]);
  p.origin = {a[0] * x + a[2] * y + a[4], a[1] * x + a[3] * y + a[5]};
  p.run = {a[0], a[1]};
  return p;
}

struct Shape {
  const char* what;
  const char* mediaBox;
  const char* cropBox;  // or empty
  int rotate;
  // The page as shown: its width and height, and where its bottom left corner is in the page's
  // own space, with the direction of its bottom edge (left to right).
  double shownWidth, shownHeight;
  Point corner, right;
};

TEST(PageStamps, CentredAtTheFootOfThePageAsShown) {
  const Shape shapes[] = {
      {"A4", "[0 0 595 842]", "", 0, 595, 842, {0, 0}, {1, 0}},
      {"Letter", "[0 0 612 792]", "", 0, 612, 792, {0, 0}, {1, 0}},
      {"A5 landscape", "[0 0 595 420]", "", 0, 595, 420, {0, 0}, {1, 0}},
      {"cropped", "[0 0 600 800]", "[50 100 550 700]", 0, 500, 600, {50, 100}, {1, 0}},
      {"turned 90", "[0 0 595 842]", "", 90, 842, 595, {595, 0}, {0, 1}},
      {"turned 180", "[0 0 595 842]", "", 180, 595, 842, {595, 842}, {-1, 0}},
      {"turned 270", "[0 0 595 842]", "", 270, 842, 595, {0, 842}, {0, -1}},
      {"turned -90", "[0 0 595 842]", "", -90, 842, 595, {0, 842}, {0, -1}},
      {"upside-down box", "[595 842 0 0]", "", 0, 595, 842, {0, 0}, {1, 0}},
      {"tiny", "[0 0 90 60]", "", 0, 90, 60, {0, 0}, {1, 0}},
  };
  QPDF pdf;
  pdf.emptyPDF();
  std::vector<QPDFObjectHandle> pages;
  for (const Shape& s : shapes) {
    std::string dict = std::string("<< /Type /Page /MediaBox ") + s.mediaBox;
    if (*s.cropBox) dict += std::string(" /CropBox ") + s.cropBox;
    dict += " /Rotate " + std::to_string(s.rotate) + " /Resources << >> >>";
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(dict));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "1 0 0 1 100 100 cm 0 0 1 rg 0 0 50 50 re f"));
    pages.push_back(page);
  }
  stampPages(pdf, pages, {}, {.numberPages = true}, {});
  for (size_t i = 0; i < pages.size(); ++i) {
    const Shape& s = shapes[i];
    SCOPED_TRACE(s.what);
    const std::string text = pageStampText(int(i) + 1, int(pages.size()));
    const std::string stamp = stampOf(pages[i]);
    EXPECT_NE(stamp.find("(" + text + ") Tj"), std::string::npos) << stamp;
    const Placed p = placed(stamp);
    // The text runs along the bottom edge as shown…
    EXPECT_NEAR(p.run.x, s.right.x, 1e-9);
    EXPECT_NEAR(p.run.y, s.right.y, 1e-9);
    // …its start, in the page as shown: its lowest point 10 mm above the bottom edge (an eighth
    // of a small page), within the sheet's bottom margin, far enough from the left that a text of
    // its width is centred, and inside the page.
    const double dx = p.origin.x - s.corner.x, dy = p.origin.y - s.corner.y;
    const double along = dx * s.right.x + dy * s.right.y;
    const double up = -dx * s.right.y + dy * s.right.x;
    EXPECT_GE(up - 0.22 * p.size, std::min(10 * 72 / 25.4, s.shownHeight / 8) - 1e-3);
    EXPECT_LE(up + p.size, 15 * 72 / 25.4);
    const double width = p.size * 0.556 * double(text.size());  // near enough for Helvetica
    EXPECT_NEAR(along + width / 2, s.shownWidth / 2, p.size);
    EXPECT_GE(along, 0);
    EXPECT_LE(along + width, s.shownWidth + 1e-6);
  }
}

TEST(PageStamps, WrapThePagesOwnContentAndStampEachPageOnce) {
  QPDF pdf;
  pdf.emptyPDF();
  // Two pages sharing one content array and one resource dictionary that names a font F1.
  QPDFObjectHandle shared = pdf.makeIndirectObject(QPDFObjectHandle::newArray(
      std::vector<QPDFObjectHandle>{QPDFObjectHandle::newStream(&pdf, "2 0 0 2 0 0 cm")}));
  QPDFObjectHandle resources = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Font << /F1 << /Type /Font >> >> >>"));
  std::vector<QPDFObjectHandle> pages;
  for (int i = 0; i < 2; ++i) {
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
    page.replaceKey("/Contents", shared);
    page.replaceKey("/Resources", resources);
    pages.push_back(page);
  }
  stampPages(pdf, pages, {}, {.numberPages = true}, {});
  for (size_t i = 0; i < 2; ++i) {
    QPDFObjectHandle contents = pages[i].getKey("/Contents");
    ASSERT_EQ(contents.getArrayNItems(), 3);
    std::shared_ptr<Buffer> first = contents.getArrayItem(0).getRawStreamData();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->getBuffer()), first->getSize()), "q\n");
    const std::string stamp = stampOf(pages[i]);
    EXPECT_TRUE(stamp.starts_with("Q\n")) << stamp;  // the page's state let go before the stamp
    EXPECT_NE(stamp.find("(Pagina " + std::to_string(i + 1) + " din 2) Tj"), std::string::npos);
  }
  // The page's font keeps its name; the stamp's font is added beside it.
  QPDFObjectHandle fonts = resources.getKey("/Font");
  EXPECT_TRUE(fonts.hasKey("/F1"));
  ASSERT_TRUE(fonts.hasKey("/VZPagina"));
  EXPECT_EQ(fonts.getKey("/VZPagina").getKey("/BaseFont").getName(), "/Helvetica");
  EXPECT_EQ(shared.getArrayNItems(), 1);  // the shared array itself is left as it was
}

// The tables of a TrueType file, as Qt's font database hands them to the core.
PdfStampFont fontFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto be = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(file[at + size_t(i)]);
    return v;
  };
  PdfStampFont font{"LiberationSans", {}};
  for (uint32_t i = 0, n = file.size() > 12 ? be(4, 2) : 0; i < n; ++i) {
    const size_t entry = 12 + 16 * i;
    font.tables[file.substr(entry, 4)] = file.substr(be(entry + 8, 4), be(entry + 12, 4));
  }
  return font;
}

struct Point2 {
  double x, y;
};
// Where the matrix of a `cm` operand takes a point.
Point2 apply(const std::string& cm, Point2 p) {
  std::istringstream in(cm);
  double a, b, c, d, e, f;
  in >> a >> b >> c >> d >> e >> f;
  return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
}

TEST(PageStamps, AnAnnexPageIsLabelledAndItsOwnContentKeptAboveTheBand) {
  const char* ttf = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
  if (!std::ifstream(ttf)) GTEST_SKIP() << "no " << ttf;
  QPDF pdf;
  pdf.emptyPDF();
  std::vector<QPDFObjectHandle> pages;
  for (int rotate : {0, 0, 90}) {
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 595 842] /Rotate " + std::to_string(rotate) + " /Resources << >> >>"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 595 842 re f"));
    pages.push_back(page);
  }
  const std::vector<PageStamp> stamps = {{}, {annexStampText("Anexa 1 – Adeverință", 1, 2), true},
                                         {annexStampText("Anexa 1 – Adeverință", 2, 2), true}};
  stampPages(pdf, pages, stamps, {true, "Ana Popescu-Țurcanu", fontFile(ttf)}, {});

  // The CV's page: its content as it was, not scaled.
  std::shared_ptr<Buffer> first = pages[0].getKey("/Contents").getArrayItem(0).getRawStreamData();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->getBuffer()), first->getSize()), "q\n");
  // An appended page's content is scaled into the page above a 15 mm band, centred, whole.
  const double band = 15 * 72 / 25.4;
  for (size_t i : {1, 2}) {
    SCOPED_TRACE(i);
    std::shared_ptr<Buffer> own = pages[i].getKey("/Contents").getArrayItem(0).getRawStreamData();
    const std::string cm = std::string(reinterpret_cast<const char*>(own->getBuffer()), own->getSize()).substr(2);
    // In the page as shown, the page's bottom left and top right corners.
    const Point2 low = apply(cm, i == 1 ? Point2{0, 0} : Point2{595, 0}), high = apply(cm, i == 1 ? Point2{595, 842} : Point2{0, 842});
    const Point2 shownLow = i == 1 ? low : Point2{low.y, 595 - low.x}, shownHigh = i == 1 ? high : Point2{high.y, 595 - high.x};
    const double width = i == 1 ? 595 : 842, height = i == 1 ? 842 : 595;
    const double s2 = (height - std::min(band, height / 4)) / height;
    EXPECT_NEAR(shownLow.y, std::min(band, height / 4), 0.05);
    EXPECT_NEAR(shownHigh.y, height, 0.05);
    EXPECT_NEAR(shownLow.x, width * (1 - s2) / 2, 0.05);
    EXPECT_NEAR(shownHigh.x - shownLow.x, width * s2, 0.05);
  }
  // The stamp's text, in glyph numbers of the embedded subset, which the ToUnicode map reads back.
  QPDFObjectHandle font = pages[1].getKey("/Resources").getKey("/Font").getKey("/VZPagina");
  ASSERT_TRUE(font.isDictionary());
  EXPECT_EQ(font.getKey("/Subtype").getName(), "/Type0");
  QPDFObjectHandle cid = font.getKey("/DescendantFonts").getArrayItem(0);
  EXPECT_TRUE(cid.getKey("/FontDescriptor").getKey("/FontFile2").isStream());
  std::shared_ptr<Buffer> map = font.getKey("/ToUnicode").getStreamData();
  const std::string cmap(reinterpret_cast<const char*>(map->getBuffer()), map->getSize());
  EXPECT_NE(cmap.find("<021B>"), std::string::npos) << cmap;  // ț, comma below
  const std::string stamp = stampOf(pages[1]);
  EXPECT_EQ(std::count(stamp.begin(), stamp.end(), '<'), 3) << stamp;  // name, label, page number
  // The subset holds a glyph for each letter, in a file a reader takes (qpdf reads it back).
  std::shared_ptr<Buffer> file = cid.getKey("/FontDescriptor").getKey("/FontFile2").getStreamData();
  EXPECT_GT(file->getSize(), 1000u);
  EXPECT_LT(file->getSize(), 120000u);
}

TEST(PageStamps, AStopRequestEndsTheStamping) {
  QPDF pdf;
  pdf.emptyPDF();
  std::vector<QPDFObjectHandle> pages{
      pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"))};
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(stampPages(pdf, pages, {}, {.numberPages = true}, stop.get_token()), std::runtime_error);
}

}  // namespace
}  // namespace cv
