#pragma once
// Serves app://localhost/: the application document from the compressed asset table built into
// the executable, and the core's /media/ routes (portrait and annex images of the preview).
#include <QWebEngineUrlSchemeHandler>

namespace cv { class AppCore; }

namespace host {

inline constexpr char kScheme[] = "app";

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
