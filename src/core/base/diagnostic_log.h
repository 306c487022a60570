#pragma once
// The diagnostic log: background failures that the user need not see are written here, with a
// time stamp, to a file in the data folder and to the standard error stream.
#include <string>

namespace cv {

void setDiagnosticLogFile(const std::string& path);
void logDiagnostic(const std::string& message);

}  // namespace cv
