/*
 * Gathers pictures, link targets and a footer while the body is being written, then turns them
 * into the list of parts that make up a .docx and zips that list. addPicture and addHyperlink hand
 * out relationship ids at once so that the body can name them; parts later writes the
 * relationships under the same ids, so both places must keep to one numbering. Body, pictures,
 * links and footer must be complete before parts or pack runs, because pack zips exactly what
 * parts answers.
 */
#include "export/docx/package.h"

#include <stdexcept>

#include "export/docx/zip_package.h"

namespace cv::docx {

namespace {

// Relationship ids of the main part: the fixed parts first, then one per picture.
constexpr int kFirstPictureRel = 4;

constexpr std::string_view kMainType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

}  // namespace

// The format is matched exactly: "jpg" gives a ".jpeg" file, while "jpeg" or "PNG" throws. Numbers
// come from the count before the push, so the first picture is image1 with rId4 and the third is
// image3 with rId6. The same bytes added twice become two parts.
std::string DocxPackage::addPicture(std::string_view bytes, std::string_view format) {
  struct Kind { std::string_view format, extension, contentType; };
  static constexpr Kind kKinds[] = {
      {"png", "png", "image/png"}, {"jpg", "jpeg", "image/jpeg"},
      {"gif", "gif", "image/gif"}, {"bmp", "bmp", "image/bmp"}};
  for (const Kind& k : kKinds) {
    if (k.format != format) continue;
    const std::string n = std::to_string(pictures_.size() + 1);
    Picture p{bytes, "media/image" + n + "." + std::string(k.extension), std::string(k.contentType),
              "rId" + std::to_string(kFirstPictureRel + pictures_.size())};
    pictures_.push_back(std::move(p));
    return pictures_.back().relId;
  }
  throw std::invalid_argument("DocxPackage: unknown picture format " + std::string(format));
}

// Links have an id series of their own, so pictures and links can be added in any order without
// their ids clashing.
std::string DocxPackage::addHyperlink(std::string address) {
  links_.push_back(std::move(address));
  return "rIdLink" + std::to_string(links_.size());
}

std::vector<DocxPackage::Part> DocxPackage::parts(const PageSetup& page, const DocDefaults& defaults,
                                                  const CoreProps& props, std::string_view application) {
  std::vector<Relationship> docRels = {
      {"rId1", std::string(kRelStyles), "styles.xml"},
      {"rId2", std::string(kRelNumbering), "numbering.xml"},
      {"rId3", std::string(kRelSettings), "settings.xml"},
  };
  // Targets are relative to word/: "media/image1.png" here is the part "word/media/image1.png"
  // added below.
  for (const Picture& p : pictures_) docRels.push_back({p.relId, std::string(kRelImage), p.file});
  for (size_t k = 0; k < links_.size(); ++k) {
    docRels.push_back({"rIdLink" + std::to_string(k + 1), std::string(kRelHyperlink), links_[k], true});
  }
  // The footer takes the id after the last picture, which is settled only once all pictures are
  // in: two pictures hold rId4 and rId5, so the footer gets rId6. An empty id stands for no
  // footer.
  const std::string footerRel = footer_.empty() ? std::string() : "rId" + std::to_string(kFirstPictureRel + pictures_.size());
  if (!footerRel.empty()) docRels.push_back({footerRel, std::string(kRelFooter), "footer1.xml"});

  std::vector<Part> out;
  out.reserve(10 + pictures_.size());
  out.push_back({"[Content_Types].xml", "", "", {}});  // filled last, from the list of parts
  out.push_back({"_rels/.rels", "application/vnd.openxmlformats-package.relationships+xml",
                 relationshipsXml({{"rId1", std::string(kRelOfficeDocument), "word/document.xml"},
                                   {"rId2", std::string(kRelCoreProperties), "docProps/core.xml"},
                                   {"rId3", std::string(kRelExtendedProperties), "docProps/app.xml"}}),
                 {}});
  out.push_back({"docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml",
                 corePropsXml(props), {}});
  out.push_back({"docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml",
                 appPropsXml(application), {}});
  out.push_back({"word/document.xml", std::string(kMainType), body_.finish(page, footerRel), {}});
  out.push_back({"word/_rels/document.xml.rels", "application/vnd.openxmlformats-package.relationships+xml",
                 relationshipsXml(docRels), {}});
  out.push_back({"word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
                 stylesXml(defaults), {}});
  out.push_back({"word/numbering.xml",
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml", numberingXml(), {}});
  out.push_back({"word/settings.xml",
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml", settingsXml(), {}});
  if (!footer_.empty()) {
    out.push_back({"word/footer1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml",
                   footer_, {}});
  }
  for (const Picture& p : pictures_) out.push_back({"word/" + p.file, p.contentType, "", p.bytes});

  std::vector<PartType> types;
  types.reserve(out.size());
  // Starts at 1 so that the content types part does not list itself. Part names there need a
  // leading slash, which the ZIP names lack.
  for (size_t i = 1; i < out.size(); ++i) types.push_back({"/" + out[i].name, out[i].contentType});
  out[0].xml = contentTypesXml(types);
  return out;
}

std::string DocxPackage::pack(const PageSetup& page, const DocDefaults& defaults, const CoreProps& props,
                              std::string_view application) {
  // The entries below only view the XML held in `all`, so it must live until packZip returns, and
  // the loop must take each part by reference.
  const std::vector<Part> all = parts(page, defaults, props, application);
  std::vector<ZipEntry> entries;
  entries.reserve(all.size());
  for (const Part& p : all) {
    if (p.contentType.rfind("image/", 0) == 0) {
      // JPEG, PNG and GIF are compressed already; a BMP is not.
      entries.push_back({p.name, p.binary, p.contentType == "image/bmp"});
    } else {
      entries.push_back({p.name, p.xml, true});
    }
  }
  return packZip(entries);
}

}  // namespace cv::docx
