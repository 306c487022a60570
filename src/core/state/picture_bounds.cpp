#include "state/picture_bounds.h"

#include <QBuffer>
#include <algorithm>

namespace cv {

namespace {

// Whether libjpeg decodes the JPEG in `device` row by row, so that a reduced size costs only the
// reduced pixels: a sequential frame (SOF0, SOF1) whose first scan holds every component. A
// progressive or multi-scan JPEG keeps the coefficients of the whole picture, two bytes for each
// sample of each component, whatever size it is decoded at. Read from the markers before the
// first scan; false when they cannot be read.
bool jpegDecodedByRows(QIODevice* device) {
  if (!device || device->isSequential()) return false;
  const qint64 at = device->pos();
  if (!device->seek(0)) return false;
  const QByteArray head = device->peek(256 * 1024);
  device->seek(at);
  const auto byte = [&](qsizetype i) { return i < head.size() ? int(quint8(head[i])) : -1; };
  int sof = -1, components = -1;
  for (qsizetype i = 2; i < head.size();) {
    while (byte(i) >= 0 && byte(i) != 0xff) ++i;  // bytes between segments, skipped as libjpeg does
    while (byte(i) == 0xff) ++i;                   // fill bytes
    const int marker = byte(i++);
    if (marker < 0) return false;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // no length
    const int length = byte(i) < 0 || byte(i + 1) < 0 ? -1 : byte(i) << 8 | byte(i + 1);
    if (length < 2) return false;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      sof = marker;
      components = byte(i + 7);
    } else if (marker == 0xda) {
      return (sof == 0xc0 || sof == 0xc1) && components > 0 && byte(i + 2) == components;
    }
    i += length;
  }
  return false;
}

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
  // Only a JPEG decoded row by row is decoded at a reduced size (an eighth of each side at best);
  // other pictures take memory for every pixel before any scaling.
  qint64 decoded = qint64(stored.width()) * stored.height();
  const QSize scaled = reader.scaledSize();
  const QByteArray format = reader.format().toLower();
  if (scaled.isValid() && (format == "jpeg" || format == "jpg") && jpegDecodedByRows(reader.device())) {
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
