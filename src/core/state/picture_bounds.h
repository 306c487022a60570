#pragma once
// Pictures read from outside (annexes, the portrait, a data file's contents) are measured from
// their header before anything is decoded: a small file can hold a picture of billions of pixels,
// whose decoding would take gigabytes. Above the bound a picture is refused, never decoded.
#include <QImageReader>
#include <QtGlobal>
#include <string>

namespace cv {

// The most pixels decoded at once: a 7,300 × 5,500 scan, 160 MB as 32-bit pixels.
inline constexpr qint64 MAX_PICTURE_PIXELS = 40'000'000;

// True when `reader` may decode its picture: its size is known from the header and, at the size
// it will be decoded at (the scaled size, when set, of a JPEG decoded row by row; else its whole
// size), within
// MAX_PICTURE_PIXELS. Sets the reader's
// allocation limit to match. Otherwise false, with the reason in `error`, in Romanian words that
// follow the picture's name ("are prea mulți pixeli (15000 × 15000)").
bool withinPictureBounds(QImageReader& reader, std::string* error);

// The web engine decodes the pictures it is given whole (the preview, the PDF's print, the
// portrait's framing). Why the picture in `bytes` must not be given to it: its header gives more
// than MAX_PICTURE_PIXELS ("are prea mulți pixeli (15000 × 15000)"). Empty when it may be, or
// when its header gives no size.
std::string tooManyPixelsForThePage(QIODevice& bytes);
std::string tooManyPixelsForThePage(const std::string& bytes);

}  // namespace cv
