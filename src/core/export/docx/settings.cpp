/*
 * Builds a settings part that is the same for every document, since it takes no input.
 */
#include "export/docx/ooxml_names.h"
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

std::string settingsXml() {
  XmlWriter x(1024);
  x.start("w:settings").attr("xmlns:w", kNsW);
  x.leaf("w:zoom", {{"w:percent", "100"}});
  x.leaf("w:defaultTabStop", {{"w:val", "720"}});
  x.leaf("w:characterSpacingControl", {{"w:val", "doNotCompress"}});
  x.start("w:compat");
  // Word 2013 and later work in mode 15; without this setting Word would treat the file as one
  // from an older version.
  x.leaf("w:compatSetting", {{"w:name", "compatibilityMode"},
                             {"w:uri", "http://schemas.microsoft.com/office/word"},
                             {"w:val", "15"}});
  x.end();
  x.end();
  return x.finish();
}

}  // namespace cv::docx
