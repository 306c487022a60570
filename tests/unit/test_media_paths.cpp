// Media URLs of the preview: the version follows changes anywhere it samples the data, the
// annex id is percent-encoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose/media_paths.h"

namespace cv {
namespace {

TEST(MediaPaths, VersionFollowsTheData) {
  const std::string small = "data:image/png;base64,AAAA";
  // Three million characters after the prefix, so that the version is tested on data large enough
  // to be sampled and not read whole.
  const std::string large = "data:image/jpeg;base64," + std::string(3'000'000, 'Q');
  const std::string v = mediaVersion(large);
  ASSERT_EQ(v.size(), 16u);
  EXPECT_EQ(v.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A separate copy gives the same version: it depends on the content, not on where the string is
  // stored.
  EXPECT_EQ(mediaVersion(std::string(large)), v);

  // Takes the string by value, so the original stays whole for the next change. The position must
  // be inside the string and hold something other than 'R', or nothing would change.
  auto changedAt = [](std::string s, size_t pos) {
    s[pos] = 'R';
    return s;
  };
  const std::vector<std::pair<std::string, std::string>> changes = {
      {"first byte", changedAt(large, 30)},
      {"middle", changedAt(large, large.size() / 2)},
      {"last byte", changedAt(large, large.size() - 1)},
      {"one byte longer", large + "Q"},
  };
  for (const auto& [what, changed] : changes) EXPECT_NE(mediaVersion(changed), v) << what;

  // Short data is hashed whole.
  EXPECT_NE(mediaVersion(small), mediaVersion(changedAt(small, 24)));
}

TEST(MediaPaths, Paths) {
  const std::string data = "data:image/png;base64,AAAA";
  const std::string v = mediaVersion(data);
  EXPECT_EQ(photoMediaPath(data), "/media/photo/" + v);
  EXPECT_EQ(annexMediaPath("k3x9a0b1c2d3", v), "/media/annex/k3x9a0b1c2d3/" + v);
  // The slash becomes %2F and the question mark %3F, so the id stays one path segment and starts
  // no query. "é" is encoded byte by byte from its UTF-8 form, as %C3%A9, while "~_.-" pass
  // unchanged.
  EXPECT_EQ(annexMediaPath("a b/é?~_.-", v), "/media/annex/a%20b%2F%C3%A9%3F~_.-/" + v);
}

}  // namespace
}  // namespace cv
