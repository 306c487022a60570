#pragma once
// Romanian spell-checking in the page's text fields. The engine reads its dictionaries
// (<language>.bdic) from the folder named by QTWEBENGINE_DICTIONARIES_PATH; the program's own
// dictionary is built with it and installed beside it (qtwebengine_dictionaries/ in the build
// folder, ../share/vernadil-cv-didactic/qtwebengine_dictionaries/ from an installed program).
//
// Words the user adds are kept in the web profile, in the engine's own user dictionary file,
// which the engine reads when the profile starts.
#include <QByteArray>
#include <QString>
#include <optional>

class QWebEngineProfile;

namespace host {

inline constexpr char kSpellCheckLanguage[] = "ro";
inline constexpr char kDictionariesVariable[] = "QTWEBENGINE_DICTIONARIES_PATH";
inline constexpr char kUserDictionaryFile[] = "Custom Dictionary.txt";

// Points the engine at the program's dictionaries, unless the environment already names a
// folder. Call after the application object exists and before the first web profile.
void locateDictionaries();

// Checks the spelling of the profile's pages in Romanian.
void enableSpellCheck(QWebEngineProfile& profile);

// The user dictionary file's contents with `word` added: its words sorted, one per line, then
// the engine's checksum line. Nothing when the engine would refuse the word (empty, longer than
// 99 bytes, or holding white space).
std::optional<QByteArray> userDictionaryWith(const QByteArray& contents, const QString& word);

// Adds `word` to the profile's user dictionary file; false when it could not be written.
bool addToUserDictionary(const QWebEngineProfile& profile, const QString& word);

}  // namespace host
