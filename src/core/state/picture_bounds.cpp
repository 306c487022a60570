#include "state/picture_bounds.h"

#include <QBuffer>
#include <algorithm>

namespace cv {

namespace {

std::string tooManyPixels(QSize size) {
  return "are prea mulți pixeli (" + std::to_string(size.width()) + " × " + std::to_string(size.height()) + ")";
}

}  // namespace

bool withinPictureBounds(QImageReader& reader, std::string* error) {
  const QSize stored = reader.size();
  if (!stored.isValid() || stored.isEmpty()) {
    if (error) *error = "nu își arată dimensiunea";
    return false;
  }
  // Only a JPEG is decoded at a reduced size (an eighth of each side at best); other formats are
  // decoded whole before any scaling.
  qint64 decoded = qint64(stored.width()) * stored.height();
  const QSize scaled = reader.scaledSize();
  const QByteArray format = reader.format().toLower();
  if (scaled.isValid() && (format == "jpeg" || format == "jpg")) {
    decoded = std::max(qint64(scaled.width()) * scaled.height(), decoded / 64);
  }
  if (decoded > MAX_PICTURE_PIXELS) {
    if (error) *error = tooManyPixels(stored);
    return false;
  }
  // A backstop should a decoder allocate more than the header says: four bytes a pixel, and room.
  reader.setAllocationLimit(int(MAX_PICTURE_PIXELS * 4 / (1024 * 1024)) + 16);
  return true;
}

std::string tooManyPixelsForThePage(QIODevice& bytes) {
  QImageReader reader(&bytes);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() <= MAX_PICTURE_PIXELS) return {};
  return tooManyPixels(size);
}

std::string tooManyPixelsForThePage(const std::string& bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return tooManyPixelsForThePage(buffer);
}

}  // namespace cv
