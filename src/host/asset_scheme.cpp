#include "host/asset_scheme.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <string>
#include <string_view>

#include "runtime/app_core.h"
#include "host/asset_lookup.h"

namespace host {

namespace {

// The asset table is the Qt resource tree under :/app (compressed at build time); the web
// channel's own script is served from Qt's resource beside it.
QString resourcePath(const QString& key) {
  if (key == QLatin1String("/qwebchannel.js")) return QStringLiteral(":/qtwebchannel/qwebchannel.js");
  return QStringLiteral(":/app") + key;
}

// The application page with its style sheets written into it: its first paint waits for no
// further request.
std::string withStyleSheetsInline(std::string page) {
  static constexpr std::string_view kLink = "<link rel=\"stylesheet\" href=\"";
  for (size_t at = page.find(kLink); at != std::string::npos; at = page.find(kLink, at)) {
    const size_t nameStart = at + kLink.size();
    const size_t end = page.find("\">", nameStart);
    if (end == std::string::npos) break;
    QFile sheet(resourcePath(QLatin1Char('/') + QString::fromStdString(page.substr(nameStart, end - nameStart))));
    if (!sheet.open(QIODevice::ReadOnly)) {
      at = end;
      continue;
    }
    const std::string style = "<style>" + sheet.readAll().toStdString() + "</style>";
    page.replace(at, end + 2 - at, style);
    at += style.size();
  }
  return page;
}

// The application page with its own inline scripts allowed by their hashes: its security policy
// runs no other inline script.
std::string withInlineScriptsAllowed(std::string page) {
  static constexpr std::string_view kPolicy = "script-src 'self'";
  std::string hashes;
  for (size_t at = page.find("<script>"); at != std::string::npos; at = page.find("<script>", at)) {
    at += std::string_view("<script>").size();
    const size_t end = page.find("</script>", at);
    if (end == std::string::npos) break;
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromRawData(page.data() + at, qsizetype(end - at)), QCryptographicHash::Sha256);
    hashes += " 'sha256-" + digest.toBase64().toStdString() + "'";
  }
  if (const size_t policy = page.find(kPolicy); policy != std::string::npos) page.insert(policy + kPolicy.size(), hashes);
  return page;
}

void reply(QWebEngineUrlRequestJob* job, const QByteArray& mime, QByteArray bytes) {
  auto* buffer = new QBuffer(job);
  buffer->setData(std::move(bytes));
  job->reply(mime, buffer);
}

}  // namespace

AssetSchemeHandler::AssetSchemeHandler(cv::AppCore& core, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), core_(core) {}

void AssetSchemeHandler::registerScheme() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void AssetSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (job->requestMethod() != "GET" || url.host() != QLatin1String("localhost")) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QString path = url.path(QUrl::FullyEncoded);
  if (path.startsWith(QLatin1String("/media/"))) {
    if (auto media = core_.media(path.toStdString())) {
      const QByteArray mime = QByteArray::fromStdString(media->mimeType);
      if (media->filePath.empty()) {
        reply(job, mime, QByteArray::fromStdString(media->bytes));
        return;
      }
      // A chosen file is read by the engine as it needs it, never whole in memory here.
      auto* file = new QFile(QString::fromStdString(media->filePath), job);
      if (file->open(QIODevice::ReadOnly)) {
        job->reply(mime, file);
      } else {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      }
    } else {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
    return;
  }
  const QString key = resolveAssetKey(path, [](const QString& k) {
    return QFile::exists(resourcePath(k)) && !QFileInfo(resourcePath(k)).isDir();
  });
  QFile file(resourcePath(key));
  if (!file.open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The application page comes with the core's drawing of the document in it.
  if (path == QLatin1String(kPagePath)) {
    static const std::string page = withInlineScriptsAllowed(withStyleSheetsInline(file.readAll().toStdString()));
    reply(job, assetMimeType(key), QByteArray::fromStdString(core_.startPage(page)));
    return;
  }
  reply(job, assetMimeType(key), file.readAll());
}

}  // namespace host
