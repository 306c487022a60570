#include "export/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/platform.h"
#include "state/picture_bounds.h"

namespace cv {

namespace {

// Pictures decoded at once, and the pixels they may hold together: each pixel takes 4 bytes, so
// two pictures near the bound are decoded one after the other.
constexpr size_t kDecodeThreads = 2;
constexpr int64_t kDecodedPixelsAtOnce = MAX_PICTURE_PIXELS;

}  // namespace

PixelSize sizeFit(int w, int h, int maxW, int maxH) {
  if (w <= 0 || h <= 0) return {std::max(1, std::min(w, maxW)), std::max(1, std::min(h, maxH))};
  const double factor = std::min({double(maxW) / w, double(maxH) / h, 1.0});
  const auto side = [&](int v) { return std::max(1, int(std::floor(v * factor + 0.5))); };
  return {side(w), side(h)};
}

std::optional<PreparedImage> imageMeta(std::string bytes, std::string* error, PixelBudget* budget) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format().toLower();
  const QSize natural = reader.size();
  const bool jpeg = format == "jpeg" || format == "jpg";
  // A JPEG is decoded at an eighth of its size: the whole stream is still read and checked, at
  // a fraction of the time and memory.
  if (jpeg && natural.isValid()) {
    reader.setScaledSize(QSize(std::max(1, natural.width() / 8), std::max(1, natural.height() / 8)));
  }
  if (!withinPictureBounds(reader, error)) return std::nullopt;
  const QSize decoded = reader.scaledSize().isValid() ? reader.scaledSize() : natural;
  std::optional<PixelBudget::Hold> hold;
  if (budget) hold.emplace(*budget, int64_t(decoded.width()) * decoded.height());
  QImage image = reader.read();
  if (image.isNull()) {
    if (error) *error = reader.errorString().toStdString();
    return std::nullopt;
  }
  PreparedImage out;
  const QSize size = natural.isValid() ? natural : image.size();
  out.w = size.width() > 0 ? size.width() : 300;
  out.h = size.height() > 0 ? size.height() : 300;
  if (format == "png" || format == "gif" || format == "bmp") {
    out.type = format.toStdString();
  } else if (jpeg) {
    out.type = "jpg";
  } else {
    QByteArray png;
    QBuffer sink(&png);
    sink.open(QIODevice::WriteOnly);
    if (!image.save(&sink, "PNG")) {
      if (error) *error = "conversia în PNG a eșuat";
      return std::nullopt;
    }
    out.type = "png";
    out.bytes.assign(png.constData(), size_t(png.size()));
    return out;
  }
  buffer.close();
  data.clear();  // drop the raw view before the bytes move
  out.bytes = std::move(bytes);
  return out;
}

MediaSet prepareMedia(const std::vector<MediaSource>& sources, std::vector<std::string>* failures) {
  struct Slot {
    std::optional<PreparedImage> image;
    std::string error;
  };
  std::vector<Slot> pending(sources.size());
  // Each picture's bytes are read just before it is decoded, by the thread that decodes it, so
  // memory holds the pictures in hand, not all of them.
  std::atomic<size_t> next{0};
  PixelBudget budget(kDecodedPixelsAtOnce);
  const auto work = [&] {
    platform::lowerThreadPriority();
    for (size_t i = next++; i < pending.size(); i = next++) {
      try {
        std::optional<std::string> bytes = sources[i].bytes ? sources[i].bytes() : std::nullopt;
        if (!bytes) {
          pending[i].error = "datele imaginii lipsesc";
          continue;
        }
        pending[i].image = imageMeta(std::move(*bytes), &pending[i].error, &budget);
      } catch (const std::exception& e) {
        pending[i].error = e.what();
      }
    }
  };
  const size_t threads = std::min<size_t>(pending.size(), kDecodeThreads);
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  MediaSet media;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].image) {
      media.emplace(sources[i].key, std::move(*pending[i].image));
    } else if (failures) {
      failures->push_back(sources[i].key + ": " + (pending[i].error.empty() ? "imagine nedecodabilă" : pending[i].error));
    }
  }
  return media;
}

std::string sniffImageMime(const std::string& bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
  if (format.isEmpty()) return {};
  if (format == "jpg") return "image/jpeg";
  return "image/" + format.toStdString();
}

}  // namespace cv
