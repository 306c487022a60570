#include "export/docx/ooxml_names.h"
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

namespace {

// rPr children in schema order: color, sz, szCs.
void runProps(XmlWriter& x, int size, std::string_view color) {
  x.start("w:rPr");
  x.leaf("w:color", {{"w:val", color}});
  x.leaf("w:sz", {{"w:val", std::to_string(size)}});
  x.leaf("w:szCs", {{"w:val", std::to_string(size)}});
  x.end();
}

void textRun(XmlWriter& x, std::string_view text, int size, std::string_view color) {
  x.start("w:r");
  runProps(x, size, color);
  x.start("w:t").attr("xml:space", "preserve").text(text);
  x.end();
  x.end();
}

void fieldCharRun(XmlWriter& x, std::string_view type, int size, std::string_view color) {
  x.start("w:r");
  runProps(x, size, color);
  x.leaf("w:fldChar", {{"w:fldCharType", type}});
  x.end();
}

// A field of the instruction `code` with `shown` as its last result: readers that update fields
// (Word, LibreOffice) show the value of each page.
void field(XmlWriter& x, std::string_view code, std::string_view shown, int size, std::string_view color) {
  fieldCharRun(x, "begin", size, color);
  x.start("w:r");
  runProps(x, size, color);
  x.start("w:instrText").attr("xml:space", "preserve").text(code);
  x.end();
  x.end();
  fieldCharRun(x, "separate", size, color);
  textRun(x, shown, size, color);
  fieldCharRun(x, "end", size, color);
}

}  // namespace

std::string pageNumberFooterXml(std::string_view before, std::string_view between, int size, std::string_view color) {
  XmlWriter x(2048);
  x.start("w:ftr").attr("xmlns:w", kNsW).attr("xmlns:r", kNsR);
  x.start("w:p");
  x.start("w:pPr");
  x.leaf("w:jc", {{"w:val", "center"}});
  x.end();
  textRun(x, before, size, color);
  field(x, " PAGE ", "1", size, color);
  textRun(x, between, size, color);
  field(x, " NUMPAGES ", "1", size, color);
  x.end();
  x.end();
  return x.finish();
}

}  // namespace cv::docx
