#pragma once
// The document's annex records beside the annex store's bytes: the ids a document names, the
// version of its bytes each record carries in memory, and the data URLs older documents carry.
#include <map>
#include <set>
#include <string>

#include "state/annex_store.h"
#include "state/json.h"

namespace cv {

// The ids of the document's annex records.
std::set<std::string> annexIds(const Json& state);

// Moves the data URLs the records carry (older documents) into `store`, under their ids.
void storeDataUrls(Json& state, AnnexStore& store);

// Every record whose bytes the store holds (`versions`: id -> version) carries their version in
// memory; the others none.
void markAnnexVersions(Json& state, const std::map<std::string, std::string>& versions);

}  // namespace cv
