#pragma once
// A request from the system to end the program (POSIX: SIGTERM and SIGINT; Windows: Ctrl+C, the
// console closed, logging off, shutting down) ends it like closing its window: the event loop
// quits and the pending save is written first.
class QObject;

namespace host {

void quitOnTerminationSignals(QObject* parent);
// Called once the final save is written. Windows ends the process as soon as its handler returns,
// so the handler waits for this.
void terminationSaved();

}  // namespace host
