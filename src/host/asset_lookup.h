#pragma once
// How a request path under the application scheme finds its asset: the root means index.html;
// otherwise the leading "/" and a trailing "/" are dropped and percent-escapes decoded; then the
// path itself, the path + ".html", the path + "/index.html", and finally index.html are tried.
#include <QByteArray>
#include <QString>
#include <functional>

namespace host {

// `exists` tells whether an asset key ("/index.html", "/vendor/x.js") is in the table.
QString resolveAssetKey(const QString& requestPath, const std::function<bool(const QString&)>& exists);
// The MIME type served for an asset key, from its extension.
QByteArray assetMimeType(const QString& key);

}  // namespace host
