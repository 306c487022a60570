#include "host/external_links.h"

#include <QDesktopServices>
#include <QFile>

namespace host {

bool isWebLink(const QUrl& url) { return url.isValid() && (url.scheme() == "http" || url.scheme() == "https"); }

bool openExternal(const QUrl& url) {
  if (!isWebLink(url)) return false;
  if (qEnvironmentVariableIsSet(kTestOpenedUrlsVariable)) {
    QFile log(qEnvironmentVariable(kTestOpenedUrlsVariable));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    log.write(url.toEncoded() + '\n');
    return true;
  }
  return QDesktopServices::openUrl(url);
}

}  // namespace host
