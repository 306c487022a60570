#pragma once
// The portrait on the profile panel: its control (thumbnail, "Elimină"), the choice of a picture
// and the framing dialog. The page frames the picture on its canvas (that needs the web engine);
// the core checks the chosen file, serves it to the dialog by URL and keeps the framed 600 × 800
// JPEG, the only portrait data that reaches it.
#include <string>
#include <vector>

#include "runtime/operations.h"

namespace cv {

inline constexpr int PHOTO_CROP_W = 600;
inline constexpr int PHOTO_CROP_H = 800;

// Whether `dataUrl` is a framed portrait: a 600 × 800 JPEG that decodes.
bool isFramedPhoto(const std::string& dataUrl);

// The picture `bytes` framed as a chosen portrait is, without the dialog: its middle cut to 3:4,
// made 600 × 800, as a JPEG data URL. Empty when it cannot be: `refusal` then holds the notice
// (a picture beyond the pixel bound: "Imaginea are prea mulți pixeli (…) și nu a fost adăugată.").
std::string framePortrait(const std::string& bytes, std::string* refusal);

// The thumbnail and the visibility of "Elimină".
void renderPhotoControl(const Json& state, Patch& patch);

// The file chosen in the portrait chooser (the first one counts).
void choosePhoto(OpContext& c, const std::vector<std::string>& paths);

// Closes the framing dialog and forgets the picture chosen.
void closePhotoDialog(OpContext& c);

void opApplyPhotoCrop(OpContext& c);    // args.photo: the framed JPEG as a data URL
void opClosePhotoCrop(OpContext& c);
void opPhotoCropFailed(OpContext& c);  // the page could not decode the chosen picture
void opRemoveProfilePhoto(OpContext& c);

// Media routes: the portrait, and the picture chosen for it while it is being framed.
std::optional<MediaReply> photoMedia(AppCore& core, const std::string& path);

}  // namespace cv
