#pragma once
// Files the user chooses (annexes, the portrait): their type, the size text shown beside them,
// the size limit, and the reduction of large pictures before they are stored.
#include <QByteArray>
#include <string>
#include <string_view>

#include "state/cv_state.h"

namespace cv {

// Pictures from this size on are reduced; smaller ones are kept as read.
inline constexpr long long OPTIMIZE_FROM_BYTES = 2'500'000;
inline constexpr int OPTIMIZED_MAX_SIDE = 1900;
inline constexpr int OPTIMIZED_JPEG_QUALITY = 90;

// 16 hex digits that change whenever `bytes` change: 64-bit FNV-1a over the length and, for long
// data, three 4096-byte windows (start, middle, end), so megabytes cost microseconds.
std::string bytesVersion(std::string_view bytes);

// The MIME type of a chosen file as a file chooser reports it: from its name, and from its first
// bytes only when the name says nothing. Empty when unknown.
std::string fileMimeType(const std::string& path);
bool isImageType(const std::string& type);  // begins with "image/"
bool isPdfType(const std::string& type);    // exactly "application/pdf"
// The kind of a file as a teacher names it: "PDF", "Imagine JPEG", "Imagine PNG"; "Fișier" when
// the type says nothing she would know.
std::string plainFileType(const std::string& type);

// "0 B", "1023 B", "1.5 KB", "20.0 MB": below 1,024 bytes the number and " B", below 1,048,576
// kilobytes with one decimal, otherwise megabytes with one decimal. Negative counts as 0.
std::string formatBytes(long long n);

struct OptimizedImage {
  QByteArray bytes;
  std::string mimeType;  // of `bytes`: "image/jpeg" when re-encoded, else `type` as given
  bool reencoded = false;
  std::string refused;   // the picture has too many pixels to be decoded: why (it is not kept)
};
// A picture of OPTIMIZE_FROM_BYTES bytes or more, or with a side longer than 1900 pixels, is
// decoded (turned upright by its orientation tag, transparency on white), scaled so that its
// longer side is at most 1900 pixels and encoded as a JPEG of quality 90; a smaller one, or one
// that cannot be decoded, is returned as read. One with too many pixels to decode is refused.
OptimizedImage optimizeImage(const QByteArray& bytes, const std::string& type);
// Why the picture in `bytes` (chosen as `type`) cannot become an annex: no reader of this system
// decodes it, whatever its name says (a PDF named .jpg, an empty file, a HEIC photo where no
// library reads HEIC). In words that follow the file's name ("nu este o imagine pe care programul
// o poate citi"); empty when it decodes.
std::string pictureNotDecoded(const QByteArray& bytes, const std::string& type);

}  // namespace cv
