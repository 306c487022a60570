/*
 * Judges a finished PDF or ZIP from pieces read back from the disk, not from the whole content.
 * Both checks take those pieces from readEnds, return its error text first and give an empty
 * string when every test passes. The ZIP check then opens the file again, at the offset its end
 * record names.
 */
#include "export/written_check.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace cv {

namespace {

// The file's first `head` and last `tail` bytes (the whole file when shorter), or an error.
struct Ends {
  QByteArray head, tail;
  qint64 size = 0;
  std::string error;
};

Ends readEnds(const std::string& path, qint64 head, qint64 tail) {
  Ends e;
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) {
    e.error = "fișierul scris nu poate fi citit: " + f.errorString().toStdString();
    return e;
  }
  e.size = f.size();
  if (e.size == 0) {
    e.error = "fișierul scris este gol";
    return e;
  }
  e.head = f.read(head);
  // A file shorter than `tail` is read from offset 0, so head and tail may overlap.
  if (f.seek(std::max<qint64>(0, e.size - tail))) e.tail = f.read(tail);
  if (f.error() != QFileDevice::NoError) e.error = "fișierul scris nu poate fi citit: " + f.errorString().toStdString();
  return e;
}

}  // namespace

std::string checkWrittenPdf(const std::string& path) {
  const Ends e = readEnds(path, 8, 1024);
  if (!e.error.empty()) return e.error;
  if (!e.head.startsWith("%PDF-")) return "fișierul scris nu începe ca un PDF";
  if (!e.tail.contains("startxref") || !e.tail.contains("%%EOF")) return "fișierul PDF scris este trunchiat";
  return {};
}

std::string checkWrittenZip(const std::string& path) {
  // The end record (22 bytes and a comment of at most 65,535) closes the archive.
  constexpr qint64 kEnd = 22, kSearch = kEnd + 0xFFFF;
  const Ends e = readEnds(path, 0, kSearch);
  if (!e.error.empty()) return e.error;
  const qsizetype at = e.tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
  // The 22 bytes required here keep the fixed-offset reads below inside the buffer.
  if (at < 0 || e.tail.size() - at < kEnd) return "arhiva scrisă este trunchiată";
  const auto* end = reinterpret_cast<const uchar*>(e.tail.constData() + at);
  const qint64 entries = qFromLittleEndian<quint16>(end + 10);
  const qint64 dirSize = qFromLittleEndian<quint32>(end + 12), dirOffset = qFromLittleEndian<quint32>(end + 16);
  // From a position in the tail to one in the file: with 100,000 bytes, a tail of 65,557 and `at`
  // 65,535, the record starts at 99,978.
  const qint64 endOffset = e.size - e.tail.size() + at;
  // The directory must end exactly where the end record starts; the 64-bit sum cannot wrap.
  if (entries == 0 || dirOffset + dirSize != endOffset) return "directorul arhivei scrise nu se potrivește cu fișierul";
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly) || !f.seek(dirOffset) || f.read(4) != QByteArray("PK\x01\x02", 4)) {
    return "directorul arhivei scrise nu începe cu o intrare";
  }
  return {};
}

}  // namespace cv
