#pragma once
// Web addresses leave the program: http and https links open in the system's browser, anything
// else is dropped. The application window itself never navigates to them.
//
// Test seam: when the environment variable VERNADIL_TEST_OPENED_URLS names a file, no browser is
// started; each address is appended to that file, one per line. Without the variable nothing
// changes.
#include <QUrl>

namespace host {

inline constexpr char kTestOpenedUrlsVariable[] = "VERNADIL_TEST_OPENED_URLS";

bool isWebLink(const QUrl& url);
// Opens a web link outside the program; false (and nothing opened) for any other address.
bool openExternal(const QUrl& url);

}  // namespace host
