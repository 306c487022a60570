/*
 * Checks the scheme of each request the engine reports and blocks those outside a short list.
 */
#include "host/request_guard.h"

#include <QLoggingCategory>
#include <QUrl>

#include "host/asset_scheme.h"

namespace host {

Q_LOGGING_CATEGORY(lcGuard, "vernadil.guard", QtWarningMsg)

bool RequestGuard::allowed(const QUrl& url) {
  const QString scheme = url.scheme();
  return scheme == QLatin1String(kScheme) || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
  // Returning without touching `info` lets the request go on.
  if (allowed(info.requestUrl())) return;
  // Logged before blocking, so a resource missing from the page can be traced.
  qCWarning(lcGuard, "vernadil: request refused: %s", qPrintable(info.requestUrl().toDisplayString()));
  info.block(true);
}

}  // namespace host
