/*
 * Builds the application window around a web engine page and wires it to the core. The constructor
 * sets up the profile with its scheme handler and request guard, then the page, the channel that
 * shows the bridge as "core", the view and the PDF printer; load() then requests the page. Signals
 * from the view go to the core as pushed operations, while the core reaches the window through
 * callbacks that the destructor takes back. Whether the page has loaded once decides if a failure
 * is reported as a failed start or met with a reload.
 */
#include "host/main_window.h"

#include <algorithm>
#include <iterator>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "panels/pdf_renders.h"
#include "panels/text_size.h"
#include "runtime/app_core.h"
#include "runtime/operations.h"
#include "host/asset_scheme.h"
#include "host/bridge.h"
#include "host/request_guard.h"
#include "host/external_links.h"
#include "host/heap_trim.h"
#include "host/pdf_printer.h"
#include "host/rendered_pdf.h"
#include "host/sheet_printer.h"
#include "host/spell_check.h"
#include "host/web_page.h"
#include "host/web_view.h"

namespace host {

namespace {

constexpr int kPrinterWarmUpMs = 1500;
// The text size chosen, in per cent, kept between runs in the program's settings.
constexpr char kTextSizeSetting[] = "view/textSize";

// A stored value that is no number reads as 0 and is raised to the first size. The clamp needs the
// table to run from smallest to largest; a value between two sizes is kept.
int storedTextSize() {
  const int percent = QSettings().value(QLatin1String(kTextSizeSetting), 100).toInt();
  return std::clamp(percent, std::begin(cv::kTextSizes)[0], std::end(cv::kTextSizes)[-1]);
}

}  // namespace

MainWindow::MainWindow(cv::AppCore& core) : core_(core) {
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  setMinimumSize(kMinimumSize);
  resize(kInitialSize);
  // Centred in the area that panels and taskbars leave free; without a screen the window is not
  // moved.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), kInitialSize);
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }

  profile_ = new QWebEngineProfile(QStringLiteral("vernadil-cv-didactic"), this);
  enableSpellCheck(*profile_);
  // Installed on the profile, so it also serves the other pages that use this profile.
  profile_->installUrlSchemeHandler(kScheme, new AssetSchemeHandler(core_, profile_));
  profile_->setUrlRequestInterceptor(new RequestGuard(profile_));
  page_ = new WebPage(core_, profile_, profile_);
  page_->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, true);
  // The page needs no local files: everything it shows comes from the program's own scheme.
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  channel_ = new QWebChannel(page_);
  auto* bridge = new Bridge(core_, channel_);
  // Registered before load() is called, so the page's script finds "core" when it first connects.
  channel_->registerObject(QStringLiteral("core"), bridge);
  auto* trim = new HeapTrim(this);
  connect(bridge, &Bridge::answered, trim, &HeapTrim::soon);
  connect(bridge, &Bridge::patch, trim, &HeapTrim::soon);
  page_->setWebChannel(channel_);

  view_ = new WebView(this);
  view_->setPage(page_);
  setCentralWidget(view_);
  new SheetPrinter(view_);
  connect(view_, &WebView::wordAdded, this, [this](const QString& word, bool saved) {
    const std::string message =
        saved ? "Cuvântul „" + word.toStdString() +
                    "” a fost adăugat în dicționar; nu va mai fi subliniat după repornirea aplicației."
              : "Cuvântul „" + word.toStdString() + "” nu a putut fi adăugat în dicționar.";
    // The message is captured by value, so the operation does not depend on the signal's
    // arguments.
    core_.push([message](cv::OpContext& c) { c.patch.toast(message); });
  });
  cv::TextSize& textSize = core_.part<cv::TextSize>();
  textSize.percent = storedTextSize();
  view_->setZoomFactor(textSize.percent / 100.0);
  // Holds a bare pointer to the view, hence the reset in the destructor. Applying a size also
  // stores it for the next run.
  textSize.apply = [view = view_](int percent) {
    view->setZoomFactor(percent / 100.0);
    QSettings().setValue(QLatin1String(kTextSizeSetting), percent);
  };
  // The step goes through the core as an operation instead of zooming the view here.
  connect(view_, &WebView::textSizeStep, this,
          [this](int step) { core_.push([step](cv::OpContext& c) { cv::stepTextSize(c, step); }); });
  connect(&core_, &cv::AppCore::openLocalRequested, this, [](const QString& path) { openLocal(path); });
  // Back from another program (a cleaning tool, a file manager): the stores' files are looked for.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) core_.checkStores();
  });
  printer_ = new PdfPrinter(core_, profile_, this);
  core_.part<cv::PdfRenders>().setPrinter([printer = printer_](const cv::SheetPrint& request) { printer->print(request); });
  connect(profile_, &QWebEngineProfile::downloadRequested, this,
          [this](QWebEngineDownloadRequest* download) { receiveDownload(core_, download); });

  connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (!ok && !loaded_) emit startFailed(QStringLiteral("documentul aplicației nu a putut fi încărcat"));
    // Once the window is up, the PDF printer gets its page ready, so that the first export does
    // not wait for the engine to start one.
    if (ok && !loaded_) QTimer::singleShot(kPrinterWarmUpMs, printer_, &PdfPrinter::warmUp);
    // The engine forgets a page's zoom when it loads a page.
    if (ok) view_->setZoomFactor(core_.part<cv::TextSize>().percent / 100.0);
    // Set last, because the tests above ask whether this is the first successful load. It never
    // goes back to false, so a later reload neither warms the printer again nor reports a failed
    // start.
    loaded_ = loaded_ || ok;
  });
  connect(page_, &QWebEnginePage::renderProcessTerminated, this,
          [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
            if (status == QWebEnginePage::NormalTerminationStatus) return;
            if (!loaded_) {
              emit startFailed(QStringLiteral("procesul de afișare s-a oprit (cod %1)").arg(code));
            } else {
              // The reload ends in loadFinished again, which restores the zoom.
              page_->triggerAction(QWebEnginePage::Reload);
            }
          });
}

// The core must outlive the window. Its callbacks go first, since they hold pointers to the
// printer and the view. A QObject deleted by hand leaves its parent's list, so it is not deleted a
// second time.
MainWindow::~MainWindow() {
  core_.part<cv::PdfRenders>().setPrinter(nullptr);
  core_.part<cv::TextSize>().apply = nullptr;
  // The web engine wants its objects gone in this order: view, pages, profile.
  delete printer_;
  delete view_;
  delete page_;
  delete profile_;
}

void MainWindow::bringForward() {
  // show() alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// The host must be "localhost", as the scheme handler denies others. Connect to startFailed before
// calling this.
void MainWindow::load() { page_->load(QUrl(QStringLiteral("app://localhost") + QLatin1String(kPagePath))); }

}  // namespace host
