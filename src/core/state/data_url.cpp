/*
 * Takes a data URL apart leniently: a malformed head keeps the default type, and Qt's default
 * base64 decoding skips characters outside the alphabet instead of failing.
 */
#include "state/data_url.h"

#include <QByteArray>

namespace cv {

DecodedDataUrl decodeDataUrl(std::string_view dataUrl) {
  DecodedDataUrl out{"application/octet-stream", {}};
  const size_t comma = dataUrl.find(',');
  const std::string_view head = dataUrl.substr(0, comma);
  constexpr std::string_view prefix = "data:", marker = ";base64";
  const size_t at = head.find(marker);
  if (head.substr(0, prefix.size()) == prefix && at != std::string_view::npos) {
    // For "data:text/plain;base64,QQ==" the marker is at 15, so 10 characters are taken:
    // "text/plain".
    out.mimeType = std::string(head.substr(prefix.size(), at - prefix.size()));
  }
  if (comma == std::string_view::npos) return out;
  const std::string_view payload = dataUrl.substr(comma + 1);
  const QByteArray decoded = QByteArray::fromBase64(
      QByteArray::fromRawData(payload.data(), qsizetype(payload.size())));
  out.bytes.assign(decoded.constData(), size_t(decoded.size()));
  return out;
}

}  // namespace cv
