/*
 * Keeps the ticks of the activity library in the document and turns them into activities. Adding
 * reads the ticked ids, finds each one in the given items, and copies the item's content into a
 * new activity for the post and period set in the library builder. Combinations that already exist
 * are skipped, and the ticks are cleared at the end.
 */
#include "library/library_selection.h"

#include "state/cv_state.h"

namespace cv {

namespace {

bool sameText(const Json& record, const char* key, const std::string& value) {
  auto it = record.find(key);
  // A missing key counts as empty text, so an activity without a jobId matches an empty jobId.
  if (it == record.end()) return value.empty();
  return textOf(*it) == value;
}

// An activity made from this item for the same post and period already exists.
bool alreadyAdded(const Json& activities, const std::string& itemId, const std::string& jobId,
                  const std::string& period) {
  for (const Json& a : activities) {
    // All three must agree: the same item and post with periods "2023" and "2024" make two
    // separate activities.
    if (a.is_object() && sameText(a, "libraryId", itemId) && sameText(a, "jobId", jobId) &&
        sameText(a, "period", period)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> tickedLibraryIds(const Json& state) {
  std::vector<std::string> ids;
  const Json& ticks = map(state, "librarySelections");
  for (auto it = ticks.begin(); it != ticks.end(); ++it) {
    if (it->is_boolean() && it->get<bool>()) ids.push_back(it.key());
  }
  return ids;
}

void setLibrarySelection(Json& state, std::string_view id, bool ticked) {
  if (id.empty()) return;
  Json& ticks = mapRef(state, "librarySelections");
  const std::string key(id);
  if (ticked && flag(ticks, key.c_str())) return;  // already ticked: keeps its place
  // Erasing first means a stored false is not overwritten in its old position but inserted anew.
  // Unticking simply removes the entry, unlike toggleSkill, which keeps it as false.
  ticks.erase(key);
  if (ticked) ticks[key] = true;
}

void clearLibrarySelection(Json& state) { state["librarySelections"] = Json::object(); }

int addSelectedLibraryActivities(Json& state, const std::vector<LibraryItem>& items) {
  const Json& builder = map(state, "libraryBuilder");
  // Copied into strings before the document is changed below, so they do not depend on references
  // into it.
  const std::string jobId = text(builder, "jobId");
  const std::string period = text(builder, "period");
  int added = 0;
  for (const std::string& id : tickedLibraryIds(state)) {
    const LibraryItem* item = nullptr;
    for (const LibraryItem& candidate : items) {
      if (candidate.id != id) continue;
      item = &candidate;
      break;
    }
    // A ticked id may be absent from the list passed in, for example when it came from another
    // profile's rows; it is passed over and not counted.
    if (!item) continue;
    Json& activities = listRef(state, "activities");
    if (alreadyAdded(activities, item->id, jobId, period)) continue;
    // The text is a copy, so later edits to the activity leave the library item as it was;
    // libraryId is the link that duplicate detection relies on.
    activities.push_back(Json{{"id", uid()},
                              {"libraryId", item->id},
                              {"title", item->title},
                              {"groupTitle", item->cat},
                              {"text", item->text},
                              {"jobId", jobId},
                              {"period", period},
                              {"tags", item->tags},
                              {"source", item->source},
                              {"origin", "library"},
                              {"generatedKey", ""}});
    ++added;
  }
  // Clears every tick, including those skipped as unknown or already added, so the returned count
  // can be lower than the number ticked.
  clearLibrarySelection(state);
  return added;
}

}  // namespace cv
