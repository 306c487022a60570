#include "host/web_page.h"

#include <QFile>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QWebEngineView>

#include "runtime/app_core.h"
#include "host/asset_scheme.h"
#include "host/request_guard.h"
#include "host/external_links.h"
#include "base/diagnostic_log.h"

namespace host {

Q_LOGGING_CATEGORY(lcView, "vernadil.view", QtWarningMsg)

namespace {

// The dialog's filter from the chooser's accepted types ("image/*", "application/pdf", ".pdf").
QStringList nameFilters(const QStringList& accepted) {
  static const QStringList imagePatterns = {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.webp", "*.bmp", "*.tif", "*.tiff", "*.svg"};
  QStringList patterns;
  QMimeDatabase db;
  for (const QString& a : accepted) {
    if (a.startsWith('.')) {
      patterns << '*' + a;
    } else if (a == QLatin1String("image/*")) {
      patterns << imagePatterns;
    } else if (const QMimeType type = db.mimeTypeForName(a); type.isValid()) {
      patterns << type.globPatterns();
    }
  }
  patterns.removeDuplicates();
  QStringList filters;
  if (!patterns.isEmpty()) filters << QStringLiteral("Fișiere acceptate (%1)").arg(patterns.join(' '));
  filters << QStringLiteral("Toate fișierele (*)");
  return filters;
}

// The test seam's answer: the paths listed in the file the variable names; that file is consumed.
QStringList testChoice(const QString& listFile) {
  QFile f(listFile);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  f.close();
  f.remove();
  QStringList paths;
  for (const QString& line : lines) {
    if (const QString p = line.trimmed(); !p.isEmpty()) paths << p;
  }
  return paths;
}

// A page that only catches the address a new window would open and hands web links to the
// system browser; it never shows anything itself.
class ExternalLinkPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    openExternal(url);
    deleteLater();
    return false;
  }
};

}  // namespace

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // The page's forms only group its fields (see app.css); Enter in a field never reloads the page.
  if (type == NavigationTypeFormSubmitted) return false;
  if (url.scheme() == kScheme) return true;
  // Frames the page makes itself (the raster's copy of the sheet) may hold its own data; the
  // window itself never shows anything but the program's pages.
  if (!isMainFrame) return RequestGuard::allowed(url);
  openExternal(url);
  return false;
}

QStringList WebPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                 const QStringList& acceptedMimeTypes) {
  const std::string chooser = core_.takeExpectedChooser();
  if (chooser.empty()) return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
  QStringList paths;
  if (qEnvironmentVariableIsSet(kTestFileChoiceVariable)) {
    paths = testChoice(qEnvironmentVariable(kTestFileChoiceVariable));
  } else {
    QFileDialog dialog(QWebEngineView::forPage(this), mode == FileSelectOpenMultiple ? QStringLiteral("Alegeți fișierele")
                                                         : QStringLiteral("Alegeți fișierul"));
    dialog.setFileMode(mode == FileSelectOpenMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(acceptedMimeTypes));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dialog.exec() == QDialog::Accepted) paths = dialog.selectedFiles();
  }
  if (mode != FileSelectOpenMultiple && paths.size() > 1) paths = paths.mid(0, 1);
  std::vector<std::string> chosen;
  for (const QString& p : paths) chosen.push_back(p.toStdString());
  core_.filesChosen(chooser, chosen);
  // The page gets no files: they reach the core by path, never through the page.
  return {};
}

QWebEnginePage* WebPage::createWindow(WebWindowType) { return new ExternalLinkPage(profile(), this); }

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                       int line, const QString& source) {
  if (level == InfoMessageLevel) qCDebug(lcView) << message;
  if (level == ErrorMessageLevel) {
    cv::logDiagnostic("Eroare în pagină: " + message.toStdString() + " (" + source.toStdString() + ":" +
                      std::to_string(line) + ")");
  }
}

}  // namespace host
