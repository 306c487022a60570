#include "panels/library_panel.h"

#include <algorithm>

#include "content/experience.h"
#include "runtime/app_core.h"
#include "library/library_catalog.h"
#include "library/library_search.h"
#include "library/library_selection.h"
#include "panels/experience_panel.h"
#include "panels/markup.h"
#include "panels/profile_panel.h"

namespace cv {

namespace {

constexpr size_t kMaxChips = 20;
constexpr size_t kMaxTokens = 8;
constexpr size_t kDestinationTags = 3;
constexpr size_t kEditorGroup = 10;
constexpr const char* kPostOptionsId = "selPostOptions";

std::string arg(const OpContext& c, const char* key) { return text(c.args, key); }

// The current list and the filters the form shows; a category the list no longer holds counts
// as "all" (the filter falls back to it when it is rebuilt).
struct LibraryView {
  std::vector<LibraryItem> items;
  std::vector<std::string> categories;
  LibraryFilter filter;
};

LibraryView libraryView(const OpContext& c) {
  LibraryView v;
  v.items = currentLibraryData(map(c.state, "profile"));
  v.categories = libraryCategories(v.items);
  v.filter.query = text(c.fields, "libSearch");
  const std::string category = text(c.fields, "libCategory");
  if (std::find(v.categories.begin(), v.categories.end(), category) != v.categories.end()) {
    v.filter.category = category;
  }
  const std::string destination = text(c.fields, "libRelevance");
  if (!destination.empty()) v.filter.destination = destination;
  return v;
}

void appendTag(std::string& out, const char* cls, std::string_view label) {
  out += "<span class=\"";
  out += cls;
  out += "\">";
  out += esc(label);
  out += "</span>";
}

constexpr const char* kListId = "libraryList";
constexpr const char* kEmptyId = "libraryEmpty";

std::string cardId(std::string_view itemId) { return "libcard-" + std::string(itemId); }

std::string cardHtml(const LibraryItem& item, bool ticked) {
  std::string out;
  out.reserve(900);
  out += "<article class=\"lib-card";
  if (item.profileSpecific) out += " profile";
  if (ticked) out += " on";
  out += '"';
  appendAttr(out, "id", cardId(item.id));
  appendAttr(out, "data-card", item.id);
  out += "><h4>";
  out += esc(item.title);
  out += "</h4><p>";
  out += esc(item.text);
  out += "</p><div class=\"lib-tags\">";
  appendTag(out, "tag", item.cat);
  if (item.profileSpecific) appendTag(out, "tag profile", "Recomandat profilului activ");
  for (size_t i = 0; i < item.tags.size() && i < kDestinationTags; ++i) {
    appendTag(out, "tag", labelTarget(item.tags[i]));
  }
  appendTag(out, "tag source", item.source);
  out += "</div><label class=\"check lib-pick\"><input type=\"checkbox\"";
  appendAttr(out, "aria-label", "Selectez această activitate: " + item.title);
  out += " data-op=\"toggleLibrarySelection\"";
  appendAttr(out, "data-id", item.id);
  if (ticked) out += " checked";
  out += "> Selectez această activitate</label></article>";
  return out;
}

void updateLibrarySelectionStatus(const Json& state, const std::vector<LibraryItem>& items, Patch& patch) {
  const std::vector<std::string> ticked = tickedLibraryIds(state);
  patch.text("libraryCount", std::to_string(ticked.size()));
  if (ticked.empty()) {
    patch.html("librarySelectionStatus",
               "<span class=\"muted\">Nicio activitate bifată. Selecțiile rămân păstrate când schimbați "
               "căutarea.</span>");
    return;
  }
  std::string out = "<strong>" + std::to_string(ticked.size()) + "</strong> selecții păstrate:";
  size_t known = 0;
  for (const std::string& id : ticked) {
    auto item = std::find_if(items.begin(), items.end(), [&](const LibraryItem& i) { return i.id == id; });
    if (item == items.end()) continue;  // left behind by a change of profile: counted, not shown
    if (++known > kMaxTokens) continue;
    out += " <span class=\"lib-token\">";
    out += esc(item->title);
    out += "<button type=\"button\" data-op=\"removeLibrarySelection\"";
    appendAttr(out, "data-id", id);
    appendAttr(out, "aria-label", "Elimină selecția: " + item->title);
    out += " title=\"Elimină selecția\">×</button></span>";
  }
  if (known > kMaxTokens) out += " <span class=\"lib-more\">+ " + std::to_string(known - kMaxTokens) + " altele</span>";
  patch.html("librarySelectionStatus", std::move(out));
}

// The list holds a card for every item of the current list, then the note shown when none passes
// the search and filters; the others carry the class "off" (not displayed). A keystroke in the
// search therefore only moves that class (filterList): no card is built, parsed or shaped again.
void filterList(OpContext& c, const LibraryView& v) {
  std::vector<std::string> shown;
  for (const LibraryItem* item : filteredLibraryItems(v.items, v.filter)) shown.push_back(cardId(item->id));
  if (shown.empty()) shown.push_back(kEmptyId);
  c.core.lists().filter(c.patch, kListId, shown);
}

void drawList(OpContext& c, const LibraryView& v) {
  const Json& ticks = map(c.state, "librarySelections");
  std::vector<ListItem> cards;
  cards.reserve(v.items.size() + 1);
  for (const LibraryItem& item : v.items) cards.push_back({cardId(item.id), cardHtml(item, flag(ticks, item.id.c_str()))});
  cards.push_back({kEmptyId, std::string("<p class=\"empty\" id=\"") + kEmptyId +
                                 "\">Nu există rezultate pentru filtrele selectate.</p>"});
  c.core.lists().show(c.patch, kListId, cards);
  filterList(c, v);
  updateLibrarySelectionStatus(c.state, v.items, c.patch);
}

void drawFilters(const LibraryView& v, Patch& patch) {
  std::string out;
  appendOption(out, "all", "Toate categoriile", v.filter.category == "all");
  for (const std::string& category : v.categories) appendOption(out, category, category, v.filter.category == category);
  patch.html("libCategory", std::move(out));
  patch.value("libCategory", v.filter.category);
}

void drawSuggestions(const Json& state, Patch& patch) {
  const std::vector<std::string> terms = currentLibrarySuggestions(map(state, "profile"));
  std::string out;
  for (size_t i = 0; i < terms.size() && i < kMaxChips; ++i) {
    out += "<button type=\"button\" class=\"chip\" data-op=\"applyLibrarySuggestion\"";
    appendAttr(out, "data-term", terms[i]);
    out += '>';
    out += esc(terms[i]);
    out += "</button>";
  }
  patch.html("librarySuggestions", std::move(out));
}

std::string_view originBadge(std::string_view origin) {
  if (origin == "role") return "generat din rol";
  if (origin == "custom-role") return "rol personalizat";
  if (origin == "criteria") return "generat din criteriu";
  if (origin == "library") return "bibliotecă";
  return "manual";
}

// One editable control of an editor entry; `kind` is "text" or "textarea". The period is not
// prose: the spell-checker leaves it alone.
void appendEditorInput(std::string& out, const std::string& id, const char* field, const char* kind,
                       const char* placeholder, std::string_view value, const char* label) {
  const bool area = std::string_view(kind) == "textarea";
  out += area ? "<textarea rows=\"3\"" : "<input type=\"text\"";
  appendAttr(out, "id", editorFieldId(id, field));
  out += " data-op=\"updateActivity\" data-view=\"library\"";
  appendAttr(out, "data-id", id);
  appendAttr(out, "data-field", field);
  if (std::string_view(field) == "period") appendNotProse(out);
  appendAttr(out, "aria-label", label);
  if (*placeholder) appendAttr(out, "placeholder", placeholder);
  if (area) {
    out += '>';
    out += esc(value);
    out += "</textarea>";
  } else {
    appendAttr(out, "value", value);
    out += '>';
  }
}

void appendEditorEntry(std::string& out, const Json& activity, const std::vector<JobOption>& posts) {
  const std::string id = text(activity, "id");
  const std::string jobId = text(activity, "jobId");
  std::string heading = text(activity, "groupTitle");
  if (heading.empty()) heading = text(activity, "title");
  if (heading.empty()) heading = "Activitate";
  const std::string source = text(activity, "source");
  // An entry is a group named by its heading, so its fields' short names are heard with it.
  out += "<div class=\"sel-act\" role=\"group\"";
  appendAttr(out, "id", "selact-" + id);
  appendAttr(out, "aria-label", heading);
  out += "><div class=\"sel-act-head\"><strong>";
  out += esc(heading);
  out += "</strong><span class=\"origin-badge\">";
  out += esc(originBadge(text(activity, "origin")));
  out += "</span><button type=\"button\" class=\"act-delete\" title=\"Șterge activitatea\" data-op=\"deleteActivity\"";
  appendAttr(out, "data-id", id);
  appendAttr(out, "aria-label", "Șterge activitatea " + heading);
  out += ">×</button></div><div class=\"sel-act-row\">";
  appendEditorInput(out, id, "title", "text", "Titlu activitate", text(activity, "title"), "Titlu activitate");
  appendEditorInput(out, id, "period", "text", "Perioadă", text(activity, "period"), "Perioadă");
  out += "</div><select";
  appendAttr(out, "id", editorFieldId(id, "jobId"));
  out += " data-op=\"updateActivity\" data-view=\"library\" data-field=\"jobId\" aria-label=\"Locul de muncă\"";
  appendAttr(out, "data-id", id);
  appendAttr(out, "data-options", kPostOptionsId);
  out += '>';
  // Only the activity's own post (the first option, "no post", when it names none of them): the
  // view copies in the list's shared options when the choice is about to open.
  const auto own = std::find_if(posts.begin(), posts.end(), [&](const JobOption& o) { return o.value == jobId; });
  const JobOption& shown = own != posts.end() ? *own : posts.front();
  appendOption(out, shown.value, shown.text, true);
  out += "</select>";
  appendEditorInput(out, id, "text", "textarea", "", text(activity, "text"), "Formularea activității");
  out += "<div class=\"sel-act-source\">";
  out += esc(source.empty() ? "Formulare personalizată" : source);
  out += "</div></div>";
}

}  // namespace

std::string editorFieldId(std::string_view activityId, std::string_view field) {
  return "selact-" + std::string(activityId) + "-" + std::string(field);
}

void renderLibrary(OpContext& c) { drawList(c, libraryView(c)); }

void renderLibraryPanel(OpContext& c) {
  const LibraryView v = libraryView(c);
  drawFilters(v, c.patch);
  drawSuggestions(c.state, c.patch);
  drawList(c, v);
}

void renderSelectedActivities(OpContext& c) {
  const Json& activities = list(c.state, "activities");
  const std::vector<JobOption> posts = jobOptions(c.state);
  std::string out;
  out.reserve(1500 * activities.size());
  // Entries go in groups of ten: the page renders only the groups in sight, and keeps track of
  // a few dozen groups rather than of hundreds of entries. A group is a form, so that a key typed
  // in an entry has the engine's form filling read ten entries, not the whole page.
  // The choice of post is drawn once for the list, not in every entry: a long career's posts in
  // each of its activities would make the page grow with their product.
  out += "<template";
  appendAttr(out, "id", kPostOptionsId);
  out += '>';
  for (const JobOption& o : posts) appendOption(out, o.value, o.text, false);
  out += "</template>";
  size_t entries = 0;
  for (const Json& a : activities) {
    if (!a.is_object()) continue;
    if (entries % kEditorGroup == 0) out += entries ? "</form><form class=\"sel-group\">" : "<form class=\"sel-group\">";
    appendEditorEntry(out, a, posts);
    ++entries;
  }
  if (entries) out += "</form>";
  else out = "<p class=\"empty\">Nu ați inclus încă activități.</p>";
  c.patch.html("selectedActivities", std::move(out));
}

// The list on the page holds every item of the current list (it is drawn again whenever that list
// or the ticks change), so a search or a filter only shows and hides cards.
void opLibrarySearch(OpContext& c) { filterList(c, libraryView(c)); }

void opApplyLibrarySuggestion(OpContext& c) {
  const std::string term = arg(c, "term");
  LibraryView v = libraryView(c);
  v.filter.query = term;
  c.patch.value("libSearch", term);
  filterList(c, v);
  c.patch.select("libSearch");
}

void opClearLibrarySearch(OpContext& c) {
  LibraryView v = libraryView(c);
  v.filter.query.clear();
  c.patch.value("libSearch", "");
  filterList(c, v);
  c.patch.focus("libSearch");
}

void opToggleLibrarySelection(OpContext& c) {
  const std::string id = arg(c, "id");
  if (id.empty()) return;
  const bool ticked = flag(c.args, "checked");
  setLibrarySelection(c.state, id, ticked);
  // Only the card's highlight changes: the list keeps its scroll position.
  c.patch.cls(".lib-card[data-card=" + cssString(id) + "]", "on", ticked);
  c.core.lists().editedOnPage(kListId, cardId(id));
  updateLibrarySelectionStatus(c.state, currentLibraryData(map(c.state, "profile")), c.patch);
  c.changed();
}

void opRemoveLibrarySelection(OpContext& c) {
  setLibrarySelection(c.state, arg(c, "id"), false);
  renderLibrary(c);
  c.changed();
}

void opSelectVisibleLibrary(OpContext& c) {
  const LibraryView v = libraryView(c);
  for (const LibraryItem* item : filteredLibraryItems(v.items, v.filter)) setLibrarySelection(c.state, item->id, true);
  drawList(c, v);
  c.changed();
  c.patch.toast("Rezultatele afișate au fost bifate. Puteți schimba căutarea și continua selecția.");
}

void opClearLibrarySelection(OpContext& c) {
  clearLibrarySelection(c.state);
  renderLibrary(c);
  c.changed();
  c.patch.toast("Selecțiile din bibliotecă au fost șterse.");
}

void opAddSelectedLibraryActivities(OpContext& c) {
  if (tickedLibraryIds(c.state).empty()) {
    c.patch.errorToast("Bifați cel puțin o activitate din bibliotecă.");
    return;
  }
  const LibraryView v = libraryView(c);
  const int added = addSelectedLibraryActivities(c.state, v.items);
  drawList(c, v);
  drawView(c, "activityEditor");
  drawView(c, "jobs");
  c.changed();
  c.patch.toast(std::to_string(added) + " activități au fost adăugate în CV.");
}

// The post and the common period are read back with every dispatch, which saves them.
void opLibraryBuilderChanged(OpContext&) {}

}  // namespace cv
