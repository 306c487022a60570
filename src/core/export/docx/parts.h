#pragma once
// The package parts of a WordprocessingML document other than the body (document.h), each
// written by a function of its own file. Every function answers the whole part as XML text.
#include <string>
#include <string_view>
#include <vector>

namespace cv::docx {

// ---- [Content_Types].xml (content_types.cpp) ----
struct PartType {
  std::string name;         // "/word/document.xml", "/word/media/image1.png"
  std::string contentType;  // "application/vnd…", "image/png"
};
// One Default per extension whose parts all share a type ("rels", "xml" and picture
// extensions); an Override for every other part.
std::string contentTypesXml(const std::vector<PartType>& parts);

// ---- relationship parts, _rels/.rels and word/_rels/document.xml.rels (relationships.cpp) ----
struct Relationship {
  std::string id;      // "rId1"
  std::string type;    // one of the kRel… URIs
  std::string target;  // relative to the source part's folder, or an address outside the package
  bool external = false;  // TargetMode="External": a web or e-mail address
};
inline constexpr std::string_view kRelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view kRelCoreProperties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr std::string_view kRelExtendedProperties =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr std::string_view kRelStyles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view kRelNumbering =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr std::string_view kRelSettings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr std::string_view kRelImage =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr std::string_view kRelHyperlink =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr std::string_view kRelFooter =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
std::string relationshipsXml(const std::vector<Relationship>& relationships);

// ---- docProps/core.xml (core_props.cpp) ----
struct CoreProps {
  std::string title;
  std::string creator;   // omitted when empty
  std::string created;   // W3C date-time in UTC, "2025-01-31T09:30:00Z"
};
std::string corePropsXml(const CoreProps& props);

// ---- docProps/app.xml (app_props.cpp) ----
std::string appPropsXml(std::string_view application);

// ---- word/styles.xml (styles.cpp) ----
struct DocDefaults {
  std::string font = "Arial";
  int size = 20;             // half-points
  std::string color = "1A1A1A";
  std::string lang = "ro-RO";
};
// Document defaults and the styles the body names: Normal, the default paragraph font, the
// default table and list, and List Paragraph.
std::string stylesXml(const DocDefaults& defaults);
inline constexpr std::string_view kListParagraphStyle = "ListParagraph";
// Word's built-in "heading 1" and "heading 2", as the navigation pane and the outline know them;
// they set the outline level and keep with the next paragraph, and change no look.
inline constexpr std::string_view kHeading1Style = "Heading1";
inline constexpr std::string_view kHeading2Style = "Heading2";

// ---- word/numbering.xml (numbering.cpp) ----
// The default bullet list: abstract list 0 (● ○ ■ over nine levels, level 0 indented 720 with a
// hanging 360) and the list instance kBulletNumId that points to it.
std::string numberingXml();
inline constexpr int kBulletNumId = 1;

// ---- word/settings.xml (settings.cpp) ----
// Word's current compatibility mode, so the file opens for full editing and not in
// compatibility mode.
std::string settingsXml();

// ---- word/footer1.xml (footer.cpp) ----
// A footer of one centred paragraph: `before`, the page's number (field PAGE), `between` and the
// number of pages (field NUMPAGES), in runs of `size` half-points and `color`.
std::string pageNumberFooterXml(std::string_view before, std::string_view between, int size, std::string_view color);

}  // namespace cv::docx
