/*
 * Writes each message as one time-stamped line to standard error and, once a path is set, appends
 * it to that file. One mutex guards the path and keeps whole lines together; a file that cannot be
 * opened is passed over.
 */
#include "base/diagnostic_log.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <cstdio>

namespace cv {

namespace {
QMutex logMutex;
QString logPath;
}  // namespace

void setDiagnosticLogFile(const std::string& path) {
  QMutexLocker lock(&logMutex);
  logPath = QString::fromStdString(path);
}

void logDiagnostic(const std::string& message) {
  const QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                          QByteArray::fromStdString(message) + '\n';
  QMutexLocker lock(&logMutex);
  std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
  if (logPath.isEmpty()) return;
  QFile file(logPath);
  if (file.open(QIODevice::Append | QIODevice::WriteOnly)) file.write(line);
}

}  // namespace cv
