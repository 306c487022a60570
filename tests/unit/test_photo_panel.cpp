// The portrait through a real core: the choice of a picture and its refusals, the URL the framing
// dialog reads it from, the framed photo it keeps, removal.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "core_fixture.h"
#include "compose/media_paths.h"
#include "panels/photo_panel.h"
#include "picture_fixtures.h"
#include "state/annex_file.h"

namespace {

using cv::Patch;

// Collects the patches the core pushes on its own, as filesChosen does; the patches of c.run come
// back as return values instead. With nothing pushed, last() gives an empty array, in which find()
// matches nothing.
struct Captured : PushedPatches {
  using PushedPatches::PushedPatches;
  Json last() const { return patches.empty() ? Json::array() : patches.back(); }
};

// Reads the first step that matches. Without an id the result is the step's second element; with
// one, a step of four or more elements gives its fourth, or "null" when that is no string, and a
// shorter step gives its third as dumped JSON. No match gives "".
std::string find(const Json& steps, const std::string& kind, const std::string& id = "") {
  for (const Json& s : steps) {
    if (s[0] != kind) continue;
    if (id.empty()) return s[1];
    if (s[1] == id) return s.size() > 3 ? (s[3].is_string() ? s[3].get<std::string>() : "null") : s[2].dump();
  }
  return "";
}

// Encodes a flat-coloured picture in memory. A format other than "JPEG" gets the PNG type in the
// URL, so the two must be passed as a matching pair.
std::string jpegDataUrl(int w, int h, const char* format = "JPEG") {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(10, 90, 160));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 90);
  const std::string type = std::string(format) == "JPEG" ? "image/jpeg" : "image/png";
  return "data:" + type + ";base64," + bytes.toBase64().toStdString();
}

std::string write(const Core& c, const char* name, const QByteArray& content, qint64 size = -1) {
  QFile f(c.dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(content);
  // Growing the file this way gives it a size over 20 MB without building that content in memory;
  // -1 leaves it as written.
  if (size >= 0) f.resize(size);
  return c.dir.filePath(name).toStdString();
}

TEST(PhotoPanel, ChoosingAPictureServesItToTheDialogOrRefusesIt) {
  Core c;
  c.run("startup");
  Captured pushed(*c.core);
  const Patch opened = c.run("openFileChooser", {}, {{"chooser", "photoFile"}});
  EXPECT_EQ(find(opened.steps(), "click"), "photoFile");

  const struct { std::string path; const char* toast; } refusals[] = {
      {write(c, "cv.pdf", "%PDF"), "Selectați un fișier imagine."},
      {write(c, "mare.jpg", "", cv::MAX_FILE_BYTES + 1), "Imaginea depășește 20 MB și nu a fost adăugată."},
      // The page would decode it whole to frame it.
      {write(c, "bomba.png", pngClaiming({15000, 15000})),
       "Imaginea are prea mulți pixeli (15000 × 15000) și nu a fost adăugată."},
  };
  for (const auto& r : refusals) {
    c.core->filesChosen("photoFile", {r.path});
    EXPECT_EQ(find(pushed.last(), "toast"), r.toast);
    // The empty result shows that a refused file puts no picture URL on the dialog's canvas.
    EXPECT_EQ(find(pushed.last(), "attr", "photoCropCanvas"), "");
  }

  // The size limit is inclusive: one byte more is refused above. Content that is no picture passes
  // this step too.
  const std::string picture = write(c, "portret.jpg", "not decoded here", cv::MAX_FILE_BYTES);  // exactly 20 MB
  c.core->filesChosen("photoFile", {picture, write(c, "al-doilea.jpg", "x")});
  const std::string url = find(pushed.last(), "attr", "photoCropCanvas");
  // rfind from position 0 is a prefix test.
  ASSERT_EQ(url.rfind("/media/chosen/", 0), 0u) << url;
  const auto reply = c.core->media(url);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->filePath, picture);  // the host streams the first chosen file
  EXPECT_EQ(reply->mimeType, "image/jpeg");

  // Choosing again gives a new URL; closing forgets the picture.
  c.core->filesChosen("photoFile", {picture});
  const std::string again = find(pushed.last(), "attr", "photoCropCanvas");
  EXPECT_NE(again, url);
  EXPECT_FALSE(c.core->media(url));
  const Patch closed = c.run("closePhotoCrop");
  EXPECT_EQ(find(closed.steps(), "attr", "photoCropCanvas"), "null");
  EXPECT_FALSE(c.core->media(again));
  // Choosing and closing leave the profile alone; the photo is written by applyPhotoCrop.
  EXPECT_EQ(c.profile()["photo"], "");
}

TEST(PhotoPanel, OnlyAFramed600By800JpegIsKept) {
  Core c;
  c.run("startup");
  const std::string framed = jpegDataUrl(600, 800);
  // In turn: a wrong height, the right size in the wrong format, three zero bytes labelled as
  // JPEG, and no data. Each must leave the profile without a photo.
  const std::string rejected[] = {jpegDataUrl(600, 600), jpegDataUrl(600, 800, "PNG"), "data:image/jpeg;base64,AAAA", ""};
  for (const std::string& photo : rejected) {
    const Patch p = c.run("applyPhotoCrop", {}, {{"photo", photo}});
    EXPECT_EQ(p.find("toast", ""), "Fotografia nu a putut fi procesată.");
    EXPECT_EQ(c.profile()["photo"], "");
  }
  const Patch p = c.run("applyPhotoCrop", {}, {{"photo", framed}});
  EXPECT_EQ(p.find("toast", ""), "Fotografia a fost încadrată și adăugată în CV.");
  // The data URL is stored exactly as the dialog sent it, not encoded again.
  EXPECT_EQ(c.profile()["photo"], framed);
  EXPECT_NE(p.find("html", "photoThumb").find("<img src=\"/media/photo/"), std::string::npos);
  EXPECT_EQ(find(p.steps(), "attr", "photoRemoveBtn"), "null");  // "Elimină" shown
  EXPECT_TRUE(c.core->persistence().savePending());
  EXPECT_EQ(c.core->media(cv::photoMediaPath(framed))->mimeType, "image/jpeg");

  const Patch removed = c.run("removeProfilePhoto");
  EXPECT_EQ(removed.find("toast", ""), "Fotografia a fost eliminată.");
  EXPECT_EQ(c.profile()["photo"], "");
  EXPECT_EQ(removed.find("html", "photoThumb"), "<span>Fără foto</span>");
  EXPECT_EQ(find(removed.steps(), "attr", "photoRemoveBtn"), "");  // hidden again
}

TEST(PhotoPanel, APortraitBeyondThePixelBoundIsNotServedToThePage) {
  // A data file can hold any picture as the portrait.
  Core c;
  const std::string bomb = "data:image/png;base64," + pngClaiming({15000, 15000}).toBase64().toStdString();
  // Stored before startup, the portrait reaches the profile without passing applyPhotoCrop and its
  // checks.
  c.core->store().put(cv::STORAGE_KEY, Json{{"profile", {{"photo", bomb}}}}.dump());
  c.run("startup");
  // The oversized portrait stays in the profile, so the refusal below comes from media() and not
  // from a missing photo.
  ASSERT_EQ(c.profile()["photo"], bomb);
  EXPECT_FALSE(c.core->media(cv::photoMediaPath(bomb)));
}

TEST(PhotoPanel, APictureThePageCannotDecodeIsReported) {
  Core c;
  c.run("startup");
  const Patch p = c.run("photoCropFailed");
  EXPECT_EQ(p.find("toast", ""), "Fotografia nu a putut fi procesată.");
  EXPECT_EQ(c.profile()["photo"], "");
}

}  // namespace
