/*
 * Hands addresses to the system, or to the log file of the test seam, after each public function
 * has checked its own kind of input.
 */
#include "host/external_links.h"

#include <QDesktopServices>
#include <QFile>

namespace host {

bool isWebLink(const QUrl& url) { return url.isValid() && (url.scheme() == "http" || url.scheme() == "https"); }

namespace {

bool open(const QUrl& url) {
  if (qEnvironmentVariableIsSet(kTestOpenedUrlsVariable)) {
    QFile log(qEnvironmentVariable(kTestOpenedUrlsVariable));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    log.write(url.toEncoded() + '\n');
    return true;
  }
  return QDesktopServices::openUrl(url);
}

}  // namespace

bool openExternal(const QUrl& url) { return isWebLink(url) && open(url); }

bool openLocal(const QString& path) { return !path.isEmpty() && open(QUrl::fromLocalFile(path)); }

}  // namespace host
