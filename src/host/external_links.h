#pragma once
// Addresses leave the program: http and https links open in the system's browser, anything
// else is dropped; the files the exports saved and their folders open in the system's programs
// (QDesktopServices). The application window itself never navigates to them.
//
// Test seam: when the environment variable VERNADIL_TEST_OPENED_URLS names a file, no browser or
// other program is started; each address (file:// for local files and folders) is appended to
// that file, one per line. Without the variable nothing changes.
#include <QUrl>

namespace host {

inline constexpr char kTestOpenedUrlsVariable[] = "VERNADIL_TEST_OPENED_URLS";

bool isWebLink(const QUrl& url);
// Opens a web link outside the program; false (and nothing opened) for any other address.
bool openExternal(const QUrl& url);
// Opens a local file or folder with the system's program for it.
bool openLocal(const QString& path);

}  // namespace host
