// Termination on Windows. The console handler runs on a thread of the system's: it asks the event
// loop to quit, then waits (within the system's few seconds) until the final save is written,
// since the process ends when the handler returns.
#include "host/termination.h"

#include <QCoreApplication>
#include <windows.h>

namespace host {

namespace {

HANDLE saved = nullptr;  // set once the final save is written

BOOL WINAPI onConsoleEvent(DWORD) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  if (saved) ::WaitForSingleObject(saved, 4000);
  return TRUE;
}

}  // namespace

void quitOnTerminationSignals(QObject*) {
  saved = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void terminationSaved() {
  if (saved) ::SetEvent(saved);
}

}  // namespace host
