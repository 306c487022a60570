/*
 * Fingerprints files, names their type and size for the reader, and checks or shrinks pictures.
 * The type strings from fileMimeType() feed the type tests and labels, while pictures are
 * recognised from their bytes. Both picture functions ask withinPictureBounds() before they
 * decode, and optimizeImage() hands back the original bytes whenever it cannot or need not produce
 * a JPEG.
 */
#include "state/annex_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "state/picture_bounds.h"

namespace cv {

namespace {

class Fnv1a {
 public:
  void add(std::string_view bytes) {
    for (unsigned char b : bytes) {
      hash_ ^= b;
      hash_ *= 1099511628211ull;
    }
  }
  void add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      // Taking the bytes by shifts, lowest first, gives the same hash whatever the machine's byte
      // order.
      const char byte = char(value >> (8 * i));
      add(std::string_view(&byte, 1));
    }
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::string bytesVersion(std::string_view bytes) {
  constexpr size_t kWindow = 4096;
  Fnv1a h;
  // The length goes in first, so files of different sizes differ even where the sampled bytes
  // agree.
  h.add(uint64_t(bytes.size()));
  if (bytes.size() <= 3 * kWindow) {
    h.add(bytes);
  } else {
    h.add(bytes.substr(0, kWindow));
    // Beyond 12288 bytes only three windows are hashed, so the cost stays fixed. For 20000 bytes
    // they start at 0, 7952 and 15904; bytes between them do not enter the result.
    h.add(bytes.substr(bytes.size() / 2 - kWindow / 2, kWindow));
    h.add(bytes.substr(bytes.size() - kWindow));
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string out(16, '0');
  uint64_t v = h.value();
  // Filled from the last digit back, so leading zeros stay and the text is always 16 characters.
  for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = hex[v & 0xf];
  return out;
}


std::string fileMimeType(const std::string& path) {
  static const QMimeDatabase db;
  const QMimeType type = db.mimeTypeForFile(QString::fromStdString(path), QMimeDatabase::MatchDefault);
  // The database's catch-all type says nothing about the file, so it is answered as empty, like an
  // invalid one.
  if (!type.isValid() || type.isDefault()) return {};
  return type.name().toStdString();
}

bool isImageType(const std::string& type) { return type.rfind("image/", 0) == 0; }
bool isPdfType(const std::string& type) { return type == "application/pdf"; }

std::string plainFileType(const std::string& type) {
  if (isPdfType(type)) return "PDF";
  if (!isImageType(type)) return "Fișier";
  std::string kind = type.substr(6);
  if (kind == "jpeg" || kind == "pjpeg") return "Imagine JPEG";
  if (kind == "webp") return "Imagine WebP";
  // Subtypes with other characters, such as svg+xml, get the bare word; png becomes "Imagine PNG".
  if (kind.empty() || kind.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos) return "Imagine";
  for (char& ch : kind) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return "Imagine " + kind;
}

std::string formatBytes(long long n) {
  if (n < 0) n = 0;
  if (n < 1024) return std::to_string(n) + " B";
  char out[32];
  if (n < 1048576) {
    std::snprintf(out, sizeof out, "%.1f KB", double(n) / 1024.0);
  } else {
    std::snprintf(out, sizeof out, "%.1f MB", double(n) / 1048576.0);
  }
  return out;
}

// An empty answer means the picture decodes; otherwise it is the reason to show. The bounds' own
// reason is used only when a size could be read, since without one the type explains more.
std::string pictureNotDecoded(const QByteArray& bytes, const std::string& type) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);  // the format from the content, never from the name
  std::string tooMany;
  if (withinPictureBounds(reader, &tooMany) && !reader.read().isNull()) return {};
  if (!tooMany.empty() && reader.size().isValid()) return tooMany;
  if (type == "image/heic" || type == "image/heif") {
    return "este o fotografie HEIC, pe care programul nu o poate citi (salvați-o ca JPEG)";
  }
  return "nu este o imagine pe care programul o poate citi";
}

OptimizedImage optimizeImage(const QByteArray& bytes, const std::string& type) {
  OptimizedImage kept{bytes, type, false, {}};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The new JPEG is painted from pixels alone and carries no orientation note, so the turn must be
  // applied while reading.
  reader.setAutoTransform(true);
  // The scale is the same whichever way the picture is turned: it depends on the longer side.
  const QSize stored = reader.size();
  const bool large = stored.isValid() && std::max(stored.width(), stored.height()) > OPTIMIZED_MAX_SIDE;
  if (bytes.size() < OPTIMIZE_FROM_BYTES && !large) return kept;
  QSize target;
  if (stored.isValid() && !stored.isEmpty()) {
    const double scale = std::min(1.0, double(OPTIMIZED_MAX_SIDE) / std::max(stored.width(), stored.height()));
    // With a limit of 2000, 4000x3000 gives 2000x1500. The floor of 1 keeps a very thin picture
    // from rounding to an empty size.
    target = QSize(std::max(1, int(std::lround(stored.width() * scale))),
                   std::max(1, int(std::lround(stored.height() * scale))));
    // JPEG pictures are decoded straight at a fraction of their size: far less memory.
    if (scale < 1.0 && reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(target);
  }
  std::string refusal;
  if (!withinPictureBounds(reader, &refusal)) {
    // A picture whose size cannot be read is kept as read, like any picture that cannot be decoded.
    if (stored.isValid()) kept.refused = std::move(refusal);
    return kept;
  }
  QImage image = reader.read();
  if (image.isNull()) return kept;
  if (target.isValid()) {
    // The target is in the stored orientation; the picture may have been turned since.
    if ((image.width() > image.height()) != (target.width() > target.height())) target.transpose();
    if (image.size() != target) image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QImage flat(image.size(), QImage::Format_RGB32);
  // JPEG has no transparency: see-through parts come out white.
  flat.fill(Qt::white);
  {
    // The inner block ends the painter before `flat` is saved.
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }
  // Frees the decoded pixels before encoding starts.
  image = QImage();
  QByteArray jpeg;
  QBuffer out(&jpeg);
  out.open(QIODevice::WriteOnly);
  if (!flat.save(&out, "JPEG", OPTIMIZED_JPEG_QUALITY)) return kept;
  return {jpeg, "image/jpeg", true, {}};
}

}  // namespace cv
