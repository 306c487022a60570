#pragma once
// The main part, word/document.xml: a writer of WordprocessingML body content (paragraphs, runs,
// inline pictures, tables) that keeps what Word insists on and other readers forgive:
//   - the children of every property block (rPr, pPr, tcPr, tblPr, sectPr, numPr) in the
//     schema's order;
//   - a drawing id (wp:docPr/@id) unique in the whole document;
//   - every table cell ending with a paragraph (one is added when a cell would end otherwise),
//     and a body that ends with a paragraph before its section properties;
//   - tblGrid written for every table and tcW for every cell.
// Units: twips for spacing, indents, widths and margins; half-points for run sizes; eighths of
// a point for border sizes, points for border space; pixels (96 per inch) for pictures.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/docx/xml_writer.h"

namespace cv::docx {

struct Border {
  std::string_view val = "single";
  int size = 4;   // eighths of a point
  int space = 0;  // points
  std::string_view color = "B9C4D4";
};
inline constexpr Border kNoBorder{"none", 0, 0, "FFFFFF"};

struct RunProps {
  bool bold = false;
  bool italic = false;
  std::string_view color{};  // six hex digits; empty: inherited
  int size = 0;            // half-points; 0: inherited
};

struct ParaProps {
  std::string_view style{};  // paragraph style id; empty: Normal
  bool keepNext = false;     // on the same page as the next paragraph
  bool keepLines = false;    // never split across pages
  bool pageBreakBefore = false;
  int numId = 0;  // list instance; 0: not in a list
  int ilvl = 0;
  std::optional<Border> bottomBorder{};
  int spacingBefore = -1;  // twips; -1: inherited
  int spacingAfter = -1;
  std::string_view jc{};  // "left", "center", "right"; empty: inherited
  int markSize = 0;     // size of the paragraph mark in half-points; 0: inherited
};

struct CellMargins {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct CellProps {
  int widthPct = 0;  // percent of the table's width
  int gridSpan = 1;  // grid columns the cell covers
  Border top = kNoBorder, left = kNoBorder, bottom = kNoBorder, right = kNoBorder;
  CellMargins margins{};
};

struct TableProps {
  int widthPct = 100;
  Border top = kNoBorder, left = kNoBorder, bottom = kNoBorder, right = kNoBorder;
  Border insideH = kNoBorder, insideV = kNoBorder;
  std::vector<int> grid{};  // column widths in twips
};

struct PageSetup {
  int width = 11906, height = 16838;  // A4 portrait
  int top = 1440, right = 1440, bottom = 1440, left = 1440;
  int header = 708, footer = 708, gutter = 0;
};

// Percent as WordprocessingML writes it: fiftieths of a percent (100 % = 5000), the form every
// version of Word and every other reader understands.
constexpr int pct50(int percent) { return percent * 50; }
// Pixels at 96 per inch to English Metric Units.
constexpr long long pxToEmu(int px) { return 9525LL * px; }

class DocumentWriter {
 public:
  explicit DocumentWriter(size_t reserve = 64 * 1024);

  void beginParagraph(const ParaProps& p = {});
  // A run of text; line feeds stay in the text as they are. An empty text writes a run with
  // its properties and no text element.
  void run(std::string_view text, const RunProps& r = {});
  // A run of text whose line feeds (and CR LF pairs) are line breaks.
  void runWithBreaks(std::string_view text, const RunProps& r = {});
  // An inline picture of the relationship `relId`, `widthPx` × `heightPx` pixels.
  void picture(std::string_view relId, int widthPx, int heightPx, std::string_view description);
  void endParagraph();
  // A paragraph of one run.
  void paragraph(std::string_view text, const ParaProps& p, const RunProps& r);
  // A run of text that is a link to the relationship `relId` (DocxPackage::addHyperlink).
  void hyperlink(std::string_view relId, std::string_view text, const RunProps& r = {});

  void beginTable(const TableProps& t);
  // A table row; with `cantSplit` it is never broken across pages.
  void beginRow(bool cantSplit = false);
  void beginCell(const CellProps& c);
  void endCell();
  void endRow();
  void endTable();

  // Closes the body with one section of `page`, whose pages show the footer of the relationship
  // `footerRel` when one is given, and answers the part.
  std::string finish(const PageSetup& page, std::string_view footerRel = {});

  int drawingCount() const { return nextDrawingId_ - 1; }

 private:
  enum class Last { Nothing, Paragraph, Table };
  void runProps(const RunProps& r);
  void border(std::string_view side, const Border& b);
  XmlWriter x_;
  int nextDrawingId_ = 1;
  std::vector<Last> last_;  // what the body and each open cell end with so far
};

}  // namespace cv::docx
