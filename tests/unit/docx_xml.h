/*
 * Checks a WordprocessingML part in a single streaming pass, with a stack holding one frame for
 * each open element. Each start tag is compared with the schema order of its parent and noted in
 * the parent's frame; each end tag pops its frame and turns what was noted into counts. The
 * outcome is a plain report that asserts nothing, so the test using it decides which findings are
 * failures. Plain text searches are left to a separate substring counter.
 */
#pragma once
// Reading back the XML the Word writer produces: well-formedness, the order of the children of
// the property blocks that Word checks, and small queries.
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace docx_test {

// The schema order of the children Word validates strictly (the ones this writer uses, and
// their neighbours).
inline const std::map<std::string, std::vector<std::string>>& schemaOrders() {
  // The position in a list is the rule, so a new name must go in at its schema place. Parents
  // without an entry are not checked, and a child missing from its parent's list is passed over
  // without a report.
  static const std::map<std::string, std::vector<std::string>> orders = {
      {"w:rPr", {"w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike",
                 "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid",
                 "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz",
                 "w:szCs", "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign",
                 "w:rtl", "w:cs", "w:em", "w:lang"}},
      {"w:pPr", {"w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl",
                 "w:numPr", "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens",
                 "w:kinsoku", "w:wordWrap", "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE",
                 "w:autoSpaceDN", "w:bidi", "w:adjustRightInd", "w:snapToGrid", "w:spacing", "w:ind",
                 "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc", "w:textDirection",
                 "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
                 "w:sectPr", "w:pPrChange"}},
      {"w:numPr", {"w:ilvl", "w:numId"}},
      {"w:pBdr", {"w:top", "w:left", "w:bottom", "w:right", "w:between", "w:bar"}},
      {"w:tblPr", {"w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize",
                   "w:tblStyleColBandSize", "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders",
                   "w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook"}},
      {"w:tblBorders", {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}},
      {"w:tcPr", {"w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd",
                  "w:noWrap", "w:tcMar", "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"}},
      {"w:tcBorders", {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV", "w:tl2br", "w:tr2bl"}},
      {"w:tcMar", {"w:top", "w:left", "w:bottom", "w:right"}},
      {"w:tblCellMar", {"w:top", "w:left", "w:bottom", "w:right"}},
      {"w:sectPr", {"w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type",
                    "w:pgSz", "w:pgMar", "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols",
                    "w:formProt", "w:vAlign", "w:noEndnote", "w:titlePg", "w:textDirection", "w:bidi",
                    "w:rtlGutter", "w:docGrid", "w:printerSettings"}},
      {"w:lvl", {"w:start", "w:numFmt", "w:lvlRestart", "w:pStyle", "w:isLgl", "w:suff", "w:lvlText",
                 "w:lvlPicBulletId", "w:legacy", "w:lvlJc", "w:pPr", "w:rPr"}},
      {"w:abstractNum", {"w:nsid", "w:multiLevelType", "w:tmpl", "w:name", "w:styleLink", "w:numStyleLink", "w:lvl"}},
      {"w:style", {"w:name", "w:aliases", "w:basedOn", "w:next", "w:link", "w:autoRedefine", "w:hidden",
                   "w:uiPriority", "w:semiHidden", "w:unhideWhenUsed", "w:qFormat", "w:locked", "w:personal",
                   "w:personalCompose", "w:personalReply", "w:rsid", "w:pPr", "w:rPr", "w:tblPr", "w:trPr",
                   "w:tcPr", "w:tblStylePr"}},
      {"w:tbl", {"w:tblPr", "w:tblGrid", "w:tr"}},
  };
  return orders;
}

struct XmlReport {
  std::string error;                    // parse error, empty when well-formed
  // For example, w:sz followed by w:b inside w:rPr gives "w:rPr: w:b after w:sz".
  std::vector<std::string> outOfOrder;  // "parent: child after later"
  // In document order with repeats kept, so that a caller can check that the ids are unique.
  std::vector<std::string> docPrIds;
  int cells = 0;
  // Word needs a paragraph as the last child of each cell, so this should equal `cells`.
  int cellsEndingWithParagraph = 0;
  int tablesWithoutGrid = 0;
  int cellsWithoutWidth = 0;
};

// Walks the whole part once.
inline XmlReport inspect(const std::string& xml) {
  XmlReport r;
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  struct Frame {
    std::string name;
    // Counted from 1; 0 means that no listed child has been seen yet.
    size_t rank = 0;  // position in the parent's schema order of the last child seen
    std::string lastChild;
    bool hasGrid = false, hasWidth = false;
  };
  std::vector<Frame> stack;
  const auto& orders = schemaOrders();
  while (!reader.atEnd()) {
    const auto token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      // The name keeps its prefix and is compared as text, so the part must use the usual "w:" and
      // "wp:" prefixes.
      const std::string name = reader.qualifiedName().toString().toStdString();
      if (!stack.empty()) {
        Frame& parent = stack.back();
        const auto order = orders.find(parent.name);
        if (order != orders.end()) {
          const auto& list = order->second;
          const auto at = std::find(list.begin(), list.end(), name);
          if (at != list.end()) {
            const size_t rank = size_t(at - list.begin()) + 1;
            // Repeated children (w:p, w:tr, w:lvl) may follow each other.
            if (rank < parent.rank) r.outOfOrder.push_back(parent.name + ": " + name + " after " + parent.lastChild);
            // The rank also moves back after a misplaced child, so each child is compared with the
            // listed one just before it: a w:i (5) following that w:b (3) is not reported again.
            parent.rank = rank;
          }
        }
        parent.lastChild = name;
        if (name == "w:tblGrid") parent.hasGrid = true;
        // The new element is not on the stack yet: the top is its w:tcPr and the frame below that
        // is the w:tc, which is the one to mark.
        if (name == "w:tcW" && stack.size() >= 2) stack[stack.size() - 2].hasWidth = true;
      }
      if (name == "wp:docPr") r.docPrIds.push_back(reader.attributes().value("id").toString().toStdString());
      // Pushed only after the parent has been updated, since `parent` refers into the vector and
      // pushing may move its frames. An empty element such as <w:b/> also gets an end token, so
      // pushes and pops stay paired.
      stack.push_back(Frame{name});
    } else if (token == QXmlStreamReader::EndElement) {
      const Frame f = stack.back();
      stack.pop_back();
      if (f.name == "w:tc") {
        ++r.cells;
        // Only direct children count: a cell that ends with a nested table has w:tbl here, even if
        // that table holds paragraphs.
        if (f.lastChild == "w:p") ++r.cellsEndingWithParagraph;
        if (!f.hasWidth) ++r.cellsWithoutWidth;
      }
      if (f.name == "w:tbl" && !f.hasGrid) ++r.tablesWithoutGrid;
    }
  }
  // Reading stops at the first error, so the counts then cover only the part before it; check
  // `error` first.
  if (reader.hasError()) r.error = reader.errorString().toStdString();
  return r;
}

// Counts matches that do not overlap: "aa" is found once in "aaa". The needle must not be empty,
// since the search moves on by its length. It matches plain text, so "<w:p" also counts "<w:pPr".
inline size_t count(const std::string& hay, const std::string& needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + needle.size())) ++n;
  return n;
}

}  // namespace docx_test
