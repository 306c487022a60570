#include "panels/photo_panel.h"

#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "base/random_token.h"
#include "base/text_rules.h"
#include "compose/media_paths.h"
#include "runtime/app_core.h"
#include "state/annex_file.h"
#include "state/data_url.h"
#include "state/picture_bounds.h"

namespace cv {

namespace {

constexpr const char* kUnprocessable = "Fotografia nu a putut fi procesată.";

// The picture chosen for the portrait, served under a URL of its own while it is being framed.
struct ChosenPhoto {
  std::string path, token;
};

}  // namespace

// The dialog closes and forgets the chosen picture; the page drops it when data-src goes.
void closePhotoDialog(OpContext& c) {
  c.core.part<ChosenPhoto>() = {};
  c.patch.cls("#photoCropModal", "open", false);
  c.patch.removeAttr("photoCropCanvas", "data-src");
}

bool isFramedPhoto(const std::string& dataUrl) {
  const DecodedDataUrl d = decodeDataUrl(dataUrl);
  if (d.mimeType != "image/jpeg" || d.bytes.empty()) return false;
  QByteArray data = QByteArray::fromRawData(d.bytes.data(), qsizetype(d.bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "JPEG");
  // Measured from its header first: only a picture of the frame's size is decoded at all.
  if (reader.size() != QSize(PHOTO_CROP_W, PHOTO_CROP_H)) return false;
  const QImage image = reader.read();
  return image.width() == PHOTO_CROP_W && image.height() == PHOTO_CROP_H;
}

std::string framePortrait(const std::string& bytes, std::string* refusal) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  // A large picture is decoded at about twice the frame's size, which a JPEG's decoder does
  // while it reads (a scan of millions of pixels never held whole).
  const QSize full = reader.size();
  if (full.width() > 2 * PHOTO_CROP_W && full.height() > 2 * PHOTO_CROP_H) {
    const double k = std::max(2.0 * PHOTO_CROP_W / full.width(), 2.0 * PHOTO_CROP_H / full.height());
    reader.setScaledSize(QSize(int(full.width() * k + 0.5), int(full.height() * k + 0.5)));
  }
  std::string why;
  if (!withinPictureBounds(reader, &why)) {
    *refusal = why.empty() ? kUnprocessable : "Imaginea " + why + " și nu a fost adăugată.";
    return {};
  }
  const QImage image = reader.read();
  if (image.isNull()) {
    *refusal = kUnprocessable;
    return {};
  }
  // The largest 3:4 part of the middle, as the framing dialog first shows it.
  const int w = std::min(image.width(), image.height() * PHOTO_CROP_W / PHOTO_CROP_H);
  const int h = std::min(image.height(), image.width() * PHOTO_CROP_H / PHOTO_CROP_W);
  QImage framed = image.copy((image.width() - w) / 2, (image.height() - h) / 2, w, h)
                      .convertToFormat(QImage::Format_RGB32)
                      .scaled(PHOTO_CROP_W, PHOTO_CROP_H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QByteArray jpeg;
  QBuffer out(&jpeg);
  out.open(QIODevice::WriteOnly);
  if (!framed.save(&out, "JPEG", 90)) {
    *refusal = kUnprocessable;
    return {};
  }
  return "data:image/jpeg;base64," + jpeg.toBase64().toStdString();
}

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
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) {
    c.patch.toast(kUnprocessable);
    return;
  }
  // The page decodes the picture whole to frame it.
  if (const std::string refusal = tooManyPixelsForThePage(file); !refusal.empty()) {
    c.patch.toast("Imaginea " + refusal + " și nu a fost adăugată.");
    return;
  }
  // The page decodes the picture from this URL, then opens the dialog (or reports the failure).
  ChosenPhoto& chosen = c.core.part<ChosenPhoto>();
  chosen = {path, randomToken(16)};
  c.patch.attr("photoCropCanvas", "data-src", chosenMediaPath(chosen.token));
}

void opApplyPhotoCrop(OpContext& c) {
  const std::string photo = text(c.args, "photo");
  closePhotoDialog(c);
  if (!isFramedPhoto(photo)) {
    c.patch.toast(kUnprocessable);
    return;
  }
  mapRef(c.state, "profile")["photo"] = photo;
  renderPhotoControl(c.state, c.patch);
  c.changed();
  c.patch.toast("Fotografia a fost încadrată și adăugată în CV.");
}

void opClosePhotoCrop(OpContext& c) { closePhotoDialog(c); }

void opPhotoCropFailed(OpContext& c) {
  closePhotoDialog(c);
  c.patch.toast(kUnprocessable);
}

void opRemoveProfilePhoto(OpContext& c) {
  mapRef(c.state, "profile")["photo"] = "";
  renderPhotoControl(c.state, c.patch);
  c.changed();
  c.patch.toast("Fotografia a fost eliminată.");
}

std::optional<MediaReply> photoMedia(AppCore& core, const std::string& path) {
  const std::string photo = text(map(core.state(), "profile"), "photo");
  if (!photo.empty() && path == photoMediaPath(photo)) {
    DecodedDataUrl d = decodeDataUrl(photo);
    // A portrait from a data file may be any picture: one the page would decode beyond the bound
    // is not given to it.
    if (!tooManyPixelsForThePage(d.bytes).empty()) return std::nullopt;
    return MediaReply{std::move(d.mimeType), std::move(d.bytes), {}};
  }
  const ChosenPhoto& chosen = core.part<ChosenPhoto>();
  if (!chosen.token.empty() && path == chosenMediaPath(chosen.token)) {
    return MediaReply{fileMimeType(chosen.path), {}, chosen.path};
  }
  return std::nullopt;
}

}  // namespace cv
