// Any bytes as a picture the teacher chose, through Qt's image readers behind the program's checks:
// the reduction at import (optimizeImage) and the Word export's decoding (imageMeta). Neither may
// crash nor decode beyond the pixel bound (the campaign caps memory); a picture the import refuses
// as too large is refused by the export too; a reduced picture is a JPEG whose longer side is at
// most the reduced size; a picture embedded as read keeps its bytes.
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <string>

#include "export/picture.h"
#include "fuzz_support.h"
#include "state/annex_file.h"

namespace {

QSize decodedSize(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  return reader.read().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ensureFuzzApp();
  const std::string bytes(inputText(data, size));
  const QByteArray input(bytes.data(), qsizetype(bytes.size()));

  // As the annex and portrait choosers hand it over: the type their name or content gives.
  const std::string sniffed = cv::sniffImageMime(bytes);
  const cv::OptimizedImage imported = cv::optimizeImage(input, sniffed.empty() ? "image/png" : sniffed);
  if (imported.reencoded) {
    check(imported.mimeType == "image/jpeg" && imported.refused.empty());
    const QSize reduced = decodedSize(imported.bytes);
    check(!reduced.isEmpty() && std::max(reduced.width(), reduced.height()) <= cv::OPTIMIZED_MAX_SIDE);
  } else {
    check(imported.bytes == input);
  }

  std::string error;
  const std::optional<cv::PreparedImage> exported = cv::imageMeta(bytes, &error);
  if (!imported.refused.empty()) check(!exported);
  if (exported) {
    check(exported->w > 0 && exported->h > 0 && !exported->bytes.empty());
    check(exported->type == "png" || exported->type == "gif" || exported->type == "bmp" || exported->type == "jpg");
    // PNG, JPEG, GIF and BMP are embedded as read; other formats are converted to PNG.
    if (exported->bytes != bytes) check(exported->type == "png" && cv::sniffImageMime(exported->bytes) == "image/png");
  } else {
    check(!error.empty());
  }
  return 0;
}
