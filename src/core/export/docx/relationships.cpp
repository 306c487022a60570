/*
 * Turns a list of relationships into one relationships part, keeping the order and ids the caller
 * chose.
 */
#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

std::string relationshipsXml(const std::vector<Relationship>& relationships) {
  XmlWriter x(512 + 160 * relationships.size());
  x.start("Relationships").attr("xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
  for (const Relationship& r : relationships) {
    if (r.external) {
      // Without TargetMode a target counts as internal, so a web address would be looked up as a
      // part of the package.
      x.leaf("Relationship", {{"Id", r.id}, {"Type", r.type}, {"Target", r.target}, {"TargetMode", "External"}});
    } else {
      x.leaf("Relationship", {{"Id", r.id}, {"Type", r.type}, {"Target", r.target}});
    }
  }
  x.end();
  return x.finish();
}

}  // namespace cv::docx
