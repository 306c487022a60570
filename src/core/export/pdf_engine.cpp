/*
 * Finds the PDF module, loads it and keeps the outcome for the run. pdfEngine() prefers the engine
 * set by usePdfEngine() and otherwise searches beside the program once, going through
 * loadPdfEngine(), which remembers one outcome per path. Failures are remembered with their reason
 * too, so a module added later is noticed only after a restart.
 */
#include "export/pdf_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <atomic>
#include <map>
#include <mutex>

namespace cv {

namespace {

using EngineEntry = const PdfEngine* (*)(int version);

struct Loaded {
  const PdfEngine* engine = nullptr;
  std::string why;
};

std::mutex loadedMutex;
std::atomic<const PdfEngine*> chosen{nullptr};

Loaded load(const QString& path) {
  // Destroying a QLibrary does not unload it, so the engine pointer outlives this local object.
  QLibrary library(path);
  if (!library.load()) return {nullptr, "modulul PDF nu poate fi încărcat (" + library.errorString().toStdString() + ")"};
  // The library stays loaded for the run: the engine's code and objects live in it.
  const auto entry = reinterpret_cast<EngineEntry>(library.resolve(kPdfEngineEntry));
  if (!entry) return {nullptr, "fișierul " + path.toStdString() + " nu este modulul PDF al programului"};
  const PdfEngine* engine = entry(kPdfEngineVersion);
  if (!engine) return {nullptr, "modulul PDF " + path.toStdString() + " este al altei versiuni a programului"};
  return {engine, {}};
}

// Where the module sits beside the program: its folder (the build, Windows), then the private
// library folder of an installed program.
std::vector<QString> moduleCandidates() {
  // applicationDirPath() needs the application object; without it there are no candidates.
  if (!QCoreApplication::instance()) return {};
  const QDir programDir(QCoreApplication::applicationDirPath());
  return {programDir.filePath(QStringLiteral(PDF_ENGINE_MODULE)),
          programDir.filePath(QStringLiteral("../lib/vernadil-cv-didactic/modules/" PDF_ENGINE_MODULE))};
}

}  // namespace

const PdfEngine* loadPdfEngine(const std::string& path, std::string* why) {
  static std::map<std::string, Loaded> loaded;
  // Held during the load as well, so two threads asking for the same path cannot load it twice.
  const std::lock_guard lock(loadedMutex);
  auto found = loaded.find(path);
  if (found == loaded.end()) found = loaded.emplace(path, load(QString::fromStdString(path))).first;
  if (why) *why = found->second.why;
  return found->second.engine;
}

const PdfEngine* pdfEngine(std::string* why) {
  if (const PdfEngine* engine = chosen.load()) return engine;
  // The first module file that exists decides: if it fails to load, the next candidate is not
  // tried.
  static const Loaded beside = [] {
    for (const QString& candidate : moduleCandidates()) {
      if (!QFileInfo::exists(candidate)) continue;
      Loaded found;
      found.engine = loadPdfEngine(QFileInfo(candidate).canonicalFilePath().toStdString(), &found.why);
      return found;
    }
    return Loaded{nullptr, "modulul PDF (" PDF_ENGINE_MODULE ") lipsește de lângă program"};
  }();
  if (why) *why = beside.why;
  return beside.engine;
}

// Null brings back the module beside the program.
void usePdfEngine(const PdfEngine* engine) { chosen.store(engine); }

}  // namespace cv
