#include "export/europass_file.h"

#include "export/pdf_merge.h"

namespace cv {

std::optional<EuropassCv> readEuropassFile(std::string bytes) {
  // A PDF's header may follow a few bytes of something else; readers look in the first kilobyte.
  const size_t header = bytes.find("%PDF-");
  if (header != std::string::npos && header < 1024) {
    const std::optional<std::string> xml = pdfEmbeddedFile(bytes, europassAttachmentNames(), MAX_EUROPASS_XML_BYTES);
    bytes = {};
    return xml ? readEuropassXml(*xml) : std::nullopt;
  }
  return readEuropassXml(bytes);
}

}  // namespace cv
