/*
 * Finds the folder with the spelling dictionary, turns checking on for a web profile and rewrites
 * that profile's file of added words. Adding a word reads the file, merges in userDictionaryWith,
 * which touches no file, and writes the result; no state is kept between calls.
 */
#include "host/spell_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>
#include <QWebEngineProfile>
#include <set>

namespace host {

namespace {

constexpr char kChecksumPrefix[] = "checksum_v1 = ";
constexpr qsizetype kMaxWordBytes = 99;

// The length counts UTF-8 bytes, not characters: fifty letters "ă" take 100 bytes and are refused.
bool usableWord(const QByteArray& word) {
  if (word.isEmpty() || word.size() > kMaxWordBytes) return false;
  return !QString::fromUtf8(word).contains(QRegularExpression(QStringLiteral("\\s")));
}

}  // namespace

void locateDictionaries() {
  if (qEnvironmentVariableIsSet(kDictionariesVariable)) return;
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QString file = QStringLiteral("%1.bdic").arg(QLatin1String(kSpellCheckLanguage));
  for (const QString& folder : {QStringLiteral("qtwebengine_dictionaries"),
                                QStringLiteral("../share/vernadil-cv-didactic/qtwebengine_dictionaries")}) {
    if (programDir.exists(folder + u'/' + file)) {
      qputenv(kDictionariesVariable, QDir::cleanPath(programDir.filePath(folder)).toLocal8Bit());
      return;
    }
  }
}

void enableSpellCheck(QWebEngineProfile& profile) {
  profile.setSpellCheckLanguages({QString::fromLatin1(kSpellCheckLanguage)});
  profile.setSpellCheckEnabled(true);
}

std::optional<QByteArray> userDictionaryWith(const QByteArray& contents, const QString& word) {
  const QByteArray added = word.toUtf8();
  if (!usableWord(added)) return std::nullopt;
  // The set sorts by byte value and drops duplicates, so a word already in the file stays there
  // once.
  std::set<QByteArray> words{added};
  for (const QByteArray& line : contents.split('\n')) {
    if (!line.startsWith(kChecksumPrefix) && usableWord(line)) words.insert(line);
  }
  QByteArray body;
  for (const QByteArray& w : words) body += w + '\n';
  // The sum covers each word with its line end: "b" in the file plus a new "a" is hashed as
  // "a\nb\n".
  return body + kChecksumPrefix + QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
}

bool addToUserDictionary(const QWebEngineProfile& profile, const QString& word) {
  const QString path = QDir(profile.persistentStoragePath()).filePath(QString::fromLatin1(kUserDictionaryFile));
  QFile current(path);
  const QByteArray contents = current.open(QIODevice::ReadOnly) ? current.readAll() : QByteArray();
  const std::optional<QByteArray> updated = userDictionaryWith(contents, word);
  if (!updated) return false;
  QDir().mkpath(profile.persistentStoragePath());
  // The old file is replaced only at commit, so a failed write leaves the earlier words in place.
  QSaveFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(*updated) == updated->size() && out.commit();
}

}  // namespace host
