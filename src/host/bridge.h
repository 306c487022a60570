#pragma once
// The one object the view sees on the web channel, named "core".
#include <QObject>

namespace cv { class AppCore; }

namespace host {

class Bridge : public QObject {
  Q_OBJECT
 public:
  explicit Bridge(cv::AppCore& core, QObject* parent = nullptr);
  // Runs an operation; `payload` is the JSON of {"fields", "args"}; answers the patch as JSON.
  Q_INVOKABLE QString dispatch(const QString& op, const QString& payload);

 signals:
  // A patch for work that finished in the background.
  void patch(const QString& patchJson);
  // An operation was answered.
  void answered();

 private:
  cv::AppCore& core_;
};

}  // namespace host
