#pragma once
// SIGTERM and SIGINT end the program like closing its window: the pending save is written first.
class QObject;

namespace host {

void quitOnTerminationSignals(QObject* parent);

}  // namespace host
