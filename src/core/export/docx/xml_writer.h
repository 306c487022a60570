#pragma once
// A small streaming XML writer for the parts of an Office Open XML package. Every text and
// attribute value is escaped; characters that XML 1.0 forbids (control characters, U+FFFE and
// U+FFFF) are dropped and byte sequences that are not UTF-8 become U+FFFD, so a document holding
// stray bytes (an imported file) still yields a part that every reader parses.
//
//   XmlWriter x;                       // starts with the XML declaration
//   x.start("w:p");
//   x.leaf("w:jc", {{"w:val", "center"}});
//   x.start("w:t").attr("xml:space", "preserve").text("a < b");
//   x.end();  x.end();
//   std::string xml = x.finish();
//
// Element names are taken as views: pass literals (or strings that outlive the writer).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cv::docx {

struct XmlAttr {
  std::string_view name;
  std::string_view value;
};

class XmlWriter {
 public:
  explicit XmlWriter(size_t reserve = 4096);

  // Opens an element; attributes may follow until content or the end of the element.
  XmlWriter& start(std::string_view name);
  XmlWriter& attr(std::string_view name, std::string_view value);
  XmlWriter& attr(std::string_view name, long long value);
  XmlWriter& attr(std::string_view name, int value) { return attr(name, static_cast<long long>(value)); }
  // Character data of the element open last.
  XmlWriter& text(std::string_view value);
  // Closes the element opened last ("/>" when it has no content).
  void end();
  // An element without content: <name a="v" …/>.
  void leaf(std::string_view name, std::initializer_list<XmlAttr> attrs = {});

  // The document; every element must be closed.
  std::string finish();
  size_t depth() const { return stack_.size(); }

 private:
  void closeStartTag();
  std::string out_;
  std::vector<std::string_view> stack_;
  bool startOpen_ = false;
};

// Escapes `in` onto `out` as character data (attribute = false) or as an attribute value in
// double quotes (attribute = true: also the quote, and tab and line breaks as references).
void appendEscaped(std::string& out, std::string_view in, bool attribute);

}  // namespace cv::docx
