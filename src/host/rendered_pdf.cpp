/*
 * Accepts a download only when its suggested name belongs to a render the core knows, and directs
 * it into the render folder. When the download ends, the core gets the token with either the
 * file's path or the reason of the failure.
 */
#include "host/rendered_pdf.h"

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QWebEngineDownloadRequest>

#include "panels/pdf_export_ops.h"
#include "panels/pdf_renders.h"
#include "runtime/app_core.h"

namespace host {

Q_LOGGING_CATEGORY(lcPdfDownload, "vernadil.pdf", QtWarningMsg)

void receiveDownload(cv::AppCore& core, QWebEngineDownloadRequest* download) {
  const std::string name = download->suggestedFileName().toStdString();
  const std::string token = core.part<cv::PdfRenders>().tokenOf(name);
  if (token.empty()) return;  // not accepted: the engine cancels it
  const QString folder = QString::fromStdString(core.part<cv::PdfRenders>().folder());
  QDir().mkpath(folder);
  download->setDownloadDirectory(folder);
  download->setDownloadFileName(QString::fromStdString(name));
  // The core is the context object, so the connection ends with it and the captured reference is
  // not used afterwards. The token is copied because this function returns long before the
  // download ends.
  QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, &core, [&core, download, token] {
    if (!download->isFinished()) return;
    if (download->state() == QWebEngineDownloadRequest::DownloadCompleted) {
      qCDebug(lcPdfDownload, "pdf: render received at %lld", QDateTime::currentMSecsSinceEpoch());
      cv::renderedPdfArrived(core, token,
                             QDir(download->downloadDirectory()).filePath(download->downloadFileName()).toStdString());
    } else {
      // Cancelled and interrupted downloads both end here, so the core hears of every accepted
      // download that finishes.
      cv::renderedPdfFailed(core, token, download->interruptReasonString().toStdString());
    }
    download->deleteLater();
  });
  // Directory and file name can be set only before accepting, so this comes last.
  download->accept();
}

}  // namespace host
