// The real main window: title, initial size, minimum size, centred position.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "panels/app_tables.h"
#include "runtime/app_core.h"
#include "host/asset_scheme.h"
#include "host/main_window.h"

TEST(MainWindow, OpensCentredAt1440x900AndHoldsItsMinimumSize) {
  QTemporaryDir data;
  cv::AppCore core(data.path().toStdString(), cv::appTables());
  host::MainWindow window(core);
  window.show();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Vernadil – ZE Vuveveze"));
  EXPECT_EQ(window.size(), QSize(1440, 900));
  EXPECT_EQ(window.minimumSize(), QSize(640, 400));
  // The largest size Qt allows, which means that no maximum is set.
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // Centred up to the width of the window frame, which the window system adds around it.
  EXPECT_LE((window.geometry().center() - screenCentre).manhattanLength(), 8);

  // A size below the minimum is raised to it, not refused: 320 × 200 ends up as 640 × 400.
  window.resize(320, 200);
  EXPECT_EQ(window.size(), QSize(640, 400));
  window.resize(1200, 700);
  EXPECT_EQ(window.size(), QSize(1200, 700));
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Chromium's sandbox does not run as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_DICTIONARIES_PATH", TEST_DICTIONARIES_DIR);
  // Qt wants custom URL schemes registered, and the shared OpenGL contexts attribute set, before
  // the application object exists, so both come ahead of app.
  host::AssetSchemeHandler::registerScheme();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
