// How request paths under the application scheme find their assets.
#include <gtest/gtest.h>

#include <set>

#include "host/asset_lookup.h"

// The cases pin the order of attempts: the decoded key itself, then with ".html", then with
// "/index.html", and last the document. "/guide" has no exact entry and no "/guide.html", so it
// reaches "/guide/index.html". "/vendor" has files below it but none of those three keys, so it
// ends at "/index.html" like a missing file.
TEST(AssetLookup, PathsResolveThroughTheFallbacksInOrder) {
  const std::set<QString> table = {"/index.html", "/vendor/docx-8.5.0.umd.js", "/vendor/README.txt",
                                   "/help.html", "/guide/index.html", "/a b.js"};
  // The resolver sees the table only through this predicate, so a key missing here counts as a
  // missing asset.
  const auto exists = [&](const QString& k) { return table.count(k) > 0; };
  struct Case { const char* path; const char* key; };
  const Case cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/index.html", "/index.html"},
      {"/vendor/docx-8.5.0.umd.js", "/vendor/docx-8.5.0.umd.js"},
      {"/vendor/docx-8.5.0.umd.js/", "/vendor/docx-8.5.0.umd.js"},  // trailing slash dropped
      {"/help", "/help.html"},                                      // + ".html"
      {"/guide", "/guide/index.html"},                              // + "/index.html"
      {"/guide/", "/guide/index.html"},
      {"/a%20b.js", "/a b.js"},                                     // percent-escapes decoded
      {"/vendor/missing.js", "/index.html"},                       // last resort: the document
      {"/vendor", "/index.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::resolveAssetKey(c.path, exists), QString(c.key)) << c.path;
}

// An extension outside the known ones falls back to "application/octet-stream", as "/unknown.bin"
// shows.
TEST(AssetLookup, MimeTypesFollowTheExtension) {
  struct Case { const char* key; const char* type; };
  const Case cases[] = {{"/index.html", "text/html"},         {"/vendor/pdf-lib.min.js", "text/javascript"},
                        {"/vendor/README.txt", "text/plain"},  {"/app.css", "text/css"},
                        {"/europass-logo.png", "image/png"},   {"/favicon.svg", "image/svg+xml"},
                        {"/unknown.bin", "application/octet-stream"}};
  // Wrapping the expected type in QByteArray compares the characters, not two pointers.
  for (const Case& c : cases) EXPECT_EQ(host::assetMimeType(c.key), QByteArray(c.type)) << c.key;
}
