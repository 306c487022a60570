#pragma once
// Paths under which the preview sheet shows the portrait and the image annexes. The sheet never
// carries image data itself: the program's URL handler serves these paths, the portrait from the
// document (decoding its data URL), an annex from the annex store.
//
//   /media/photo/<v>        the profile portrait (`profile.photo`); <v> = mediaVersion(data URL)
//   /media/annex/<id>/<v>   the stored bytes of the attachment whose `id` is <id>; <v> is the
//                           version of those bytes (the record's `contentVersion`). The id is
//                           percent-encoded (every byte outside A-Z a-z 0-9 - . _ ~ as %XX,
//                           upper-case hex), so the handler percent-decodes the segment
//   /media/chosen/<token>   the picture just chosen for the portrait, while it is being framed
//
// The versions only make a URL change when the image changes, so the web engine reloads an image
// exactly when needed.
#include <string>
#include <string_view>

namespace cv {

// 16 lower-case hex digits: 64-bit FNV-1a over the length and, for long data, three 4096-byte
// windows (start, middle, end) instead of the whole text, so multi-megabyte images cost
// microseconds. Short data is hashed whole.
std::string mediaVersion(std::string_view dataUrl);

std::string photoMediaPath(std::string_view dataUrl);
std::string annexMediaPath(std::string_view id, std::string_view version);
std::string chosenMediaPath(std::string_view token);

}  // namespace cv
