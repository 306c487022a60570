#pragma once
// Saving exported files into the user's Downloads folder, the way a browser does: the file keeps
// its name, or gets " (1)", " (2)"… before its extension when the name is taken. The bytes are
// written beside the final name and renamed into place, so a failed save never leaves half a
// file. Safe to call from any thread; concurrent saves never pick the same name.
#include <QFile>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace cv {

// The system's Downloads folder (the user's own location, e.g. ~/Downloads), or the home
// folder when the system names none. It may not exist yet.
std::string downloadsFolder();

// Reads back the file at `path` before it takes its name; answers why it is not whole, empty when
// it is (export/written_check).
using WrittenCheck = std::function<std::string(const std::string& path)>;

struct SavedFile {
  bool ok = false;
  std::string path;   // the file written, when ok
  std::string error;  // why not, otherwise
};

// A file written piece by piece, so that a large export never holds its bytes in memory: they go
// to a hidden file beside the final name (".vernadil-<random>-<name>.part", a prefix only this program writes), which takes the first free
// name only once commit() has them all on disk. Destroyed without a commit, it removes what it
// wrote.
class DownloadWriter {
 public:
  // Opens the hidden file in `folder` (created when missing); see error() when it cannot.
  DownloadWriter(const std::string& folder, const std::string& fileName);
  ~DownloadWriter();
  DownloadWriter(const DownloadWriter&) = delete;
  DownloadWriter& operator=(const DownloadWriter&) = delete;

  bool write(std::string_view bytes);
  // Flushed, synced to the disk, read back (its size is what write() was given, and `check`
  // finds it whole) and only then renamed into `fileName` or the first free "stem (n).ext".
  SavedFile commit(const WrittenCheck& check = {});
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // The hidden file, for a writer that fills it by its path.
  std::string path() const { return file_.fileName().toStdString(); }

 private:
  std::string folder_, fileName_, error_;
  QFile file_;
  qint64 written_ = 0;
  bool committed_ = false;
};

// Removes from `folder` the hidden files that writers left behind when the program was ended in
// the middle of a save (".vernadil-<8 letters or digits>-<name>.part", regular files only, links never
// followed), once untouched for `age`: a save under way writes its file all along. Answers how
// many went.
int removeAbandonedParts(const std::string& folder, std::chrono::seconds age);

// Writes `bytes` into `folder` (created when missing) under `fileName` or the first free
// "stem (n).ext".
SavedFile saveToDownloads(const std::string& folder, const std::string& fileName, std::string_view bytes,
                          const WrittenCheck& check = {});

// Writes a file into `folder` through `write(path)`, which fills a new file at `path` (a hidden
// name beside the final one) and answers an error text, empty when it succeeded. The finished
// file is then renamed to `fileName` or the first free "stem (n).ext"; a failed or throwing
// `write` leaves nothing behind.
SavedFile saveToDownloadsWith(const std::string& folder, const std::string& fileName,
                              const std::function<std::string(const std::string& path)>& write,
                              const WrittenCheck& check = {});

// The n-th candidate name: 0 gives the name itself, n > 0 "stem (n).ext". The extension starts
// at the last dot that is not the first character.
std::string numberedFileName(const std::string& fileName, int n);

}  // namespace cv
