/*
 * Turns a request path into the key of an asset by asking the caller's `exists` about each
 * candidate, and derives the MIME type from that key's ending.
 */
#include "host/asset_lookup.h"

#include <QUrl>

namespace host {

QString resolveAssetKey(const QString& requestPath, const std::function<bool(const QString&)>& exists) {
  QString path = requestPath;
  if (path.startsWith('/')) path.remove(0, 1);
  if (path.endsWith('/')) path.chop(1);
  // Decoding follows the slash removal, so an escaped slash at either end is kept as part of the
  // name.
  path = QUrl::fromPercentEncoding(path.toUtf8());
  if (path.isEmpty()) return QStringLiteral("/index.html");
  const QString key = '/' + path;
  for (const QString& candidate : {key, key + QStringLiteral(".html"), key + QStringLiteral("/index.html")}) {
    if (exists(candidate)) return candidate;
  }
  // Returned without asking `exists`, so a caller must still handle a failure to open it.
  return QStringLiteral("/index.html");
}

QByteArray assetMimeType(const QString& key) {
  static const std::pair<const char*, const char*> types[] = {
      {".html", "text/html"},      {".js", "text/javascript"},   {".mjs", "text/javascript"},
      {".css", "text/css"},        {".txt", "text/plain"},       {".json", "application/json"},
      {".png", "image/png"},       {".svg", "image/svg+xml"},    {".ico", "image/x-icon"},
      {".jpg", "image/jpeg"},      {".woff2", "font/woff2"},
  };
  // Endings are compared without regard to case; a key with no listed ending is served as plain
  // bytes.
  for (const auto& [ext, type] : types) {
    if (key.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) return type;
  }
  return "application/octet-stream";
}

}  // namespace host
