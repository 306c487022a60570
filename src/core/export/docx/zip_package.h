#pragma once
// The packager: writes the parts of an Open Packaging Conventions package into one ZIP archive in
// memory (its records written here, DEFLATE by zlib). Parts are stored in the given order; text
// parts are compressed with DEFLATE, parts that are already compressed (JPEG, PNG, GIF pictures)
// are stored as they are, which costs nothing in size and saves the time of deflating megabytes of
// photographs.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cv::docx {

struct ZipEntry {
  std::string name;       // path inside the archive, without a leading slash
  std::string_view data;  // borrowed: must live until packZip returns
  bool deflate = true;
};

struct ZipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The archive's bytes. Throws ZipError when the archive would need the ZIP64 extension (4 GB, 65 535
// entries), for an empty or overlong name, or when zlib fails.
std::string packZip(const std::vector<ZipEntry>& entries);

}  // namespace cv::docx
