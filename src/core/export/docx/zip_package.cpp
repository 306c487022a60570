#include "export/docx/zip_package.h"

#include <zip.h>

#include <memory>

namespace cv::docx {

namespace {

// A fixed time stamp (2024-01-01 00:00, the DOS epoch's form), so that the same document always
// gives the same bytes.
constexpr time_t kEntryTime = 1704067200;

std::string zipMessage(const char* what, zip_error_t* error) {
  return std::string(what) + ": " + zip_error_strerror(error);
}

}  // namespace

std::string packZip(const std::vector<ZipEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) {
    const std::string message = zipMessage("zip_source_buffer_create", &error);
    zip_error_fini(&error);
    throw ZipError(message);
  }
  zip_source_keep(buffer);  // the archive's bytes stay readable after zip_close
  const auto freeBuffer = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>(buffer, zip_source_free);

  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) {
    const std::string message = zipMessage("zip_open_from_source", &error);
    zip_error_fini(&error);
    throw ZipError(message);
  }
  zip_error_fini(&error);
  const auto fail = [&](const char* what) {
    const std::string message = std::string(what) + ": " + zip_strerror(archive);
    zip_discard(archive);
    throw ZipError(message);
  };

  for (const ZipEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    if (!source) fail("zip_source_buffer");
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      fail("zip_file_add");
    }
    const zip_uint64_t at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) < 0) {
      fail("zip_set_file_compression");
    }
    if (zip_file_set_mtime(archive, at, kEntryTime, 0) < 0) fail("zip_file_set_mtime");
  }
  if (zip_close(archive) < 0) fail("zip_close");

  // Read the finished archive back out of the buffer source.
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(buffer, &st) < 0 || !(st.valid & ZIP_STAT_SIZE)) throw ZipError("zip_source_stat");
  std::string bytes(static_cast<size_t>(st.size), '\0');
  if (zip_source_open(buffer) < 0) throw ZipError("zip_source_open");
  const zip_int64_t read = zip_source_read(buffer, bytes.data(), st.size);
  zip_source_close(buffer);
  if (read < 0 || static_cast<zip_uint64_t>(read) != st.size) throw ZipError("zip_source_read");
  return bytes;
}

}  // namespace cv::docx
