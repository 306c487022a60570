/*
 * A single-shot timer stands between reported work and the release of free memory.
 */
#include "host/heap_trim.h"

#include "platform/platform.h"

namespace host {

namespace {

constexpr int kIdleMs = 2000;

}  // namespace

HeapTrim::HeapTrim(QObject* parent) : QObject(parent) {
  idle_.setSingleShot(true);
  idle_.setInterval(kIdleMs);
  connect(&idle_, &QTimer::timeout, this, [] { cv::platform::releaseFreeMemory(); });
}

// Starting a running timer restarts it, so steady work keeps postponing the release.
void HeapTrim::soon() { idle_.start(); }

}  // namespace host
