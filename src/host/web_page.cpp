#include "host/web_page.h"

#include <QDesktopServices>
#include <QLoggingCategory>

#include "host/asset_scheme.h"
#include "state/diagnostic_log.h"

namespace host {

Q_LOGGING_CATEGORY(lcView, "vernadil.view", QtWarningMsg)

namespace {

bool isWebLink(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// A page that only catches the address a new window would open and hands web links to the
// system browser; it never shows anything itself.
class ExternalLinkPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (isWebLink(url)) QDesktopServices::openUrl(url);
    deleteLater();
    return false;
  }
};

}  // namespace

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
  if (url.scheme() == kScheme || url.scheme() == "data" || url.scheme() == "blob") return true;
  if (isMainFrame && isWebLink(url)) QDesktopServices::openUrl(url);
  return false;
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
