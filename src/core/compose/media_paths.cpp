#include "compose/media_paths.h"

#include <cstdint>

namespace cv {

namespace {

constexpr size_t kWindow = 4096;

class Fnv1a {
 public:
  void add(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 1099511628211ull;
  }
  void add(std::string_view bytes) {
    for (unsigned char b : bytes) add(b);
  }
  void add(uint64_t value) {
    for (int i = 0; i < 8; ++i) add(static_cast<unsigned char>(value >> (8 * i)));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::string mediaVersion(std::string_view dataUrl) {
  Fnv1a h;
  h.add(uint64_t(dataUrl.size()));
  if (dataUrl.size() <= 3 * kWindow) {
    h.add(dataUrl);
  } else {
    h.add(dataUrl.substr(0, kWindow));
    h.add(dataUrl.substr(dataUrl.size() / 2 - kWindow / 2, kWindow));
    h.add(dataUrl.substr(dataUrl.size() - kWindow));
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string out(16, '0');
  uint64_t v = h.value();
  for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = hex[v & 0xf];
  return out;
}

std::string photoMediaPath(std::string_view dataUrl) {
  return "/media/photo/" + mediaVersion(dataUrl);
}

std::string annexMediaPath(std::string_view id, std::string_view dataUrl) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out = "/media/annex/";
  out.reserve(out.size() + id.size() * 3 + 17);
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
  out += mediaVersion(dataUrl);
  return out;
}

}  // namespace cv
