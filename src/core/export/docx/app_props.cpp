/*
 * Writes the extended properties part, which names the producing application and sets DocSecurity
 * to 0, the value for a document without protection.
 */
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

std::string appPropsXml(std::string_view application) {
  XmlWriter x(512);
  x.start("Properties")
      .attr("xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties")
      .attr("xmlns:vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes");
  x.start("Application").text(application).end();
  x.start("DocSecurity").text("0").end();
  x.end();
  return x.finish();
}

}  // namespace cv::docx
