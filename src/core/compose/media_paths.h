#pragma once
// Paths under which the preview sheet shows the portrait and the image annexes. The sheet never
// carries image data itself: the program's URL handler serves these paths from the current
// document, decoding the data URL and answering with its MIME type.
//
//   /media/photo/<v>        the profile portrait (`profile.photo`)
//   /media/annex/<id>/<v>   the data URL of the attachment whose `id` is <id>; the id is
//                           percent-encoded (every byte outside A-Z a-z 0-9 - . _ ~ as %XX,
//                           upper-case hex), so the handler percent-decodes the segment
//
// <v> is mediaVersion(dataUrl): it only makes the URL change when the image changes, so the web
// engine reloads an image exactly when needed. The handler ignores it.
#include <string>
#include <string_view>

namespace cv {

// 16 lower-case hex digits: 64-bit FNV-1a over the length and, for long data, three 4096-byte
// windows (start, middle, end) instead of the whole text, so multi-megabyte images cost
// microseconds. Short data is hashed whole.
std::string mediaVersion(std::string_view dataUrl);

std::string photoMediaPath(std::string_view dataUrl);
std::string annexMediaPath(std::string_view id, std::string_view dataUrl);

}  // namespace cv
