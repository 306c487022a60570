#pragma once
// Gives the memory the program freed back to the system once it has been idle for a moment after
// some work. The C library keeps freed memory for later allocations; after a start-up, a panel
// drawn or an export, megabytes of it would otherwise stay with the process while it waits for the
// teacher.
#include <QObject>
#include <QTimer>

namespace host {

class HeapTrim : public QObject {
  Q_OBJECT
 public:
  explicit HeapTrim(QObject* parent = nullptr);
  // Work happened: the memory is given back once nothing more has happened for a moment.
  void soon();

 private:
  QTimer idle_;
};

}  // namespace host
