#pragma once
// The page reaches nothing outside the program: every request it makes for a resource of another
// scheme than the program's own (the network, local files) is refused before it leaves. Links to
// the legal texts are not requests of the page: the host hands them to the system's browser.
#include <QWebEngineUrlRequestInterceptor>

namespace host {

class RequestGuard : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
  // Whether the page may load `url`: the program's scheme, and data: and blob: made by the page.
  static bool allowed(const QUrl& url);
};

}  // namespace host
