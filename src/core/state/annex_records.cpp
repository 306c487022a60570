/*
 * Works on the `attachments` records of a document: collects their ids, moves embedded data URLs
 * into the store and stamps records with the version of their bytes.
 */
#include "state/annex_records.h"

#include "state/cv_state.h"
#include "state/data_url.h"

namespace cv {

std::set<std::string> annexIds(const Json& state) {
  std::set<std::string> ids;
  for (const Json& a : list(state, "attachments")) {
    if (const std::string id = text(a, "id"); !id.empty()) ids.insert(id);
  }
  return ids;
}

void storeDataUrls(Json& state, AnnexStore& store) {
  for (Json& a : listRef(state, "attachments")) {
    if (!a.is_object()) continue;
    auto url = a.find("dataUrl");
    if (url == a.end()) continue;
    const std::string id = text(a, "id");
    // Such a record keeps its data URL untouched.
    if (!url->is_string() || id.empty()) continue;  // no id to keep the bytes under
    DecodedDataUrl d = decodeDataUrl(url->get_ref<const std::string&>());
    // `url` points into the record, so decoding comes first. The field goes even when decoding
    // yields no bytes, and then nothing is stored.
    a.erase(url);
    if (d.bytes.empty()) continue;
    store.storeNow(id, StoredAnnex{{}, text(a, "name"), text(a, "type"), wholeNumber(a, "size"), d.mimeType, {}}, d.bytes);
  }
}

void markAnnexVersions(Json& state, const std::map<std::string, std::string>& versions) {
  for (Json& a : listRef(state, "attachments")) {
    if (!a.is_object()) continue;
    auto it = versions.find(text(a, "id"));
    if (it != versions.end()) {
      a[CONTENT_VERSION_KEY] = it->second;
    } else {
      a.erase(CONTENT_VERSION_KEY);
    }
  }
}

}  // namespace cv
