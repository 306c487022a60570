#pragma once
// One program per data folder: two windows on one folder would each save over the other's
// document and delete annex bytes only the other knows. The first start holds a lock file in the
// data folder and listens on a local socket named after the folder; a later start finds the lock
// taken, asks the first window to come forward through the socket, and ends. Both work alike on
// Linux and Windows (QLockFile, QLocalServer).
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace host {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claim {
    First,       // this process is the one that works on the folder
    HandedOver,  // another one does, and was asked to come forward
    Unreachable, // another one holds the folder but did not answer
  };
  explicit SingleInstance(const QString& dataDir, QObject* parent = nullptr);
  Claim claim();

 signals:
  // A later start asked this window to come forward.
  void activationRequested();

 private:
  QString dataDir_, serverName_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace host
