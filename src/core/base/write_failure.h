#pragma once
// Why a file could not be written, in the words the teacher acts on. The causes come from where
// the writing failed: SQLite's messages ("database or disk is full"), the C library's
// ("No space left on device", through Qt's and qpdf's errors), Windows' ("There is not enough
// space on the disk").
#include <string>
#include <string_view>

namespace cv {

// "discul este plin", "dosarul nu permite scrierea", or empty when `error` names neither.
std::string writeFailureCause(std::string_view error);

// `message` ("Exportul PDF nu a reușit") followed by the cause of `error` when known
// ("Exportul PDF nu a reușit: discul este plin."), else by a full stop.
std::string withWriteCause(std::string_view message, std::string_view error);

}  // namespace cv
