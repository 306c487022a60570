#pragma once
// Saving exported files into the user's Downloads folder, the way a browser does: the file keeps
// its name, or gets " (1)", " (2)"… before its extension when the name is taken. The bytes are
// written beside the final name and renamed into place, so a failed save never leaves half a
// file. Safe to call from any thread; concurrent saves never pick the same name.
#include <functional>
#include <string>

namespace cv {

// The system's Downloads folder (the user's own location, e.g. ~/Downloads), or the home
// folder when the system names none. It may not exist yet.
std::string downloadsFolder();

struct SavedFile {
  bool ok = false;
  std::string path;   // the file written, when ok
  std::string error;  // why not, otherwise
};

// Writes `bytes` into `folder` (created when missing) under `fileName` or the first free
// "stem (n).ext".
SavedFile saveToDownloads(const std::string& folder, const std::string& fileName, const std::string& bytes);

// Writes a file into `folder` through `write(path)`, which fills a new file at `path` (a hidden
// name beside the final one) and answers an error text, empty when it succeeded. The finished
// file is then renamed to `fileName` or the first free "stem (n).ext"; a failed or throwing
// `write` leaves nothing behind.
SavedFile saveToDownloadsWith(const std::string& folder, const std::string& fileName,
                              const std::function<std::string(const std::string& path)>& write);

// The n-th candidate name: 0 gives the name itself, n > 0 "stem (n).ext". The extension starts
// at the last dot that is not the first character.
std::string numberedFileName(const std::string& fileName, int n);

}  // namespace cv
