// The data file reader on any bytes: it never throws nor crashes, and whatever it accepts, written
// again with the annex contents it handed over, reads back as the same document and contents.
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "state/cv_state.h"
#include "state/data_file.h"

namespace {

using Contents = std::vector<std::pair<Json, cv::DecodedDataUrl>>;

bool read(const std::string& bytes, Json& document, Contents& contents) {
  std::istringstream in(bytes);
  const cv::DataFileRead r = cv::readDataFile(in, [&](const Json& record, cv::DecodedDataUrl content) {
    check(!content.bytes.empty());
    contents.emplace_back(record, std::move(content));
    return true;
  });
  check(r.ok == r.error.empty());
  if (r.ok) document = r.document;
  return r.ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Json document;
  Contents contents;
  if (!read(std::string(reinterpret_cast<const char*>(data), size), document, contents)) return 0;
  cv::normalizeState(document);

  // Written again with the contents handed over (in record order), then read back.
  size_t next = 0;
  std::string file;
  const bool written = cv::writeDataFile(
      document,
      [&](const Json& record) -> std::optional<cv::DecodedDataUrl> {
        if (next < contents.size() && contents[next].first == record) return contents[next++].second;
        return std::nullopt;
      },
      [&](std::string_view piece) {
        file.append(piece);
        return true;
      });
  check(written);
  Json again;
  Contents reread;
  check(read(file, again, reread));
  check(again == document);
  check(reread.size() == next);
  for (size_t i = 0; i < next; ++i) {
    check(reread[i].first == contents[i].first);
    check(reread[i].second.mimeType == contents[i].second.mimeType);
    check(reread[i].second.bytes == contents[i].second.bytes);
  }
  return 0;
}
