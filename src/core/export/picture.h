#pragma once
// Pictures of the Word file: each one decoded once to learn its natural size and checked, then
// placed at a size that fits its box. A picture that cannot be decoded is left out of the
// document; the export goes on.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "export/pixel_budget.h"

namespace cv {

struct PreparedImage {
  std::string bytes;  // what the document embeds
  int w = 0, h = 0;   // natural size in pixels
  std::string type;   // "png", "gif", "bmp" or "jpg"
};

struct PixelSize {
  int w = 0, h = 0;
  bool operator==(const PixelSize&) const = default;
};

// The largest size of the same proportions as w × h that fits maxW × maxH without enlarging:
// factor = min(maxW / w, maxH / h, 1); each side the rounded product, at least 1.
PixelSize sizeFit(int w, int h, int maxW, int maxH);

// Decodes `bytes`. PNG, JPEG, GIF and BMP are embedded as they are; any other format the
// program can read (WebP, TIFF…) is converted to PNG, since Word shows only the former. A side
// that reads as 0 counts as 300. Answers nothing, with the reason in `error`, when the picture
// cannot be decoded. With a `budget`, the decoding waits for room for the picture's pixels.
std::optional<PreparedImage> imageMeta(std::string bytes, std::string* error = nullptr, PixelBudget* budget = nullptr);

// The prepared pictures of one export, by key: "logo", "photo", "annex0", "annex1"… A key is
// absent when its picture could not be prepared.
using MediaSet = std::map<std::string, PreparedImage>;

struct MediaSource {
  std::string key;
  std::function<std::optional<std::string>()> bytes;  // the picture's bytes, or nothing
};

// Reads and decodes the pictures, two at a time while their pixels together stay within
// MAX_PICTURE_PIXELS (one larger picture at a time), each read just before it is decoded; a
// picture with too many pixels is left out undecoded.
// Each failure adds a line to `failures` (the key and the reason).
MediaSet prepareMedia(const std::vector<MediaSource>& sources, std::vector<std::string>* failures);

// The MIME type of picture bytes from their content ("image/png"…), or empty when unknown.
std::string sniffImageMime(const std::string& bytes);

}  // namespace cv
