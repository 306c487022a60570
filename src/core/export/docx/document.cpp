/*
 * Writes the main document part as a stream: every call appends elements to one XmlWriter, so the
 * order of calls is the order in the document. The constructor opens the document and body,
 * callers nest begin and end calls for paragraphs, tables, rows and cells, and finish adds the
 * section properties and closes what the constructor opened. Alongside the XML, the stack last_
 * holds one entry for the body and one for each open cell, telling what that container ends with
 * so far. endCell and finish read it to decide whether a closing paragraph must be added.
 */
#include "export/docx/document.h"

#include <stdexcept>

#include "export/docx/ooxml_names.h"

namespace cv::docx {

namespace {

std::string num(long long v) { return std::to_string(v); }

}  // namespace

DocumentWriter::DocumentWriter(size_t reserve) : x_(reserve) {
  x_.start("w:document")
      .attr("xmlns:w", kNsW)
      .attr("xmlns:r", kNsR)
      .attr("xmlns:wp", kNsWp)
      .attr("xmlns:a", kNsA)
      .attr("xmlns:pic", kNsPic);
  x_.start("w:body");
  // The body's own entry; it stays at the bottom of the stack for the writer's whole life, so a
  // size of 1 means that no cell is open.
  last_.push_back(Last::Nothing);
}

// `side` is the full element name with its prefix, which lets paragraph, table and cell borders
// share this helper.
void DocumentWriter::border(std::string_view side, const Border& b) {
  x_.leaf(side, {{"w:val", b.val}, {"w:sz", num(b.size)}, {"w:space", num(b.space)}, {"w:color", b.color}});
}

// rPr children in schema order: rFonts, b, bCs, i, iCs, …, color, …, sz, szCs, …
void DocumentWriter::runProps(const RunProps& r) {
  // Properties left at their defaults write nothing, so the text inherits them from its style. For
  // the same reason a false `bold` does not switch off bold that a style sets.
  if (!r.bold && !r.italic && r.color.empty() && r.size == 0) return;
  x_.start("w:rPr");
  if (r.bold) {
    // Word keeps separate settings for complex scripts such as Arabic or Hebrew; the Cs twin gives
    // that text the same look.
    x_.leaf("w:b");
    x_.leaf("w:bCs");
  }
  if (r.italic) {
    x_.leaf("w:i");
    x_.leaf("w:iCs");
  }
  if (!r.color.empty()) x_.leaf("w:color", {{"w:val", r.color}});
  if (r.size > 0) {
    x_.leaf("w:sz", {{"w:val", num(r.size)}});
    x_.leaf("w:szCs", {{"w:val", num(r.size)}});
  }
  x_.end();
}

// pPr children in schema order: pStyle, keepNext, keepLines, pageBreakBefore, …, numPr, …,
// pBdr, …, spacing, ind, contextualSpacing, …, jc, …, rPr.
void DocumentWriter::beginParagraph(const ParaProps& p) {
  x_.start("w:p");
  // The spacings are tested with >= 0 because 0 is a real value that overrides the style, while -1
  // means inherited. `ilvl` is absent here since a level means nothing without a list.
  const bool any = !p.style.empty() || p.keepNext || p.keepLines || p.pageBreakBefore || p.numId > 0 || p.bottomBorder ||
                   p.spacingBefore >= 0 || p.spacingAfter >= 0 || !p.jc.empty() || p.markSize > 0;
  if (!any) return;
  x_.start("w:pPr");
  if (!p.style.empty()) x_.leaf("w:pStyle", {{"w:val", p.style}});
  if (p.keepNext) x_.leaf("w:keepNext");
  if (p.keepLines) x_.leaf("w:keepLines");
  if (p.pageBreakBefore) x_.leaf("w:pageBreakBefore");
  if (p.numId > 0) {
    x_.start("w:numPr");
    x_.leaf("w:ilvl", {{"w:val", num(p.ilvl)}});
    x_.leaf("w:numId", {{"w:val", num(p.numId)}});
    x_.end();
  }
  if (p.bottomBorder) {
    x_.start("w:pBdr");
    border("w:bottom", *p.bottomBorder);
    x_.end();
  }
  if (p.spacingBefore >= 0 || p.spacingAfter >= 0) {
    x_.start("w:spacing");
    if (p.spacingBefore >= 0) x_.attr("w:before", p.spacingBefore);
    if (p.spacingAfter >= 0) x_.attr("w:after", p.spacingAfter);
    x_.end();
  }
  if (!p.jc.empty()) x_.leaf("w:jc", {{"w:val", p.jc}});
  // Inside pPr these run properties format the paragraph mark, not the text; the mark's size sets
  // the height of an empty paragraph.
  if (p.markSize > 0) runProps(RunProps{.size = p.markSize});
  x_.end();
}

void DocumentWriter::run(std::string_view text, const RunProps& r) {
  x_.start("w:r");
  runProps(r);
  // Without xml:space="preserve" Word drops spaces at the ends of the text, and words in
  // neighbouring runs would join.
  if (!text.empty()) x_.start("w:t").attr("xml:space", "preserve").text(text).end();
  x_.end();
}

void DocumentWriter::runWithBreaks(std::string_view text, const RunProps& r) {
  x_.start("w:r");
  runProps(r);
  // The <= gives a last pass after a trailing line feed, so "a\n" ends with a break. "a\r\nb"
  // gives "a", a break, then "b"; an empty text makes one pass and writes neither text nor break.
  for (size_t from = 0; from <= text.size();) {
    size_t lf = text.find('\n', from);
    if (lf == std::string_view::npos) lf = text.size();
    std::string_view line = text.substr(from, lf - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The break goes before each line but the first, so empty lines still count: "a\n\nb" has two
    // breaks between its texts.
    if (from > 0) x_.leaf("w:br");
    if (!line.empty()) x_.start("w:t").attr("xml:space", "preserve").text(line).end();
    from = lf + 1;
  }
  x_.end();
}

void DocumentWriter::picture(std::string_view relId, int widthPx, int heightPx, std::string_view description) {
  // Taken once per picture and shared by docPr and cNvPr below; drawingCount relies on this being
  // the one place that advances it.
  const int id = nextDrawingId_++;
  // 96 pixels become 914400 EMU, one inch. The same pair fills wp:extent and a:ext, so the space
  // reserved in the line matches the size of the drawn shape.
  const std::string cx = num(pxToEmu(widthPx)), cy = num(pxToEmu(heightPx));
  const std::string idText = num(id), name = "Picture " + idText;
  x_.start("w:r");
  x_.start("w:drawing");
  x_.start("wp:inline").attr("distT", 0).attr("distB", 0).attr("distL", 0).attr("distR", 0);
  x_.leaf("wp:extent", {{"cx", cx}, {"cy", cy}});
  x_.leaf("wp:effectExtent", {{"l", "0"}, {"t", "0"}, {"r", "0"}, {"b", "0"}});
  x_.leaf("wp:docPr", {{"id", idText}, {"name", name}, {"descr", description}});
  x_.start("wp:cNvGraphicFramePr");
  x_.leaf("a:graphicFrameLocks", {{"noChangeAspect", "1"}});
  x_.end();
  x_.start("a:graphic");
  x_.start("a:graphicData").attr("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
  x_.start("pic:pic");
  x_.start("pic:nvPicPr");
  x_.leaf("pic:cNvPr", {{"id", idText}, {"name", name}});
  x_.start("pic:cNvPicPr");
  x_.leaf("a:picLocks", {{"noChangeAspect", "1"}});
  x_.end();
  x_.end();  // nvPicPr
  x_.start("pic:blipFill");
  x_.leaf("a:blip", {{"r:embed", relId}});
  x_.start("a:stretch");
  x_.leaf("a:fillRect");
  x_.end();
  x_.end();  // blipFill
  x_.start("pic:spPr");
  x_.start("a:xfrm");
  x_.leaf("a:off", {{"x", "0"}, {"y", "0"}});
  x_.leaf("a:ext", {{"cx", cx}, {"cy", cy}});
  x_.end();
  x_.start("a:prstGeom").attr("prst", "rect");
  x_.leaf("a:avLst");
  x_.end();
  x_.end();  // spPr
  x_.end();  // pic
  x_.end();  // graphicData
  x_.end();  // graphic
  x_.end();  // inline
  x_.end();  // drawing
  x_.end();  // r
}

void DocumentWriter::endParagraph() {
  x_.end();
  // Recorded for the innermost open container, the cell if there is one, otherwise the body.
  last_.back() = Last::Paragraph;
}

void DocumentWriter::paragraph(std::string_view text, const ParaProps& p, const RunProps& r) {
  beginParagraph(p);
  run(text, r);
  endParagraph();
}

// tblPr children in schema order: tblStyle, …, tblW, jc, tblCellSpacing, tblInd, tblBorders,
// shd, tblLayout, tblCellMar, tblLook.
void DocumentWriter::beginTable(const TableProps& t) {
  x_.start("w:tbl");
  x_.start("w:tblPr");
  // A width of 100 percent is written as 5000.
  x_.leaf("w:tblW", {{"w:w", num(pct50(t.widthPct))}, {"w:type", "pct"}});
  x_.start("w:tblBorders");
  border("w:top", t.top);
  border("w:left", t.left);
  border("w:bottom", t.bottom);
  border("w:right", t.right);
  border("w:insideH", t.insideH);
  border("w:insideV", t.insideV);
  x_.end();
  x_.leaf("w:tblLook", {{"w:val", "0000"}, {"w:firstRow", "0"}, {"w:lastRow", "0"}, {"w:firstColumn", "0"},
                        {"w:lastColumn", "0"}, {"w:noHBand", "1"}, {"w:noVBand", "1"}});
  x_.end();
  x_.start("w:tblGrid");
  for (int w : t.grid) x_.leaf("w:gridCol", {{"w:w", num(w)}});
  x_.end();
}

void DocumentWriter::beginRow(bool cantSplit) {
  x_.start("w:tr");
  if (!cantSplit) return;
  x_.start("w:trPr");
  x_.leaf("w:cantSplit");
  x_.end();
}

void DocumentWriter::hyperlink(std::string_view relId, std::string_view text, const RunProps& r) {
  x_.start("w:hyperlink").attr("r:id", relId);
  run(text, r);
  x_.end();
}

// tcPr children in schema order: cnfStyle, tcW, gridSpan, vMerge, tcBorders, shd, noWrap,
// tcMar, …; tcBorders: top, left, bottom, right; tcMar: top, left, bottom, right.
void DocumentWriter::beginCell(const CellProps& c) {
  x_.start("w:tc");
  x_.start("w:tcPr");
  x_.leaf("w:tcW", {{"w:w", num(pct50(c.widthPct))}, {"w:type", "pct"}});
  if (c.gridSpan > 1) x_.leaf("w:gridSpan", {{"w:val", num(c.gridSpan)}});
  x_.start("w:tcBorders");
  border("w:top", c.top);
  border("w:left", c.left);
  border("w:bottom", c.bottom);
  border("w:right", c.right);
  x_.end();
  x_.start("w:tcMar");
  x_.leaf("w:top", {{"w:w", num(c.margins.top)}, {"w:type", "dxa"}});
  x_.leaf("w:left", {{"w:w", num(c.margins.left)}, {"w:type", "dxa"}});
  x_.leaf("w:bottom", {{"w:w", num(c.margins.bottom)}, {"w:type", "dxa"}});
  x_.leaf("w:right", {{"w:w", num(c.margins.right)}, {"w:type", "dxa"}});
  x_.end();
  x_.end();  // tcPr
  // From here on, paragraphs and nested tables are recorded for this cell and leave the entry of
  // its container untouched.
  last_.push_back(Last::Nothing);
}

void DocumentWriter::endCell() {
  if (last_.size() < 2) throw std::logic_error("DocumentWriter: endCell outside a cell");
  // Covers both an empty cell and one that ends with a nested table; Word reports a file with such
  // a cell as damaged.
  if (last_.back() != Last::Paragraph) x_.leaf("w:p");
  last_.pop_back();
  x_.end();
}

void DocumentWriter::endRow() { x_.end(); }

void DocumentWriter::endTable() {
  x_.end();
  // The table's cells have popped their entries by now, so back() is the container the table
  // stands in.
  last_.back() = Last::Table;
}

// sectPr children in schema order: footerReference, …, type, pgSz, pgMar, …, cols, …, docGrid.
std::string DocumentWriter::finish(const PageSetup& page, std::string_view footerRel) {
  // With a cell still open, back() would describe that cell instead of the body, and the closing
  // tags below would end the wrong elements.
  if (last_.size() != 1) throw std::logic_error("DocumentWriter: a table cell is still open");
  if (last_.back() != Last::Paragraph) {
    // Word wants the body to end with a paragraph; a 1-pt one adds no visible space.
    beginParagraph(ParaProps{.markSize = 2});
    endParagraph();
  }
  // The section properties must be the last child of the body, hence after any added paragraph.
  x_.start("w:sectPr");
  if (!footerRel.empty()) x_.leaf("w:footerReference", {{"w:type", "default"}, {"r:id", footerRel}});
  x_.leaf("w:pgSz", {{"w:w", num(page.width)}, {"w:h", num(page.height)}});
  x_.leaf("w:pgMar", {{"w:top", num(page.top)},
                      {"w:right", num(page.right)},
                      {"w:bottom", num(page.bottom)},
                      {"w:left", num(page.left)},
                      {"w:header", num(page.header)},
                      {"w:footer", num(page.footer)},
                      {"w:gutter", num(page.gutter)}});
  x_.leaf("w:cols", {{"w:space", "708"}});
  x_.end();
  x_.end();  // body
  x_.end();  // document
  return x_.finish();
}

}  // namespace cv::docx
