/*
 * Defines one bullet list of nine levels and a single instance of it, kBulletNumId. A paragraph
 * joins the list by giving that number as its numId and picks the level with ilvl.
 */
#include "export/docx/ooxml_names.h"
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

std::string numberingXml() {
  static constexpr std::string_view kGlyphs[] = {"\u25CF", "\u25CB", "\u25A0"};  // ● ○ ■
  XmlWriter x(4096);
  x.start("w:numbering").attr("xmlns:w", kNsW);
  // Every abstractNum comes before every num.
  x.start("w:abstractNum").attr("w:abstractNumId", 0);
  x.leaf("w:multiLevelType", {{"w:val", "hybridMultilevel"}});
  for (int level = 0; level < 9; ++level) {
    x.start("w:lvl").attr("w:ilvl", level);
    x.leaf("w:start", {{"w:val", "1"}});
    x.leaf("w:numFmt", {{"w:val", "bullet"}});
    // The three glyphs repeat: level 4 gives 4 % 3 = 1, the hollow circle again.
    x.leaf("w:lvlText", {{"w:val", kGlyphs[level % 3]}});
    x.leaf("w:lvlJc", {{"w:val", "left"}});
    x.start("w:pPr");
    // Level 0 is indented by 720 twips and level 8 by 6480; the bullet hangs 360 to the left of
    // the text.
    x.leaf("w:ind", {{"w:left", std::to_string(720 * (level + 1))}, {"w:hanging", "360"}});
    x.end();
    x.end();
  }
  x.end();
  x.start("w:num").attr("w:numId", kBulletNumId);
  x.leaf("w:abstractNumId", {{"w:val", "0"}});
  x.end();
  x.end();
  return x.finish();
}

}  // namespace cv::docx
