#pragma once
// Tests of objects with timers need one application object and a way to run its event loop.
#include <QCoreApplication>
#include <QElapsedTimer>

inline void ensureQtApp() {
  static int argc = 1;
  static char name[] = "unit_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// Runs the event loop until `done` holds or the time runs out; answers `done()`.
template <typename F>
bool spinUntil(F done, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}
