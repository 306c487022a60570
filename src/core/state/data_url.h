#pragma once
// Data URLs: "data:<type>;base64,<payload>". Split at the first comma; the type is what stands
// between "data:" and ";base64", else application/octet-stream; an absent payload gives no bytes.
#include <string>
#include <string_view>

namespace cv {

struct DecodedDataUrl {
  std::string mimeType;
  std::string bytes;
};

DecodedDataUrl decodeDataUrl(std::string_view dataUrl);

}  // namespace cv
