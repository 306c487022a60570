#include "export/docx/zip_package.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace cv::docx {

namespace {

// Every entry is dated 2024-01-01 00:00 (the archive's MS-DOS form), so that the same document
// always gives the same bytes.
constexpr uint16_t kDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
constexpr uint16_t kDosTime = 0;
constexpr uint16_t kVersion = 20;         // 2.0: what DEFLATE needs
constexpr uint16_t kUtf8Name = 1u << 11;  // the entry's name is UTF-8
constexpr uint16_t kStored = 0, kDeflated = 8;
constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
// Without the ZIP64 extension, sizes and offsets have 32 bits and the entries number 16.
constexpr uint64_t kMaxBytes = 0xFFFFFFFFu;
constexpr size_t kMaxEntries = 0xFFFF;
constexpr size_t kChunk = 1 << 16;

void put16(std::string& out, uint16_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8);
}

void put32(std::string& out, uint32_t v) {
  put16(out, uint16_t(v & 0xFFFF));
  put16(out, uint16_t(v >> 16));
}

// The data as a raw DEFLATE stream (no zlib header or trailer), as ZIP stores it.
std::string deflated(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw ZipError("deflateInit2");
  }
  std::string out;
  char buffer[kChunk];
  size_t offset = 0;
  int flush = Z_NO_FLUSH;
  while (flush != Z_FINISH) {
    const size_t take = std::min(kChunk, data.size() - offset);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + offset));
    stream.avail_in = uInt(take);
    offset += take;
    flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = uInt(kChunk);
      if (deflate(&stream, flush) == Z_STREAM_ERROR) {
        deflateEnd(&stream);
        throw ZipError("deflate");
      }
      out.append(buffer, kChunk - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return out;
}

bool plainAscii(const std::string& name) {
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The fields the local header and the central directory's record of an entry share, from the
// version needed to the lengths of the name and of the extra field.
void putCommon(std::string& out, const std::string& name, uint16_t method, uint32_t crc, uint64_t packed,
               uint64_t size) {
  put16(out, kVersion);
  put16(out, plainAscii(name) ? 0 : kUtf8Name);
  put16(out, method);
  put16(out, kDosTime);
  put16(out, kDosDate);
  put32(out, crc);
  put32(out, uint32_t(packed));
  put32(out, uint32_t(size));
  put16(out, uint16_t(name.size()));
  put16(out, 0);
}

}  // namespace

std::string packZip(const std::vector<ZipEntry>& entries) {
  if (entries.size() > kMaxEntries) throw ZipError("prea multe fișiere în arhivă");
  std::string archive, directory;
  for (const ZipEntry& entry : entries) {
    if (entry.name.empty() || entry.name.size() > 0xFFFF) throw ZipError("nume de fișier nepotrivit în arhivă");
    const uint32_t crc = uint32_t(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(entry.data.data()),
                                          entry.data.size()));
    const std::string packed = entry.deflate ? deflated(entry.data) : std::string();
    const std::string_view stored = entry.deflate ? std::string_view(packed) : entry.data;
    const uint16_t method = entry.deflate ? kDeflated : kStored;
    const uint64_t offset = archive.size();
    if (entry.data.size() > kMaxBytes || offset + stored.size() + 30 + entry.name.size() > kMaxBytes) {
      throw ZipError("arhiva ar depăși 4 GB");
    }
    put32(archive, kLocalHeader);
    putCommon(archive, entry.name, method, crc, stored.size(), entry.data.size());
    archive += entry.name;
    archive += stored;

    put32(directory, kCentralHeader);
    put16(directory, kVersion);  // made by: MS-DOS attributes, version 2.0
    putCommon(directory, entry.name, method, crc, stored.size(), entry.data.size());
    put16(directory, 0);  // comment
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, uint32_t(offset));
    directory += entry.name;
  }
  const uint64_t directoryOffset = archive.size();
  if (directoryOffset + directory.size() > kMaxBytes) throw ZipError("arhiva ar depăși 4 GB");
  archive += directory;
  put32(archive, kEndOfDirectory);
  put16(archive, 0);  // this disk
  put16(archive, 0);  // the directory's disk
  put16(archive, uint16_t(entries.size()));
  put16(archive, uint16_t(entries.size()));
  put32(archive, uint32_t(directory.size()));
  put32(archive, uint32_t(directoryOffset));
  put16(archive, 0);  // comment
  return archive;
}

}  // namespace cv::docx
