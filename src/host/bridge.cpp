/*
 * Passes the page's operations to the core and returns its answers, and relays the patches the
 * core pushes by itself.
 */
#include "host/bridge.h"

#include "runtime/app_core.h"

namespace host {

Bridge::Bridge(cv::AppCore& core, QObject* parent) : QObject(parent), core_(core) {
  connect(&core_, &cv::AppCore::patchPushed, this, &Bridge::patch);
}

QString Bridge::dispatch(const QString& op, const QString& payload) {
  const QString answer = QString::fromStdString(core_.dispatch(op.toStdString(), payload.toStdString()));
  // Emitted once the core has finished, just before the answer is returned.
  emit answered();
  return answer;
}

}  // namespace host
