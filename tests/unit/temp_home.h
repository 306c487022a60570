#pragma once
// Tests whose code saves into the user's folders (Downloads): HOME is a temporary folder while the
// test runs, and is given back after it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

class TempHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    qputenv("HOME", oldHome_);
    if (!oldConfig_.isEmpty()) qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  QTemporaryDir home_;
  QByteArray oldHome_, oldConfig_;
};
