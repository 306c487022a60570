#pragma once
// The CV document: its default layout, the merge of stored documents onto the defaults after the
// migration of older layouts (document_migrations.h), the copy written to the store and to the
// data file, identifiers.
#include <array>
#include <string_view>

#include "state/json.h"

namespace cv {

// The largest file a teacher adds (an annex, the portrait): 20 MB counted in binary units, a file
// of exactly this size accepted, one byte more refused.
inline constexpr long long MAX_FILE_BYTES = 20LL * 1024 * 1024;

// An attachment record whose bytes are in the annex store carries, in memory only, the version
// of those bytes under this key; a record without it has no content. Snapshots never hold it.
inline constexpr const char* CONTENT_VERSION_KEY = "contentVersion";

Json emptyState();
Json normalizeState(Json raw);
// Deep copy for writing; every attachment loses its content version, and without attachment data
// its `dataUrl` too. (The document in memory holds no annex bytes: whoever writes them, as the
// data file does, reads them from the annex store one at a time.)
Json stateSnapshot(const Json& state, bool includeAttachmentData = false);
// Up to eight random base-36 characters and the last four base-36 digits of the clock (ms).
std::string uid();
// A post with the values of a new post, in field order.
Json newJob();

// The five skills of a language's self-assessment, in the columns' order of the Europass grid:
// the keys of a language record's `levels` (Ascultare, Citire, Participare la conversație,
// Discurs oral, Scriere).
inline constexpr std::array<const char*, 5> LANGUAGE_SKILLS = {"listening", "reading", "spokenInteraction",
                                                               "spokenProduction", "writing"};
// Whether `level` is one of the common reference levels A1 … C2, as written.
bool isCefrLevel(std::string_view level);
// The `levels` of a language record, every skill once, in order: each a common reference level or
// "". A skill the record does not hold as such takes the record's global `level` when that is a
// common reference level (older records hold only the global level), else "".
Json skillLevelsOf(const Json& entry);

// Whether `raw`, read from outside, holds any of the document's sections: `{}`, or the file of
// another program, holds none.
bool hasDocumentSections(const Json& raw);
// Whether the document holds anything the teacher entered, beyond the defaults and an untouched
// first post (replacing such a document asks first).
bool hasUserContent(const Json& state);

}  // namespace cv
