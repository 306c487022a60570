#pragma once
// A WordprocessingML package: the body written through DocumentWriter, the pictures it shows,
// and every other part (styles, the bullet list, settings, core and application properties,
// content types, relationships), zipped in one step.
//
//   DocxPackage doc;
//   std::string rel = doc.addPicture(bytes, "png");
//   doc.body().beginParagraph(); doc.body().picture(rel, 87, 48, "Europass"); …
//   std::string file = doc.pack(page, defaults, props, "Program");
#include <string>
#include <string_view>
#include <vector>

#include "export/docx/document.h"
#include "export/docx/parts.h"

namespace cv::docx {

class DocxPackage {
 public:
  DocumentWriter& body() { return body_; }

  // Adds a picture part and its relationship from the main part; answers the relationship id.
  // `format` is "png", "jpg", "gif" or "bmp"; the bytes are borrowed until pack returns.
  std::string addPicture(std::string_view bytes, std::string_view format);

  // Adds a relationship to an address outside the package (a web page, "mailto:…"); answers its
  // id, for DocumentWriter::hyperlink.
  std::string addHyperlink(std::string address);

  // Gives every page the footer `xml` (a whole footer part, e.g. pageNumberFooterXml).
  void setFooter(std::string xml) { footer_ = std::move(xml); }

  // Finishes the body with one section and answers the .docx file's bytes.
  std::string pack(const PageSetup& page, const DocDefaults& defaults, const CoreProps& props,
                   std::string_view application);

  // The parts pack would zip, by name ("word/document.xml" …), for tests and tools.
  struct Part {
    std::string name;
    std::string contentType;
    std::string xml;          // XML parts
    std::string_view binary;  // pictures
  };
  std::vector<Part> parts(const PageSetup& page, const DocDefaults& defaults, const CoreProps& props,
                          std::string_view application);

 private:
  struct Picture {
    std::string_view bytes;
    std::string file;         // "media/image1.png"
    std::string contentType;  // "image/png"
    std::string relId;
  };
  DocumentWriter body_;
  std::vector<Picture> pictures_;
  std::vector<std::string> links_;  // relationship "rIdLink<k>" is links_[k - 1]
  std::string footer_;  // empty: no footer
};

}  // namespace cv::docx
