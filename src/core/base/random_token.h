#pragma once
// Random names: record ids, the hidden files of saves, the URLs and renders that must not be
// guessed or reused. Lower-case ASCII letters and digits from the system's secure generator.
#include <string>

namespace cv {

std::string randomToken(size_t length);

}  // namespace cv
