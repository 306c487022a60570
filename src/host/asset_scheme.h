#pragma once
// Serves app://localhost/: the application document from the compressed asset table built into
// the executable, and the core's /media/ routes (portrait and annex images of the preview). The
// application page (kPagePath) is served with the core's drawing of the document in its markup.
#include <QWebEngineUrlSchemeHandler>

namespace cv { class AppCore; }

namespace host {

inline constexpr char kScheme[] = "app";
inline constexpr char kPagePath[] = "/index.html";

class AssetSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  AssetSchemeHandler(cv::AppCore& core, QObject* parent = nullptr);
  void requestStarted(QWebEngineUrlRequestJob* job) override;
  // Registers the scheme; must run before the application object exists.
  static void registerScheme();

 private:
  cv::AppCore& core_;
};

}  // namespace host
