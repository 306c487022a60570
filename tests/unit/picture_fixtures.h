#pragma once
// Pictures for the tests that check the pixel bound: a small PNG whose header claims a size.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

// A PNG of 8 × 8 grey pixels whose header says `claimed`: a picture bomb as a reader measures it,
// whose decoding would take claimed.width() × claimed.height() pixels.
inline QByteArray pngClaiming(QSize claimed) {
  QImage small(8, 8, QImage::Format_Grayscale8);
  small.fill(0);
  QByteArray png;
  QBuffer out(&png);
  out.open(QIODevice::WriteOnly);
  small.save(&out, "PNG");
  // IHDR's width and height, right after the signature and the chunk's length and type, then the
  // chunk's checksum over its type and data.
  qToBigEndian<quint32>(quint32(claimed.width()), png.data() + 16);
  qToBigEndian<quint32>(quint32(claimed.height()), png.data() + 20);
  quint32 crc = 0xffffffffu;
  for (int i = 12; i < 29; ++i) {
    crc ^= quint8(png[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  qToBigEndian<quint32>(~crc, png.data() + 29);
  return png;
}
