#pragma once
// The one window: a web view showing the application document, with the product's fixed
// geometry, a persistent web profile, no zoom shortcuts and no developer tools.
#include <QMainWindow>

class QWebEngineProfile;
class QWebChannel;

namespace cv { class AppCore; }

namespace host {

class PdfPrinter;
class WebPage;
class WebView;

inline constexpr char kWindowTitle[] = "Vernadil – ZE Vuveveze";
inline constexpr QSize kInitialSize{1440, 900};
inline constexpr QSize kMinimumSize{640, 400};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(cv::AppCore& core);
  ~MainWindow() override;
  void load();
  // Shown, raised and given the focus (a second start asked for it).
  void bringForward();

 signals:
  // The document could not be shown (the web engine failed): the program cannot start.
  void startFailed(const QString& reason);

 private:
  cv::AppCore& core_;
  QWebEngineProfile* profile_;
  WebPage* page_;
  WebView* view_;
  QWebChannel* channel_;
  PdfPrinter* printer_;
  bool loaded_ = false;
};

}  // namespace host
