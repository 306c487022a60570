#include "panels/photo_panel.h"

#include <QFileInfo>
#include <QImage>

#include "compose/media_paths.h"
#include "frame/app_core.h"
#include "state/annex_file.h"
#include "state/data_url.h"
#include "text_rules.h"

namespace cv {

namespace {

constexpr const char* kUnprocessable = "Fotografia nu a putut fi procesată.";

// The dialog closes and forgets the chosen picture; the page drops it when data-src goes.
void closeDialog(OpContext& c) {
  c.core.dropChosenPhoto();
  c.patch.cls("#photoCropModal", "open", false);
  c.patch.removeAttr("photoCropCanvas", "data-src");
}

bool isFramedPhoto(const std::string& dataUrl) {
  const DecodedDataUrl d = decodeDataUrl(dataUrl);
  if (d.mimeType != "image/jpeg" || d.bytes.empty()) return false;
  const QImage image = QImage::fromData(QByteArray::fromRawData(d.bytes.data(), qsizetype(d.bytes.size())), "JPEG");
  return image.width() == PHOTO_CROP_W && image.height() == PHOTO_CROP_H;
}

}  // namespace

void renderPhotoControl(const Json& state, Patch& patch) {
  const std::string photo = text(map(state, "profile"), "photo");
  if (photo.empty()) {
    patch.html("photoThumb", "<span>Fără foto</span>");
    patch.attr("photoRemoveBtn", "hidden", "");
    return;
  }
  patch.html("photoThumb", "<img src=\"" + esc(photoMediaPath(photo)) + "\" alt=\"Fotografie de profil\">");
  patch.removeAttr("photoRemoveBtn", "hidden");
}

void choosePhoto(OpContext& c, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  const std::string& path = paths.front();
  if (!isImageType(fileMimeType(path))) {
    c.patch.toast("Selectați un fișier imagine.");
    return;
  }
  const QFileInfo info(QString::fromStdString(path));
  if (info.size() > MAX_FILE_BYTES) {
    c.patch.toast("Imaginea depășește 20 MB și nu a fost adăugată.");
    return;
  }
  if (!info.isReadable()) {
    c.patch.toast(kUnprocessable);
    return;
  }
  // The page decodes the picture from this URL, then opens the dialog (or reports the failure).
  c.patch.attr("photoCropCanvas", "data-src", c.core.showChosenPhoto(path));
}

void opApplyPhotoCrop(OpContext& c) {
  const std::string photo = text(c.args, "photo");
  closeDialog(c);
  if (!isFramedPhoto(photo)) {
    c.patch.toast(kUnprocessable);
    return;
  }
  mapRef(c.state, "profile")["photo"] = photo;
  renderPhotoControl(c.state, c.patch);
  c.core.preview().refresh(c.state, c.patch);
  c.core.persistence().scheduleSave();
  c.patch.toast("Fotografia a fost încadrată și adăugată în CV.");
}

void opClosePhotoCrop(OpContext& c) { closeDialog(c); }

void opPhotoCropFailed(OpContext& c) {
  closeDialog(c);
  c.patch.toast(kUnprocessable);
}

void opRemoveProfilePhoto(OpContext& c) {
  mapRef(c.state, "profile")["photo"] = "";
  renderPhotoControl(c.state, c.patch);
  c.core.preview().refresh(c.state, c.patch);
  c.core.persistence().scheduleSave();
  c.patch.toast("Fotografia a fost eliminată.");
}

}  // namespace cv
