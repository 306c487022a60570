#pragma once
// Files of the tests' folders: read whole, written whole, and the names a folder holds.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <string>
#include <string_view>

inline std::string readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

inline bool writeFile(const QString& path, std::string_view bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The files of a folder, hidden ones included, by name.
inline QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
