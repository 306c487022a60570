/*
 * Writes the whole styles part in one pass: document defaults first, then the four default styles,
 * List Paragraph and the two headings. Font, size, colour and language come from DocDefaults, and
 * the rest is fixed. The order of the calls is the order of the elements, which the
 * WordprocessingML schema prescribes, so a new property has to go in its schema place. Each start
 * needs its own end before finish.
 */
#include <tuple>

#include "export/docx/ooxml_names.h"
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

namespace {

void styleName(XmlWriter& x, std::string_view name) { x.leaf("w:name", {{"w:val", name}}); }

// uiPriority, semiHidden, unhideWhenUsed: how Word lists its own built-in styles.
void builtIn(XmlWriter& x, int priority, bool hidden) {
  x.leaf("w:uiPriority", {{"w:val", std::to_string(priority)}});
  if (hidden) {
    x.leaf("w:semiHidden");
    x.leaf("w:unhideWhenUsed");
  }
}

// Widths of type "dxa" are twentieths of a point: the 108 used for left and right is 5.4 pt.
void cellMargin(XmlWriter& x, std::string_view side, int twips) {
  x.leaf(side, {{"w:w", std::to_string(twips)}, {"w:type", "dxa"}});
}

}  // namespace

std::string stylesXml(const DocDefaults& d) {
  XmlWriter x(4096);
  x.start("w:styles").attr("xmlns:w", kNsW);

  x.start("w:docDefaults");
  x.start("w:rPrDefault");
  x.start("w:rPr");
  // One font for all four script classes, so that accented or complex-script text does not fall
  // back to another face.
  x.leaf("w:rFonts", {{"w:ascii", d.font}, {"w:eastAsia", d.font}, {"w:hAnsi", d.font}, {"w:cs", d.font}});
  x.leaf("w:color", {{"w:val", d.color}});
  // Half-points: the default 20 is 10 pt. szCs repeats the size for complex scripts, which ignore
  // sz.
  x.leaf("w:sz", {{"w:val", std::to_string(d.size)}});
  x.leaf("w:szCs", {{"w:val", std::to_string(d.size)}});
  x.leaf("w:lang", {{"w:val", d.lang}, {"w:eastAsia", "en-US"}, {"w:bidi", "ar-SA"}});
  x.end();  // rPr
  x.end();  // rPrDefault
  x.start("w:pPrDefault");
  x.start("w:pPr");
  // With lineRule "auto" the line value counts 240ths of a line, so 240 is single spacing.
  x.leaf("w:spacing", {{"w:after", "0"}, {"w:line", "240"}, {"w:lineRule", "auto"}});
  x.end();
  x.end();
  x.end();  // docDefaults

  x.start("w:style").attr("w:type", "paragraph").attr("w:default", "1").attr("w:styleId", "Normal");
  styleName(x, "Normal");
  x.leaf("w:qFormat");
  x.end();

  x.start("w:style").attr("w:type", "character").attr("w:default", "1").attr("w:styleId", "DefaultParagraphFont");
  styleName(x, "Default Paragraph Font");
  builtIn(x, 1, true);
  x.end();

  x.start("w:style").attr("w:type", "table").attr("w:default", "1").attr("w:styleId", "TableNormal");
  styleName(x, "Normal Table");
  builtIn(x, 99, true);
  x.start("w:tblPr");
  x.leaf("w:tblInd", {{"w:w", "0"}, {"w:type", "dxa"}});
  x.start("w:tblCellMar");
  cellMargin(x, "w:top", 0);
  cellMargin(x, "w:left", 108);
  cellMargin(x, "w:bottom", 0);
  cellMargin(x, "w:right", 108);
  x.end();
  x.end();
  x.end();

  x.start("w:style").attr("w:type", "numbering").attr("w:default", "1").attr("w:styleId", "NoList");
  styleName(x, "No List");
  builtIn(x, 99, true);
  x.end();

  // Word's built-in List Paragraph.
  x.start("w:style").attr("w:type", "paragraph").attr("w:styleId", kListParagraphStyle);
  styleName(x, "List Paragraph");
  x.leaf("w:basedOn", {{"w:val", "Normal"}});
  builtIn(x, 34, false);
  x.leaf("w:qFormat");
  x.start("w:pPr");
  x.leaf("w:ind", {{"w:left", "720"}});
  x.leaf("w:contextualSpacing");
  x.end();
  x.end();

  // Outline levels count from 0, so "heading 1" has level 0. The ids are the shared constants, so
  // that paragraphs naming them find these styles.
  for (const auto& [id, name, level] : {std::tuple{kHeading1Style, "heading 1", "0"}, std::tuple{kHeading2Style, "heading 2", "1"}}) {
    x.start("w:style").attr("w:type", "paragraph").attr("w:styleId", id);
    styleName(x, name);
    x.leaf("w:basedOn", {{"w:val", "Normal"}});
    x.leaf("w:next", {{"w:val", "Normal"}});
    builtIn(x, 9, false);
    x.leaf("w:qFormat");
    x.start("w:pPr");
    x.leaf("w:keepNext");
    x.leaf("w:keepLines");
    x.leaf("w:outlineLvl", {{"w:val", level}});
    x.end();
    x.end();
  }

  x.end();  // styles
  return x.finish();
}

}  // namespace cv::docx
