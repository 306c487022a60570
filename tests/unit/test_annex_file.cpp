// Chosen files: their type, the size text, and the reduction of large pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "picture_fixtures.h"
#include "qt_app.h"
#include "state/annex_file.h"

namespace cv {
namespace {

QByteArray encode(const QImage& image, const char* format, int quality = 90) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

QImage gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 100));
  }
  return image;
}

// A JPEG of w × h made exactly `size` bytes long: decoders stop at the end-of-image marker.
QByteArray jpegOfSize(int w, int h, qsizetype size) {
  QByteArray bytes = encode(gradient(w, h), "JPEG");
  EXPECT_LT(bytes.size(), size);
  bytes.append(size - bytes.size(), '\0');
  return bytes;
}

QSize decodedSize(const QByteArray& bytes) { return QImage::fromData(bytes).size(); }

TEST(AnnexFile, FormatBytes) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0 B"},          {-5, "0 B"},           {1023, "1023 B"},       {1024, "1.0 KB"},
      {1536, "1.5 KB"},    {1048575, "1024.0 KB"}, {1048576, "1.0 MB"},    {20971520, "20.0 MB"},
      {2500000, "2.4 MB"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(formatBytes(n), text) << n;
}

TEST(AnnexFile, TheKindAsATeacherNamesIt) {
  const std::pair<std::string, std::string> kinds[] = {
      {"application/pdf", "PDF"},       {"image/jpeg", "Imagine JPEG"}, {"image/png", "Imagine PNG"},
      {"image/webp", "Imagine WebP"},   {"image/svg+xml", "Imagine"},   {"", "Fișier"},
      {"application/zip", "Fișier"},
  };
  for (const auto& [type, kind] : kinds) EXPECT_EQ(plainFileType(type), kind) << type;
}

TEST(AnnexFile, TypeFromTheNameThenTheContent) {
  QTemporaryDir dir;
  auto file = [&](const char* name, const QByteArray& content) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return dir.filePath(name).toStdString();
  };
  const QByteArray pdf("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n");
  EXPECT_EQ(fileMimeType(file("a.pdf", pdf)), "application/pdf");
  EXPECT_EQ(fileMimeType(file("b.PNG", "x")), "image/png");  // the name decides, as in a browser
  EXPECT_EQ(fileMimeType(file("c.jpeg", "x")), "image/jpeg");
  EXPECT_EQ(fileMimeType(file("d.docx", "PK\x03\x04")),
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
  EXPECT_EQ(fileMimeType(file("scan", pdf)), "application/pdf");  // no extension: the content
  EXPECT_TRUE(isPdfType("application/pdf"));
  EXPECT_FALSE(isPdfType("application/PDF"));
  EXPECT_TRUE(isImageType("image/svg+xml"));
  EXPECT_FALSE(isImageType("application/pdf"));
}

TEST(AnnexFile, LargePicturesAreReducedSmallOnesKeptAsRead) {
  ensureQtApp();
  struct Case {
    int w, h;
    qsizetype size;
    bool reencoded;
    QSize result;
  };
  const Case cases[] = {
      {1900, 1000, 2'499'999, false, {1900, 1000}},  // small in bytes and in pixels
      {2400, 1200, 2'499'999, true, {1900, 950}},    // small in bytes, a side longer than 1900
      {2400, 1200, 2'500'000, true, {1900, 950}},
      {1200, 2400, 3'000'000, true, {950, 1900}},
      {800, 600, 2'500'000, true, {800, 600}},  // re-encoded even when already small enough
      {1900, 1000, 2'600'000, true, {1900, 1000}},
  };
  for (const Case& c : cases) {
    const QByteArray input = jpegOfSize(c.w, c.h, c.size);
    const OptimizedImage out = optimizeImage(input, "image/png");
    EXPECT_EQ(out.reencoded, c.reencoded) << c.w << "x" << c.h << " " << c.size;
    EXPECT_EQ(decodedSize(out.bytes), c.result) << c.w << "x" << c.h << " " << c.size;
    if (c.reencoded) {
      EXPECT_EQ(out.mimeType, "image/jpeg");
      EXPECT_TRUE(out.bytes.startsWith("\xff\xd8\xff"));
      EXPECT_LT(out.bytes.size(), input.size());
    } else {
      EXPECT_EQ(out.mimeType, "image/png");  // the type as given
      EXPECT_EQ(out.bytes, input);
    }
  }
}

TEST(AnnexFile, APictureWithTooManyPixelsIsRefusedUndecoded) {
  ensureQtApp();
  // What decoding it would take is never allocated.
  const QByteArray png = pngClaiming(QSize(15000, 15000));
  const OptimizedImage refused = optimizeImage(png, "image/png");
  EXPECT_EQ(refused.refused, "are prea mulți pixeli (15000 × 15000)");
  EXPECT_FALSE(refused.reencoded);
}

TEST(AnnexFile, AProgressiveJpegCountsAllItsPixelsWhateverItIsReducedTo) {
  ensureQtApp();
  // 48 bytes: the header of a progressive JPEG of 59934 × 8283, whose decoding keeps the
  // coefficients of every pixel (a gigabyte) even at an eighth of its size; then its first scan.
  const QByteArray progressive = QByteArray::fromBase64("/9hPT//CABEIIFvqHgMBIgACEQEDEdoADAMBMQIRAw4AGAH/2gAMAwExAhEDEQAY");
  EXPECT_EQ(optimizeImage(progressive, "image/jpeg").refused, "are prea mulți pixeli (59934 × 8283)");
  // The same frame, sequential with every component in its first scan, is decoded by rows at an
  // eighth of its size: not refused (and, being cut short, kept as read).
  QByteArray sequential = progressive;
  sequential[5] = char(0xc0);
  const OptimizedImage kept = optimizeImage(sequential, "image/jpeg");
  EXPECT_EQ(kept.refused, "");
  EXPECT_EQ(kept.bytes, sequential);
}

TEST(AnnexFile, AnUndecodablePictureIsKeptAsRead) {
  ensureQtApp();
  const QByteArray garbage(2'600'000, '\x42');
  const OptimizedImage out = optimizeImage(garbage, "image/jpeg");
  EXPECT_FALSE(out.reencoded);
  EXPECT_EQ(out.bytes, garbage);
  EXPECT_EQ(out.mimeType, "image/jpeg");
}

TEST(AnnexFile, TransparencyBecomesWhiteNotBlack) {
  ensureQtApp();
  // Noise keeps the PNG above the threshold; the right half is fully transparent.
  QImage image(1200, 900, QImage::Format_ARGB32);
  QRandomGenerator rng(7);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, x < 600 ? (rng.generate() | 0xff000000u) : 0u);
    }
  }
  const QByteArray png = encode(image, "PNG");
  ASSERT_GE(png.size(), OPTIMIZE_FROM_BYTES);
  const OptimizedImage out = optimizeImage(png, "image/png");
  ASSERT_TRUE(out.reencoded);
  const QImage result = QImage::fromData(out.bytes);
  ASSERT_EQ(result.size(), QSize(1200, 900));
  const QRgb pixel = result.pixel(900, 450);
  EXPECT_GT(qRed(pixel), 245);
  EXPECT_GT(qGreen(pixel), 245);
  EXPECT_GT(qBlue(pixel), 245);
}

}  // namespace
}  // namespace cv
