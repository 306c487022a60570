/*
 * Builds the preview's image URLs by joining strings; only the annex id is percent-encoded, so
 * versions and tokens go in exactly as given.
 */
#include "compose/media_paths.h"

#include "state/annex_file.h"

namespace cv {

std::string mediaVersion(std::string_view dataUrl) { return bytesVersion(dataUrl); }

std::string photoMediaPath(std::string_view dataUrl) {
  return "/media/photo/" + mediaVersion(dataUrl);
}

std::string annexMediaPath(std::string_view id, std::string_view version) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out = "/media/annex/";
  // Room for the worst case: three characters per id byte, then the slash and a 16-digit version.
  out.reserve(out.size() + id.size() * 3 + 17);
  // Unsigned, so a byte such as 0xC3 gives indexes 12 and 3, hence %C3; a negative char would
  // index outside `hex`.
  for (unsigned char b : id) {
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                            (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
    if (unreserved) {
      out += char(b);
    } else {
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 0xf];
    }
  }
  out += '/';
  out += version;
  return out;
}

std::string chosenMediaPath(std::string_view token) { return "/media/chosen/" + std::string(token); }

}  // namespace cv
