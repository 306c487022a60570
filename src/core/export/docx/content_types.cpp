#include <map>

#include "export/docx/parts.h"
#include "export/docx/xml_writer.h"

namespace cv::docx {

namespace {

std::string extensionOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

}  // namespace

std::string contentTypesXml(const std::vector<PartType>& parts) {
  // Extensions mapped by a Default: relationship parts and pictures always; "xml" as the
  // generic type, with an Override for every XML part of a specific type.
  std::map<std::string, std::string> defaults = {
      {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
      {"xml", "application/xml"},
  };
  for (const PartType& p : parts) {
    const std::string ext = extensionOf(p.name);
    if (!ext.empty() && p.contentType.rfind("image/", 0) == 0) defaults.emplace(ext, p.contentType);
  }
  XmlWriter x(1024 + 160 * parts.size());
  x.start("Types").attr("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  for (const auto& [ext, type] : defaults) x.leaf("Default", {{"Extension", ext}, {"ContentType", type}});
  for (const PartType& p : parts) {
    const auto d = defaults.find(extensionOf(p.name));
    if (d != defaults.end() && d->second == p.contentType) continue;
    x.leaf("Override", {{"PartName", p.name}, {"ContentType", p.contentType}});
  }
  x.end();
  return x.finish();
}

}  // namespace cv::docx
