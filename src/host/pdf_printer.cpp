/*
 * Runs one print at a time: print() loads the document, loadingChanged() starts the PDF once it
 * has loaded, and printed() receives the result. Every ending, including a timeout or a dead
 * renderer, goes through finish(), which reports to the core. `busy_` marks a print under way, and
 * `request_` tells its signals apart from those of other documents.
 */
#include "host/pdf_printer.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "panels/pdf_export_ops.h"

namespace host {

Q_LOGGING_CATEGORY(lcPrint, "vernadil.pdf", QtWarningMsg)

namespace {

// A print that has not ended by then is given up (the export goes on with the raster).
constexpr int kLimitMs = 30000;

}  // namespace

PdfPrinter::PdfPrinter(cv::AppCore& core, QWebEngineProfile* profile, QObject* parent)
    : QObject(parent), core_(core), profile_(profile) {
  limit_.setSingleShot(true);
  limit_.setInterval(kLimitMs);
  connect(&limit_, &QTimer::timeout, this, [this] { finish({}, "tipărirea nu s-a încheiat la timp"); });
}

PdfPrinter::~PdfPrinter() { delete page_; }  // before the profile, as the engine wants

void PdfPrinter::makePage() {
  page_ = new QWebEnginePage(profile_);
  connect(page_, &QWebEnginePage::loadingChanged, this, &PdfPrinter::loadingChanged);
  connect(page_, &QWebEnginePage::pdfPrintingFinished, this, &PdfPrinter::printed);
  connect(page_, &QWebEnginePage::renderProcessTerminated, this,
          [this] { finish({}, "procesul de afișare al tipăririi s-a oprit"); });
}

void PdfPrinter::warmUp() {
  // An existing page may already be loading a print, which another load would cut off.
  if (page_) return;
  makePage();
  page_->load(QUrl(QString::fromStdString(cv::blankPrintUrl())));
}

void PdfPrinter::print(const cv::SheetPrint& request) {
  // The earlier print is reported as failed while `request_` still holds its token; only then is
  // it replaced.
  if (busy_) finish({}, "o altă tipărire a început");
  if (!page_) makePage();
  request_ = request;
  busy_ = true;
  // The limit covers loading and printing together.
  limit_.start();
  clock_.start();
  if (qEnvironmentVariableIsSet(kTestPrintFailsVariable) && QFile::exists(qEnvironmentVariable(kTestPrintFailsVariable))) {
    // Failing from the event loop lets print() return first, as with a real failure.
    QTimer::singleShot(0, this, [this] { finish({}, "tipărirea a fost refuzată (probă)"); });
    return;
  }
  page_->load(QUrl(QString::fromStdString(request.url)));
}

void PdfPrinter::loadingChanged(const QWebEngineLoadingInfo& info) {
  if (!busy_ || info.url() != QUrl(QString::fromStdString(request_.url))) return;  // the empty document
  if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus ||
      info.status() == QWebEngineLoadingInfo::LoadStoppedStatus) {
    finish({}, "documentul de tipărit nu s-a încărcat: " + info.errorString().toStdString());
    return;
  }
  if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus) return;
  qCDebug(lcPrint, "pdf: print document loaded in %lld ms", clock_.elapsed());
  const double* m = request_.marginsMm;
  // QMarginsF takes left, top, right, bottom, while the request holds top, right, bottom, left:
  // {10, 15, 20, 25} gives left 25, top 10, right 15, bottom 20.
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m[3], m[0], m[1], m[2]),
                           QPageLayout::Millimeter);
  page_->printToPdf(QString::fromStdString(request_.outPath), layout);
}

void PdfPrinter::printed(const QString& path, bool ok) {
  // A late result of a print already given up is ignored when its path differs from the current
  // one.
  if (!busy_ || path.toStdString() != request_.outPath) return;
  qCDebug(lcPrint, "pdf: printed in %lld ms after the request", clock_.elapsed());
  finish(request_.outPath, ok ? std::string() : "motorul web nu a putut scrie PDF-ul");
}

void PdfPrinter::finish(const std::string& path, const std::string& error) {
  // The first ending wins: a timeout followed by a late signal reports once. It also ignores a
  // renderer that dies between prints.
  if (!busy_) return;
  busy_ = false;
  limit_.stop();
  // `busy_` is cleared before this call because the core may ask for the next print from inside
  // it. That print sets `busy_` again, and the test below then leaves its document loading.
  cv::sheetPrinted(core_, request_.token, path, error);
  if (!busy_) page_->setUrl(QUrl(QStringLiteral("about:blank")));  // no other print was asked for
}

}  // namespace host
