#include "host/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

namespace host {

Q_LOGGING_CATEGORY(lcInstance, "vernadil.instance", QtInfoMsg)

namespace {

constexpr char kActivate[] = "activate\n";
constexpr int kConnectAttempts = 10;  // the first start may still be starting
constexpr int kConnectWaitMs = 300;

// A name of the folder's own: the socket of another data folder (another user, a test) differs.
QString serverNameFor(const QString& dataDir) {
  const QByteArray hash = QCryptographicHash::hash(QDir(dataDir).absolutePath().toUtf8(), QCryptographicHash::Sha1);
  return QStringLiteral("vernadil-cv-didactic-") + QString::fromLatin1(hash.toHex().left(16));
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataDir, QObject* parent)
    : QObject(parent),
      dataDir_(dataDir),
      serverName_(serverNameFor(dataDir)),
      lock_(QDir(dataDir).filePath(QStringLiteral("vernadil-cv-didactic.lock"))) {
  // The lock of a process that is no longer running is taken over, however recent.
  lock_.setStaleLockTime(0);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->readAll().contains("activate")) return;
        qCInfo(lcInstance, "vernadil: a second start handed over to this window");
        emit activationRequested();
      });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

SingleInstance::Claim SingleInstance::claim() {
  QDir().mkpath(dataDir_);
  if (lock_.tryLock(0)) {
    QLocalServer::removeServer(serverName_);  // a socket an ended run left behind
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(serverName_)) {
      qCWarning(lcInstance, "vernadil: no local socket (%s): a second start cannot hand over",
                qPrintable(server_.errorString()));
    }
    return Claim::First;
  }
  // Only a lock another process holds is another copy. A lock file that cannot be written (a
  // read-only or full data folder) is not: the program starts, its store kept in memory says so.
  if (lock_.error() != QLockFile::LockFailedError) {
    qCWarning(lcInstance, "vernadil: the lock file cannot be written (error %d): starting without it",
              int(lock_.error()));
    return Claim::First;
  }
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(kConnectWaitMs)) {
      socket.write(kActivate);
      const bool sent = socket.waitForBytesWritten(kConnectWaitMs);
      socket.disconnectFromServer();
      if (sent) return Claim::HandedOver;
    }
    QThread::msleep(kConnectWaitMs);
  }
  return Claim::Unreachable;
}

}  // namespace host
