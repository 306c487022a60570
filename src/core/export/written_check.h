#pragma once
// What an export wrote, read back from the disk before the file takes its name: a disk that
// fills up, or a writer whose error went unseen, must never leave a truncated or empty file under
// the name the teacher is told.
#include <string>

namespace cv {

// Why the file at `path` is not a whole PDF (empty, no "%PDF-" header, or no "startxref" and
// "%%EOF" in its last kilobyte, where every PDF writer ends the file); empty when it is one.
std::string checkWrittenPdf(const std::string& path);

// Why the file at `path` is not a whole ZIP archive (a .docx): empty, or no end-of-central-
// directory record whose central directory lies in the file and begins with an entry; empty when
// it is one.
std::string checkWrittenZip(const std::string& path);

}  // namespace cv
