#pragma once
// The layouts of the document, numbered. A document carries the number of the layout it was
// written in (`schemaVersion`); one without it comes from before the layouts were numbered (0).
// Reading brings it to DOCUMENT_SCHEMA_VERSION by the migrations numbered above its own, in
// order. Each migration is idempotent: run on a document already in its layout it changes
// nothing, so a document that claims a layout it does not hold still reads the same. Keys no
// migration knows stay where they are, and are written back.
#include <span>

#include "state/json.h"

namespace cv {

inline constexpr int DOCUMENT_SCHEMA_VERSION = 2;
inline constexpr const char* SCHEMA_VERSION_KEY = "schemaVersion";

struct DocumentMigration {
  int to;                         // the layout it brings the document to
  const char* what;               // what changed, for the reader of the code
  void (*apply)(Json& document);  // on the document as read, before it meets the defaults
};

std::span<const DocumentMigration> documentMigrations();
// The layout `document` says it was written in: 0 when it says none.
int schemaVersionOf(const Json& document);
// Runs the migrations above the document's layout on it, in order.
void migrateDocument(Json& document);

}  // namespace cv
