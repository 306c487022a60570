#include "pdf_engine/page_stamps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "pdf_engine/stamp_font.h"

namespace cv {

namespace {

constexpr double kMm = 72 / 25.4;
constexpr double kFontSize = 8;          // points
constexpr double kMinFontSize = 4;
constexpr double kEdge = 10 * kMm;       // the least distance of the text from every edge
constexpr double kDescent = 0.22;        // of the size: the text's lowest point under its baseline
constexpr double kBand = 15 * kMm;       // the foot of an appended page kept free for the stamp
constexpr double kGap = 12;              // points between the stamp's parts
constexpr const char* kFontName = "/VZPagina";

// A number as content streams write it, whatever the process's locale.
std::string num(double value) {
  std::array<char, 32> buf{};
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::round(value * 10000) / 10000,
                                 std::chars_format::fixed, 4).ptr;
  std::string out(buf.data(), end);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

struct Box {
  double llx = 0, lly = 0, urx = 612, ury = 792;
};

bool readBox(QPDFObjectHandle array, Box& box) {
  if (!array.isArray() || array.getArrayNItems() != 4) return false;
  double v[4];
  for (int i = 0; i < 4; ++i) {
    QPDFObjectHandle item = array.getArrayItem(i);
    if (!item.isNumber()) return false;
    v[i] = item.getNumericValue();
  }
  box = {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
  return box.urx > box.llx && box.ury > box.lly;
}

// The part of the page that is shown: its crop box, else its media box.
Box shownBox(QPDFObjectHandle page) {
  Box box;
  if (!readBox(page.getKey("/CropBox"), box)) readBox(page.getKey("/MediaBox"), box);
  return box;
}

// The page's rotation, clockwise, as 0, 90, 180 or 270; anything else is not a rotation.
int rotation(QPDFObjectHandle page) {
  QPDFObjectHandle r = page.getKey("/Rotate");
  if (!r.isInteger()) return 0;
  const long long degrees = ((r.getIntValue() % 360) + 360) % 360;
  return degrees % 90 == 0 ? int(degrees) : 0;
}

// An affine matrix as `cm` takes it: a point (x, y) goes to (a x + c y + e, b x + d y + f).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // This one, then `then`.
  Matrix followedBy(const Matrix& m) const {
    return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
            e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
  }
  Matrix inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }
  std::string operand() const {
    return num(a) + " " + num(b) + " " + num(c) + " " + num(d) + " " + num(e) + " " + num(f) + " cm\n";
  }
};

// The page as it is shown: its size and the matrix from it to the page's own space (origin at
// the bottom left corner of the page as shown, x to the right, y up).
struct Shown {
  double width = 0, height = 0;
  Matrix toPage;
};
Shown shown(QPDFObjectHandle page) {
  const Box b = shownBox(page);
  const int turn = rotation(page);
  const bool sideways = turn == 90 || turn == 270;
  Shown s;
  s.width = sideways ? b.ury - b.lly : b.urx - b.llx;
  s.height = sideways ? b.urx - b.llx : b.ury - b.lly;
  switch (turn) {
    case 90: s.toPage = {0, 1, -1, 0, b.urx, b.lly}; break;
    case 180: s.toPage = {-1, 0, 0, -1, b.urx, b.ury}; break;
    case 270: s.toPage = {0, -1, 1, 0, b.llx, b.ury}; break;
    default: s.toPage = {1, 0, 0, 1, b.llx, b.lly}; break;
  }
  return s;
}

// The height at the foot of the page that the stamp takes: less on small pages.
double bandOf(const Shown& s) { return std::min(kBand, s.height / 4); }

// The page's own content, in the page's own space, scaled down about the page's top centre so
// that it leaves the band at its foot free.
Matrix scaledAboveBand(const Shown& s) {
  const double band = bandOf(s);
  const double scale = (s.height - band) / s.height;
  const Matrix inShown{scale, 0, 0, scale, s.width * (1 - scale) / 2, band};
  return s.toPage.inverse().followedBy(inShown).followedBy(s.toPage);
}

struct Part {
  std::string text;
  double width = 0;
  double x = 0;
};

// The stamp's content, in the page as shown: the name at the left, the annex's label in the middle
// and the page number at the right of an annex page; the page number alone, centred, elsewhere.
std::string stampContent(StampFont& font, const Shown& s, std::vector<Part> parts, const std::string& fontName) {
  std::erase_if(parts, [](const Part& p) { return p.text.empty(); });
  if (parts.empty()) return {};
  const double edge = std::min(kEdge, s.width / 8);
  const double room = s.width - 2 * edge;
  double size = kFontSize;
  const auto total = [&](double sz) {
    double w = kGap * double(parts.size() - 1);
    for (const Part& p : parts) w += font.width(p.text, sz);
    return w;
  };
  if (total(size) > room) size = std::max(kMinFontSize, size * (room - kGap * double(parts.size() - 1)) / (total(size) - kGap * double(parts.size() - 1)));
  for (Part& p : parts) p.width = font.width(p.text, size);
  if (parts.size() == 1) {
    parts[0].x = (s.width - parts[0].width) / 2;
  } else {
    // The first at the left edge, the last at the right one, a middle one centred unless it
    // would touch them.
    parts.front().x = edge;
    parts.back().x = s.width - edge - parts.back().width;
    if (parts.size() == 3) {
      Part& mid = parts[1];
      mid.x = (s.width - mid.width) / 2;
      mid.x = std::max(mid.x, parts.front().x + parts.front().width + kGap);
      mid.x = std::min(mid.x, parts.back().x - kGap - mid.width);
    }
  }
  const double baseline = std::min(kEdge, s.height / 8) + size * kDescent;
  std::string out = "Q\nq\n" + s.toPage.operand() + "BT " + fontName + " " + num(size) + " Tf 0.2 g\n";
  double at = 0;
  for (const Part& p : parts) {
    out += num(p.x - at) + " " + num(at == 0 ? baseline : 0) + " Td " + font.show(p.text) + " Tj\n";
    at = p.x;
  }
  return out + "ET\nQ\n";
}

// The name under which the page's resources know the stamp's font, added when missing.
std::string fontResource(QPDFObjectHandle page, QPDFObjectHandle font) {
  QPDFObjectHandle resources = page.getKey("/Resources");
  if (!resources.isDictionary()) {
    resources = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Resources", resources);
  }
  QPDFObjectHandle fonts = resources.getKey("/Font");
  if (!fonts.isDictionary()) {
    fonts = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
  }
  std::string name = kFontName;
  while (fonts.hasKey(name) && fonts.getKey(name).getObjGen() != font.getObjGen()) name += "x";
  if (!fonts.hasKey(name)) fonts.replaceKey(name, font);
  return name;
}

}  // namespace

std::string pageStampText(int page, int total) {
  return "Pagina " + std::to_string(page) + " din " + std::to_string(total);
}

std::string annexStampText(const std::string& annex, int page, int pages) {
  return annex + " · p. " + std::to_string(page) + "/" + std::to_string(pages);
}

void stampPages(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, const std::vector<PageStamp>& stamps,
                const StampOptions& options, const std::stop_token& stop) {
  StampFont font(options.font);
  // The font is made once its glyphs are known: the contents first, with a placeholder.
  QPDFObjectHandle fontRef = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
  // One stream shared by every page that is not scaled saves the graphics state before its own content.
  const QPDFObjectHandle save = QPDFObjectHandle::newStream(&pdf, "q\n");
  const int total = int(pages.size());
  static const PageStamp cvPage;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (stop.stop_requested()) throw std::runtime_error("exportul a fost oprit");
    const PageStamp& stamp = i < stamps.size() ? stamps[i] : cvPage;
    std::vector<Part> parts;
    const std::string number = options.numberPages ? pageStampText(int(i) + 1, total) : std::string();
    if (stamp.annex.empty()) {
      parts.push_back({number});
    } else {
      parts = {{options.name}, {stamp.annex}, {number}};
    }
    if (std::all_of(parts.begin(), parts.end(), [](const Part& p) { return p.text.empty(); })) continue;
    QPDFObjectHandle page = pages[i];
    const Shown s = shown(page);
    const std::string content = stampContent(font, s, parts, fontResource(page, fontRef));
    std::vector<QPDFObjectHandle> contents{
        stamp.appended ? QPDFObjectHandle::newStream(&pdf, "q\n" + scaledAboveBand(s).operand()) : save};
    QPDFObjectHandle own = page.getKey("/Contents");
    if (own.isArray()) {
      for (QPDFObjectHandle& part : own.getArrayAsVector()) contents.push_back(part);
    } else if (own.isStream()) {
      contents.push_back(own);
    }
    contents.push_back(QPDFObjectHandle::newStream(&pdf, content));
    // A new array for each page: an array shared by several pages would get every stamp.
    page.replaceKey("/Contents", QPDFObjectHandle::newArray(contents));
  }
  pdf.replaceObject(fontRef.getObjGen(), font.embed(pdf));
}

}  // namespace cv
