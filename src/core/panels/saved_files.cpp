/*
 * Remembers the files saved in this run under random tokens and opens them again on request.
 * toastSavedFile stores the path and puts its token in both buttons of the notice; opOpenSavedFile
 * turns the token back into the path, checks that the file still exists and opens it or its
 * folder.
 */
#include "panels/saved_files.h"

#include <QDir>
#include <QFileInfo>
#include <deque>
#include <utility>

#include "base/random_token.h"
#include "runtime/app_core.h"

namespace cv {

namespace {

// The files saved in this run, by token; the oldest go once there are many.
struct SavedFiles {
  // With the 65th file the first one is dropped, and the buttons of its notice then do nothing.
  static constexpr size_t kKept = 64;
  std::deque<std::pair<std::string, std::string>> byToken;

  std::string remember(const std::string& path) {
    std::string token = randomToken(16);
    byToken.emplace_back(token, path);
    if (byToken.size() > kKept) byToken.pop_front();
    return token;
  }
  // The pointer refers into the deque, so it holds only until that entry is dropped.
  const std::string* find(const std::string& token) const {
    for (const auto& [t, path] : byToken) {
      if (t == token) return &path;
    }
    return nullptr;
  }
};

}  // namespace

void toastSavedFile(AppCore& core, Patch& patch, const std::string& message, const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  const std::string token = core.part<SavedFiles>().remember(path);
  // Shows just the last folder of the path: /data/out/cv.docx is told as "cv.docx" in "out".
  patch.toast(message + " Fișierul „" + file.fileName().toStdString() + "” este în dosarul " +
                  file.absoluteDir().dirName().toStdString() + ".",
              {{"Deschide", "openSavedFile", Json{{"file", token}, {"how", "file"}}},
               {"Arată în dosar", "openSavedFile", Json{{"file", token}, {"how", "folder"}}}});
}

void opOpenSavedFile(OpContext& c) {
  const std::string* path = c.core.part<SavedFiles>().find(text(c.args, "file"));
  // An unknown or dropped token ends here without a message.
  if (!path) return;
  const QFileInfo file(QString::fromStdString(*path));
  if (!file.exists()) {
    c.patch.toast("Fișierul „" + file.fileName().toStdString() + "” nu mai este în dosarul " +
                  file.absoluteDir().dirName().toStdString() + ".");
    return;
  }
  // Any `how` other than "folder" opens the file itself.
  const bool folder = text(c.args, "how") == "folder";
  c.core.openLocal(folder ? file.absolutePath().toStdString() : file.absoluteFilePath().toStdString());
}

}  // namespace cv
