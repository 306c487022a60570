// Vernadil ZE Vuveveze: entry point. Sets the product identity, registers the application scheme,
// opens the window and runs the event loop. When the program cannot start (no display, no web
// engine) it says so on the standard error stream and ends with a failure status, no dialog.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "panels/app_tables.h"
#include "platform/platform.h"
#include "runtime/app_core.h"
#include "host/asset_scheme.h"
#include "host/main_window.h"
#include "host/single_instance.h"
#include "host/spell_check.h"
#include "host/termination.h"

namespace {

constexpr char kStartFailure[] = "eroare la pornirea aplicației Vernadil ZE Vuveveze";

[[noreturn]] void failStart(const QString& reason) {
  std::fprintf(stderr, "%s: %s\n", kStartFailure, reason.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// The core once the window runs: a fatal error from then on first writes the pending save.
cv::AppCore* runningCore = nullptr;

// Qt reports a missing display or platform plugin as a fatal message, then aborts; turn it into
// the product's start-up failure instead. Once the window runs, a fatal message still ends the
// program, but the document is saved first (from the window's thread only: the save waits for
// the writer's thread, which may be the one that failed).
QtMessageHandler previousHandler = nullptr;
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && !runningCore) failStart(message);
  if (type == QtFatalMsg && QCoreApplication::instance() &&
      QThread::currentThread() == QCoreApplication::instance()->thread()) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    runningCore->flush();
  }
  if (previousHandler) previousHandler(type, context, message);
}

void setProductIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size));
  QApplication::setWindowIcon(icon);
}

// Another program holds the data folder but did not answer: the user reads why nothing opens.
void tellAlreadyRunning() {
  const QString message = QStringLiteral(
      "Vernadil ZE Vuveveze rulează deja pentru acest utilizator, dar fereastra lui nu a răspuns. "
      "Închideți programul deschis (sau așteptați să pornească) și încercați din nou.");
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
    setProductIcon();
    QMessageBox::information(nullptr, QString::fromUtf8(host::kWindowTitle), message);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  previousHandler = qInstallMessageHandler(messageHandler);
  // The engine's sandbox cannot run as root; only then is it switched off.
  if (cv::platform::runningAsAdministrator()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  host::AssetSchemeHandler::registerScheme();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

  QApplication app(argc, argv);
  // No display name: Qt would append it to the window title.
  QApplication::setApplicationName(QStringLiteral("Vernadil ZE Vuveveze"));
  QApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Vernadil"));
  QApplication::setOrganizationDomain(QStringLiteral("vernadil.ro"));
  QApplication::setDesktopFileName(QStringLiteral("ro.vernadil.zevuveveze"));
  host::locateDictionaries();

  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (dataDir.isEmpty()) failStart(QStringLiteral("dosarul de date al utilizatorului nu este disponibil"));
  // One program per data folder: a second start brings the first window forward and ends.
  host::SingleInstance instance(dataDir);
  switch (instance.claim()) {
    case host::SingleInstance::Claim::First:
      break;
    case host::SingleInstance::Claim::HandedOver:
      return EXIT_SUCCESS;
    case host::SingleInstance::Claim::Unreachable:
      tellAlreadyRunning();
      return EXIT_FAILURE;
  }
  cv::AppCore core(dataDir.toStdString(), cv::appTables());
  // The document is read while the web engine starts; the page's first request draws it.
  core.readDocumentAhead();
  host::MainWindow window(core);
  QObject::connect(&instance, &host::SingleInstance::activationRequested, &window, &host::MainWindow::bringForward);
  QObject::connect(&window, &host::MainWindow::startFailed, &app, [](const QString& reason) { failStart(reason); });
  host::quitOnTerminationSignals(&app);
  window.show();
  window.load();
  setProductIcon();  // its pictures are read while the engine starts the page's process
  runningCore = &core;
  const int status = app.exec();
  runningCore = nullptr;
  core.flush();  // the window closed or the session ended: write what is pending
  host::terminationSaved();
  return status;
}
