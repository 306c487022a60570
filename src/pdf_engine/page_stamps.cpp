#include "pdf_engine/page_stamps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace cv {

namespace {

constexpr double kFontSize = 8;     // points
constexpr double kBaseline = 14;    // points above the bottom edge of the page as shown
constexpr double kSideRoom = 12;    // points kept free left and right of the text
constexpr double kStripPadding = 3;  // points of white around the text on an appended page
constexpr const char* kFontName = "/VZPagina";

// Helvetica's advance widths (thousandths of the size) of the characters a stamp uses.
int glyphWidth(char ch) {
  switch (ch) {
    case ' ': return 278;
    case 'P': return 667;
    case 'i': return 222;
    default: return 556;  // a, d, g, n and the digits
  }
}

double textWidth(const std::string& text, double size) {
  int units = 0;
  for (char ch : text) units += glyphWidth(ch);
  return units * size / 1000;
}

// A number as content streams write it, whatever the process's locale.
std::string num(double value) {
  std::array<char, 32> buf{};
  const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::round(value * 100) / 100,
                                 std::chars_format::fixed, 2).ptr;
  return std::string(buf.data(), end);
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

// The content that draws the stamp, in coordinates of the page as shown: origin at its bottom
// left corner, x to the right, y up.
std::string stampContent(QPDFObjectHandle page, const std::string& text, const std::string& font, bool strip) {
  const Box b = shownBox(page);
  const int turn = rotation(page);
  const bool sideways = turn == 90 || turn == 270;
  const double width = sideways ? b.ury - b.lly : b.urx - b.llx;
  const double height = sideways ? b.urx - b.llx : b.ury - b.lly;
  // The matrix from the page as shown to the page's own space.
  std::string matrix;
  switch (turn) {
    case 90: matrix = "0 1 -1 0 " + num(b.urx) + " " + num(b.lly); break;
    case 180: matrix = "-1 0 0 -1 " + num(b.urx) + " " + num(b.ury); break;
    case 270: matrix = "0 -1 1 0 " + num(b.llx) + " " + num(b.ury); break;
    default: matrix = "1 0 0 1 " + num(b.llx) + " " + num(b.lly); break;
  }
  // Small pages get a smaller stamp, so that it stays inside the page.
  double size = kFontSize;
  const double room = width - 2 * kSideRoom;
  if (textWidth(text, size) > room) size = std::max(3.0, kFontSize * room / textWidth(text, kFontSize));
  const double baseline = std::min(kBaseline, height / 4);
  const double textW = textWidth(text, size);
  const double x = (width - textW) / 2;
  std::string out = "Q\nq\n" + matrix + " cm\n";
  if (strip) {
    out += "1 g " + num(x - kStripPadding) + " " + num(baseline - size * 0.25 - kStripPadding) + " " +
           num(textW + 2 * kStripPadding) + " " + num(size * 1.2 + 2 * kStripPadding) + " re f\n";
  }
  out += "BT " + font + " " + num(size) + " Tf 0.2 g " + num(x) + " " + num(baseline) + " Td (" + text + ") Tj ET\nQ\n";
  return out;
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

void stampPageNumbers(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, size_t ownPages,
                      const std::stop_token& stop) {
  QPDFObjectHandle font = pdf.makeIndirectObject(
      QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
  // One stream shared by every page saves the graphics state before the page's own content.
  const QPDFObjectHandle save = QPDFObjectHandle::newStream(&pdf, "q\n");
  const int total = int(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    if (stop.stop_requested()) throw std::runtime_error("exportul a fost oprit");
    QPDFObjectHandle page = pages[i];
    const std::string name = fontResource(page, font);
    std::vector<QPDFObjectHandle> contents{save};
    QPDFObjectHandle own = page.getKey("/Contents");
    if (own.isArray()) {
      for (QPDFObjectHandle& part : own.getArrayAsVector()) contents.push_back(part);
    } else if (own.isStream()) {
      contents.push_back(own);
    }
    contents.push_back(QPDFObjectHandle::newStream(
        &pdf, stampContent(page, pageStampText(int(i) + 1, total), name, i >= ownPages)));
    // A new array for each page: an array shared by several pages would get every stamp.
    page.replaceKey("/Contents", QPDFObjectHandle::newArray(contents));
  }
}

}  // namespace cv
