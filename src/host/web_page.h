#pragma once
// The page: stays on the application scheme; web links open in the system browser. The file
// choosers the core opens are answered here with the native dialog, and the chosen paths go to the
// core: the page never receives the files.
//
// Test seam: when the environment variable VERNADIL_TEST_FILE_CHOICE names a file, no dialog is
// shown; a chooser the core opened is answered with the paths listed in that file (one per line,
// UTF-8), which is then deleted, so each choice is written before the button is clicked. No file
// means the chooser was cancelled. Without the variable nothing changes.
#include <QWebEnginePage>

namespace cv { class AppCore; }

namespace host {

inline constexpr char kTestFileChoiceVariable[] = "VERNADIL_TEST_FILE_CHOICE";

class WebPage : public QWebEnginePage {
  Q_OBJECT
 public:
  WebPage(cv::AppCore& core, QWebEngineProfile* profile, QObject* parent = nullptr)
      : QWebEnginePage(profile, parent), core_(core) {}

 protected:
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedMimeTypes) override;
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;

 private:
  cv::AppCore& core_;
};

}  // namespace host
