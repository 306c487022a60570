#include "panels/experience_panel.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/month_text.h"
#include "compose/europass_model.h"
#include "content/experience.h"
#include "content/role_catalog.h"
#include "runtime/app_core.h"
#include "runtime/panel_views.h"
#include "panels/history_panel.h"
#include "panels/library_panel.h"
#include "panels/markup.h"
#include "panels/month_field.h"
#include "panels/render_all.h"
#include "base/text_rules.h"

namespace cv {

namespace {

constexpr const char* kDeleteQuestion = "Ștergeți această experiență și legăturile activităților asociate?";

std::string arg(const OpContext& c, const char* key) { return text(c.args, key); }

// Element ids inside a post card.
std::string cardId(std::string_view jobId) { return "job-" + std::string(jobId); }
std::string partId(std::string_view jobId, const char* part) { return cardId(jobId) + "-" + part; }

std::string headTitle(const Json& job, size_t position) {
  const std::string role = text(job, "role");
  return role.empty() ? "Experiența " + std::to_string(position + 1) : role;
}

std::string headInstitution(const Json& job) {
  const std::string institution = text(job, "institution");
  return institution.empty() ? "Instituție necompletată" : institution;
}

// The buttons of a card that act on the whole post: the part of their id, the words their names
// start with (the post follows, as the post selectors name it).
struct PostAction {
  const char* part;
  const char* name;
};
constexpr PostAction kMoveUp{"up", "Mută mai sus experiența "};
constexpr PostAction kMoveDown{"down", "Mută mai jos experiența "};
constexpr PostAction kDeletePost{"delete", "Șterge experiența "};
constexpr PostAction kAddActivity{"add", "Adaugă activitate proprie la experiența "};
constexpr const PostAction* kPostActions[] = {&kMoveUp, &kMoveDown, &kDeletePost, &kAddActivity};

// ` id="job-<post>-<part>" aria-label="<the action's words><the post>"`.
void appendActionAttrs(std::string& out, const Json& job, const PostAction& action) {
  appendAttr(out, "id", partId(text(job, "id"), action.part));
  appendAttr(out, "aria-label", action.name + jobOptionText(job));
}

// One labelled control of the post's form; `kind` is "text", "month" or "textarea".
void appendField(std::string& out, const Json& job, const char* field, const char* label,
                 const char* kind, const char* width, bool disabled = false) {
  const std::string jobId = text(job, "id");
  const std::string id = partId(jobId, field);
  out += "<div class=\"field";
  if (*width) out += std::string(" ") + width;
  out += "\"><label";
  appendAttr(out, "for", id);
  out += ">";
  out += label;
  out += "</label>";
  const bool area = std::string_view(kind) == "textarea";
  const bool month = std::string_view(kind) == "month";
  out += area ? "<textarea" : "<input";
  appendAttr(out, "id", id);
  out += " data-op=\"updateJob\"";
  appendAttr(out, "data-id", jobId);
  appendAttr(out, "data-field", field);
  if (disabled) out += " disabled";
  if (area) {
    out += " rows=\"3\">";
    out += esc(text(job, field));
    out += "</textarea>";
  } else if (month) {
    appendMonthAttrs(out, id, text(job, field));
    out += ">";
    appendMonthNote(out, id);
  } else {
    appendAttr(out, "type", kind);
    appendAttr(out, "value", text(job, field));
    out += ">";
  }
  out += "</div>";
}

// The check box label of a capacity on the post cards.
std::string choiceLabel(const Json& profile, const Role& role, const RoleVariant& variant) {
  if (role.id == kBaseRole) return "Profesor — activitate didactică pe specialitate";
  const std::string title = fillText(profile, role.title);
  return role.variants.size() > 1 ? title + " — " + variant.label : title;
}

// Whether a post's roles tick this capacity.
bool isTicked(const Json& roles, const Role& role, const RoleVariant& variant) {
  return flag(roles, (role.id + ":" + variant.key).c_str());
}

// The id of a capacity's box on a post card; its label is "<id>-label".
std::string choiceId(std::string_view jobId, const Role& role, const RoleVariant& variant) {
  return cardId(jobId) + "-cap-" + role.id + "-" + variant.key;
}

// The level buttons, the hint and the capacity boxes of a post.
std::string rolesHtml(const Json& state, const Json& job) {
  const std::string jobId = text(job, "id");
  const Json& profile = map(state, "profile");
  const Json& roles = map(job, "roles");
  const bool summary = text(job, "detail") == "summary";
  std::string out;
  out.reserve(16384);
  out += "<div class=\"job-block-head\"><h4>Roluri și comisii pentru această experiență</h4>"
         "<div class=\"level-switch\" role=\"group\" aria-label=\"Nivelul formulărilor\">";
  for (const auto& [level, label, on] : {std::tuple{"detailed", "Detaliat", !summary},
                                         std::tuple{"summary", "Sumar", summary}}) {
    out += on ? "<button type=\"button\" class=\"btn small level active\"" : "<button type=\"button\" class=\"btn small level\"";
    out += " data-op=\"setJobDetail\"";
    appendAttr(out, "data-id", jobId);
    appendAttr(out, "data-level", level);
    out += on ? " aria-pressed=\"true\"" : " aria-pressed=\"false\"";
    out += ">";
    out += label;
    out += "</button>";
  }
  out += "</div></div><p class=\"hint\">Bifați ce ați desfășurat efectiv — activitățile se generează automat "
         "mai jos, în limbaj academic.</p>";
  for (const RoleGroup& group : roleCatalog()) {
    // A role that does not fit the profile is offered only while it is ticked (so it can go).
    const auto offered = [&](const Role& role) {
      return roleFitsProfile(role, profile) ||
             std::any_of(role.variants.begin(), role.variants.end(),
                         [&](const RoleVariant& v) { return isTicked(roles, role, v); });
    };
    if (std::none_of(group.roles.begin(), group.roles.end(), offered)) continue;
    out += "<div class=\"role-group\" role=\"group\"";
    appendAttr(out, "aria-label", group.group);
    out += "><h5>";
    out += esc(group.group);
    out += "</h5><div class=\"role-choices\">";
    for (const Role& role : group.roles) {
      if (!offered(role)) continue;
      for (const RoleVariant& variant : role.variants) {
        const bool ticked = isTicked(roles, role, variant);
        const std::string id = choiceId(jobId, role, variant);
        out += ticked ? "<label class=\"role-choice on\"" : "<label class=\"role-choice\"";
        appendAttr(out, "id", id + "-label");
        out += "><input type=\"checkbox\" data-op=\"toggleJobRole\"";
        appendAttr(out, "id", id);
        appendAttr(out, "data-id", jobId);
        appendAttr(out, "data-role", role.id);
        appendAttr(out, "data-variant", variant.key);
        if (ticked) out += " checked";
        out += "><span>";
        out += esc(choiceLabel(profile, role, variant));
        out += "</span></label>";
      }
    }
    out += "</div></div>";
  }
  return out;
}

std::string activityItemId(std::string_view activityId) { return "jobact-" + std::string(activityId) + "-item"; }
std::string activitiesListId(std::string_view jobId) { return partId(jobId, "activities"); }

// A post's activities in CV order, each with its heading, "×" and its editable text; or the note
// that it has none.
std::vector<ListItem> activityItems(const std::vector<const Json*>& activities) {
  std::vector<ListItem> items;
  for (const Json* a : activities) {
    const std::string id = text(*a, "id");
    const std::string group = text(*a, "groupTitle");
    const std::string heading = group.empty() ? "Activitate" : group;
    std::string out = "<div class=\"job-activity\"";
    appendAttr(out, "id", activityItemId(id));
    out += "><div class=\"job-activity-head\"><span>";
    out += esc(heading);
    out += "</span><button type=\"button\" class=\"act-delete\" title=\"Șterge activitatea\" data-op=\"deleteActivity\"";
    appendAttr(out, "data-id", id);
    appendAttr(out, "aria-label", "Șterge activitatea " + heading);
    out += ">×</button></div><textarea rows=\"2\" data-op=\"updateActivity\" data-field=\"text\"";
    appendAttr(out, "id", "jobact-" + id);
    appendAttr(out, "data-id", id);
    appendAttr(out, "aria-label", heading);
    out += ">";
    out += esc(text(*a, "text"));
    out += "</textarea></div>";
    items.push_back({activityItemId(id), std::move(out)});
  }
  if (items.empty()) {
    items.push_back({"", "<p class=\"empty\">Bifați roluri mai sus și activitățile apar automat aici. "
                         "Puteți adăuga și manual.</p>"});
  }
  return items;
}

std::vector<ListItem> activityItems(const Json& state, std::string_view jobId) {
  return activityItems(orderedActivities(state, jobId));
}

// The number of activities a post card holds, for the height the page reserves for the card
// until it is drawn (app.css, `.job-card`).
std::string activityCountStyle(const std::vector<ListItem>& activities) {
  const auto count = std::count_if(activities.begin(), activities.end(), [](const ListItem& a) { return !a.key.empty(); });
  return "--activities:" + std::to_string(count);
}

// The posts whose cards show their header only, for the run: a teacher folds the posts she is
// not working on. The document does not hold it.
struct FoldedPosts {
  std::set<std::string, std::less<>> ids;
};

constexpr const char* kFoldName = "Restrânge experiența ";
constexpr const char* kUnfoldName = "Desfășoară experiența ";

// The header's fold button: "▾" open, "▸" folded.
void appendFoldButton(std::string& out, const Json& job, bool folded) {
  out += "<button type=\"button\" class=\"btn small secondary job-fold\" data-op=\"toggleJobFolded\"";
  appendAttr(out, "data-id", text(job, "id"));
  appendAttr(out, "id", partId(text(job, "id"), "fold"));
  appendAttr(out, "aria-expanded", folded ? "false" : "true");
  appendAttr(out, "aria-label", (folded ? kUnfoldName : kFoldName) + jobOptionText(job));
  out += folded ? ">▸</button>" : ">▾</button>";
}

std::string cardHtml(const Json& state, const Json& job, size_t position, const std::vector<ListItem>& activities,
                     bool folded) {
  const std::string jobId = text(job, "id");
  const bool current = flag(job, "current");
  std::string out = folded ? "<article class=\"job-card folded\"" : "<article class=\"job-card\"";
  appendAttr(out, "id", cardId(jobId));
  appendAttr(out, "style", activityCountStyle(activities));
  appendAttr(out, "aria-labelledby", partId(jobId, "title") + " " + partId(jobId, "place"));
  out += "><header class=\"job-head\"><div><strong role=\"heading\" aria-level=\"4\"";
  appendAttr(out, "id", partId(jobId, "title"));
  out += ">";
  out += esc(headTitle(job, position));
  out += "</strong><span";
  appendAttr(out, "id", partId(jobId, "place"));
  out += ">";
  out += esc(headInstitution(job));
  out += "</span></div><div class=\"job-tools\">";
  appendFoldButton(out, job, folded);
  for (const auto& [dir, label, tip, action] : {std::tuple{"-1", "↑", "Mută mai sus", &kMoveUp},
                                                std::tuple{"1", "↓", "Mută mai jos", &kMoveDown}}) {
    out += "<button type=\"button\" class=\"btn small secondary\" data-op=\"moveJob\"";
    appendAttr(out, "data-id", jobId);
    appendAttr(out, "data-dir", dir);
    appendAttr(out, "title", tip);
    appendActionAttrs(out, job, *action);
    out += ">";
    out += label;
    out += "</button>";
  }
  out += "<button type=\"button\" class=\"btn small danger\" data-op=\"deleteJob\"";
  appendAttr(out, "data-id", jobId);
  appendActionAttrs(out, job, kDeletePost);
  appendAttr(out, "data-confirm", kDeleteQuestion);
  out += ">Șterge</button></div></header><form class=\"form-grid\">";
  appendField(out, job, "role", "Funcție / post", "text", "");
  appendField(out, job, "institution", "Unitatea / angajatorul", "text", "");
  appendField(out, job, "location", "Localitate", "text", "third");
  appendField(out, job, "start", "Data începerii", "month", "third");
  appendField(out, job, "end", "Data încheierii", "month", "third", current);
  appendField(out, job, "employmentType", "Tip / normă", "text", "");
  out += "<div class=\"field current-field\"><label class=\"check\"><input type=\"checkbox\" data-op=\"updateJobCurrent\"";
  appendAttr(out, "data-id", jobId);
  appendAttr(out, "id", partId(jobId, "current"));
  if (current) out += " checked";
  out += "> În prezent</label></div>";
  appendField(out, job, "overview", "Prezentare succintă a funcției (opțional)", "textarea", "full");
  out += "</form><section class=\"job-roles\"";
  appendAttr(out, "id", partId(jobId, "roles"));
  out += ">";
  out += rolesHtml(state, job);
  out += "</section><section class=\"job-activities\"><div class=\"job-block-head\"><h4>Activitățile acestei experiențe</h4>"
         "<button type=\"button\" class=\"btn small secondary\" data-op=\"addCustomActivity\" data-focus=\"new\"";
  appendAttr(out, "data-id", jobId);
  appendActionAttrs(out, job, kAddActivity);
  out += ">+ Adaugă activitate proprie</button></div><div";
  appendAttr(out, "id", activitiesListId(jobId));
  out += ">";
  for (const ListItem& item : activities) out += item.markup;
  out += "</div></section></article>";
  return out;
}

std::string optionsHtml(const std::vector<JobOption>& options, std::string_view selected) {
  std::string out;
  for (const JobOption& o : options) appendOption(out, o.value, o.text, o.value == selected);
  return out;
}

// The options of a post selector, sent when they differ from those the page holds (remembered as
// the one item of a list named after the selector), and its choice.
void fillSelector(const Json& state, const char* id, const std::string& selected, ShownLists& lists, Patch& patch) {
  const std::vector<ListItem> options{{std::string(id) + "-options", optionsHtml(jobOptions(state), selected)}};
  if (const auto changed = lists.changedItems(id, options); !changed || !changed->empty()) {
    patch.html(id, options.front().markup);
    lists.drawn(id, options);
  }
  patch.value(id, selected);
}

constexpr const char* kCriteriaSelector = "criteriaJobId";
constexpr const char* kLibrarySelector = "libraryJobId";

// The choice the criteria selector showed when the current operation began filling it.
struct CriteriaChoice {
  static constexpr bool kRecordsPage = true;
  std::optional<std::string> shown;
};

// A post card changed on the page without being drawn again (a box ticked, a field typed in, an
// activity added): the next drawing of the cards brings it up to date whatever the document holds.
void cardChangedOnPage(OpContext& c, std::string_view jobId) { c.core.lists().editedOnPage("jobsList", cardId(jobId)); }

// Brings the activity list of a post card to what the document holds: the entries that went are
// taken out and the new or changed ones spliced in place, so a tick costs the page only what it
// changed.
void showActivities(OpContext& c, std::string_view jobId) {
  cardChangedOnPage(c, jobId);
  if (!findJob(c.state, jobId) || !c.core.views().drawsNow("jobs")) return;
  const std::vector<ListItem> items = activityItems(c.state, jobId);
  c.core.lists().show(c.patch, activitiesListId(jobId), items);
  c.patch.attr(cardId(jobId), "style", activityCountStyle(items));
}

// What the capacity boxes of each post card show on the page: the level of the formulations, the
// discipline their labels name and the boxes ticked. While level and labels stay, a change of
// ticks (an undo, a redo) is sent box by box, not as the whole block drawn again.
struct ShownRoleBoxes {
  static constexpr bool kRecordsPage = true;
  struct Card {
    std::string detail;
    std::string discipline;  // with the teaching profile: what the labels and the roles offered follow
    Json roles;
  };
  std::map<std::string, Card, std::less<>> cards;
};

ShownRoleBoxes::Card roleBoxesOf(const Json& state, const Json& job) {
  const Json& profile = map(state, "profile");
  return {text(job, "detail"), text(profile, "teachingProfile") + ":" + fillText(profile, "{{discipline}}"),
          map(job, "roles")};
}

// One capacity box, ticked or not, and its label's look.
void showRoleBox(OpContext& c, std::string_view jobId, const Role& role, const RoleVariant& variant, bool ticked) {
  const std::string id = choiceId(jobId, role, variant);
  c.patch.check(id, ticked);
  c.patch.cls("[id=" + cssString(id + "-label") + "]", "on", ticked);
}

// The boxes of one capacity on a post card after it was ticked or unticked (its variants exclude
// each other).
void updateRoleChoices(OpContext& c, const Json& job, const Role& role) {
  const std::string jobId = text(job, "id");
  cardChangedOnPage(c, jobId);
  const Json& roles = map(job, "roles");
  for (const RoleVariant& variant : role.variants) {
    showRoleBox(c, jobId, role, variant, isTicked(roles, role, variant));
  }
  auto& shown = c.core.part<ShownRoleBoxes>().cards;
  if (auto card = shown.find(jobId); card != shown.end()) card->second.roles = roles;
}

// Brings the capacity boxes of a shown post card to the document.
void showRoleBoxes(OpContext& c, const Json& job) {
  const std::string jobId = text(job, "id");
  auto& shown = c.core.part<ShownRoleBoxes>().cards;
  ShownRoleBoxes::Card now = roleBoxesOf(c.state, job);
  const auto card = shown.find(jobId);
  if (card == shown.end() || card->second.detail != now.detail || card->second.discipline != now.discipline) {
    c.patch.html(partId(jobId, "roles"), rolesHtml(c.state, job));
  } else {
    for (const RoleGroup& group : roleCatalog()) {
      for (const Role& role : group.roles) {
        for (const RoleVariant& variant : role.variants) {
          const bool ticked = isTicked(now.roles, role, variant);
          if (ticked != isTicked(card->second.roles, role, variant)) showRoleBox(c, jobId, role, variant, ticked);
        }
      }
    }
  }
  shown[jobId] = std::move(now);
}

// Redraws the parts of one post card that a change of its roles or activities touches.
void redrawPostContent(OpContext& c, std::string_view jobId) {
  const Json* job = findJob(c.state, jobId);
  if (!job || !c.core.views().drawsNow("jobs")) return;
  showRoleBoxes(c, *job);
  showActivities(c, jobId);
}

// Each post card's markup as last drawn, and a hash of what it was drawn from: its post, its place
// in the list, its activities in order and the discipline the capacities name. A card drawn from
// the same is the same markup, so a change of one post draws one card.
struct DrawnCards {
  struct Card {
    size_t inputs = 0;
    std::string markup;
  };
  std::unordered_map<std::string, Card> cards;
};

size_t cardInputs(const Json& job, size_t position, const std::string& discipline,
                  const std::vector<const Json*>& activities, bool folded) {
  size_t h = std::hash<Json>{}(job);
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(position);
  mix(folded);
  mix(std::hash<std::string>{}(discipline));
  for (const Json* a : activities) mix(std::hash<Json>{}(*a));
  return h;
}

// Brings a post card the page holds to the document: its header, fields, capacity boxes and
// activities, without drawing the card again.
void updateCardInPlace(OpContext& c, const Json& job, size_t position) {
  const std::string jobId = text(job, "id");
  c.patch.text(partId(jobId, "title"), headTitle(job, position));
  c.patch.text(partId(jobId, "place"), headInstitution(job));
  for (const PostAction* a : kPostActions) c.patch.attr(partId(jobId, a->part), "aria-label", a->name + jobOptionText(job));
  const bool folded = c.core.part<FoldedPosts>().ids.count(jobId) > 0;
  c.patch.attr(partId(jobId, "fold"), "aria-label", (folded ? kUnfoldName : kFoldName) + jobOptionText(job));
  for (const char* field : {"role", "institution", "location", "employmentType", "overview"}) {
    c.patch.value(partId(jobId, field), text(job, field));
  }
  for (const char* field : {"start", "end"}) c.patch.value(partId(jobId, field), shownMonth(text(job, field)));
  const bool current = flag(job, "current");
  c.patch.check(partId(jobId, "current"), current);
  if (current) {
    c.patch.attr(partId(jobId, "end"), "disabled", "");
  } else {
    c.patch.removeAttr(partId(jobId, "end"), "disabled");
  }
  redrawPostContent(c, jobId);
}

}  // namespace

void renderJobs(OpContext& c) {
  const Json& jobs = list(c.state, "jobs");
  if (jobs.empty()) {
    const std::string empty =
        "<div class=\"empty-state\"><p>Nu a fost adăugată nicio experiență profesională.</p>"
        "<p>Apăsați „+ Adaugă experiență\" pentru a începe.</p></div>";
    c.patch.html("jobsList", empty);
    c.core.lists().drawn("jobsList", {ListItem{{}, empty}});
    c.core.part<ShownRoleBoxes>().cards.clear();
    c.core.part<DrawnCards>().cards.clear();
    return;
  }
  std::vector<ListItem> cards;
  auto& drawn = c.core.part<DrawnCards>().cards;
  std::unordered_map<std::string, DrawnCards::Card> kept;
  const std::string discipline = fillText(map(c.state, "profile"), "{{discipline}}");
  const auto byPost = activitiesByPost(c.state);
  static const std::vector<const Json*> kNone;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!jobs[i].is_object()) continue;
    const std::string jobId = text(jobs[i], "id");
    const auto own = byPost.find(jobId);
    const std::vector<const Json*>& activities = own == byPost.end() ? kNone : own->second;
    const bool folded = c.core.part<FoldedPosts>().ids.count(jobId) > 0;
    const size_t inputs = cardInputs(jobs[i], i, discipline, activities, folded);
    auto card = drawn.find(jobId);
    DrawnCards::Card& now = kept[jobId];
    if (card != drawn.end() && card->second.inputs == inputs) {
      now = card->second;  // a copy: a document may name one post twice
    } else {
      now = {inputs, cardHtml(c.state, jobs[i], i, activityItems(activities), folded)};
    }
    cards.push_back({cardId(jobId), now.markup});
  }
  drawn = std::move(kept);
  // The same posts in the same order: the cards that changed are brought up to date in place, so
  // the page keeps their activities' fields and lays out only what changed.
  if (const auto changed = c.core.lists().changedItems("jobsList", cards)) {
    for (size_t i = 0; i < jobs.size(); ++i) {
      if (std::find(changed->begin(), changed->end(), cardId(text(jobs[i], "id"))) != changed->end()) {
        updateCardInPlace(c, jobs[i], i);
      }
    }
    c.core.lists().drawn("jobsList", cards);
    return;
  }
  // Otherwise the cards that changed are sent again, each with its activity list and its boxes,
  // which are remembered for later changes (the cards kept show the same).
  auto& shown = c.core.part<ShownRoleBoxes>().cards;
  shown.clear();
  for (const Json& job : jobs) {
    if (!job.is_object()) continue;
    const std::string jobId = text(job, "id");
    c.core.lists().drawn(activitiesListId(jobId), activityItems(c.state, jobId));
    shown[jobId] = roleBoxesOf(c.state, job);
  }
  c.core.lists().show(c.patch, "jobsList", cards);
}

namespace {

// `criteriaChoice`: what the criteria selector shows now, when the page has it filled.
void fillJobSelectors(Json& state, const std::optional<std::string>& criteriaChoice, ShownLists& lists, Patch& patch) {
  const Json& jobs = list(state, "jobs");
  const std::string first = jobs.empty() ? std::string() : text(jobs.front(), "id");
  Json& roleBuilder = mapRef(state, "roleBuilder");
  if (defaultJobId(state).empty() && !first.empty()) roleBuilder["jobId"] = first;
  // A post chosen, or "Fără asociere", stays chosen; a post that went gives way to the default post.
  std::string criteria = defaultJobId(state);
  if (criteriaChoice && (criteriaChoice->empty() || findJob(state, *criteriaChoice))) criteria = *criteriaChoice;
  fillSelector(state, kCriteriaSelector, criteria, lists, patch);

  // The same for the library; its choice is kept in the document ("" is "Fără asociere").
  Json& libraryBuilder = mapRef(state, "libraryBuilder");
  const std::string library = text(libraryBuilder, "jobId");
  if (!library.empty() && !findJob(state, library)) libraryBuilder["jobId"] = first;
  fillSelector(state, kLibrarySelector, text(libraryBuilder, "jobId"), lists, patch);
}

}  // namespace

void renderJobSelectors(OpContext& c) {
  // The criteria selector's choice: what the page shows once it holds the options (a new page has
  // none yet); an operation that fills the selectors twice keeps the choice it started from.
  ShownLists& lists = c.core.lists();
  std::optional<std::string>& choice = c.core.part<CriteriaChoice>().shown;
  if (!c.patch.setsValue(kCriteriaSelector)) {
    choice.reset();
    if (lists.holds(kCriteriaSelector) && c.fields.contains(kCriteriaSelector)) choice = text(c.fields, kCriteriaSelector);
  }
  fillJobSelectors(c.state, choice, lists, c.patch);
}

void renderActivityViews(OpContext& c) {
  drawView(c, "jobs");
  drawView(c, "activityEditor");
}

void addJobAndRedraw(OpContext& c) {
  addJob(c.state);
  drawView(c, "jobs");
  renderJobSelectors(c);
  drawView(c, "activityEditor");
  c.changed();
}

void opAddJob(OpContext& c) { addJobAndRedraw(c); }

void opUpdateJob(OpContext& c) {
  const std::string id = arg(c, "id");
  const std::string field = arg(c, "field");
  std::string value = arg(c, "value");
  if (field == "start" || field == "end") {
    const Json* job = findJob(c.state, id);
    const std::optional<std::string> month = readMonthField(c, job ? text(*job, field.c_str()) : std::string());
    if (!month) return;
    value = *month;
  }
  if (!updateJob(c.state, id, field, value)) return;
  cardChangedOnPage(c, id);
  const Json& jobs = list(c.state, "jobs");
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (text(jobs[i], "id") != id) continue;
    // The header and the names of the card's buttons follow the edit; the field being typed in
    // is left alone.
    if (field == "role") c.patch.text(partId(id, "title"), headTitle(jobs[i], i));
    if (field == "institution") c.patch.text(partId(id, "place"), headInstitution(jobs[i]));
    if (field != "role" && field != "institution") continue;
    // The post's name: on the card's buttons, and in the post's option of the criteria's and the
    // library's selectors.
    const std::string name = jobOptionText(jobs[i]);
    for (const PostAction* a : kPostActions) c.patch.attr(partId(id, a->part), "aria-label", a->name + name);
    const bool folded = c.core.part<FoldedPosts>().ids.count(id) > 0;
    c.patch.attr(partId(id, "fold"), "aria-label", (folded ? kUnfoldName : kFoldName) + name);
    const std::string option = " option[value=" + cssString(id) + "]";
    for (const char* selector : {kCriteriaSelector, kLibrarySelector}) {
      c.patch.textAll(std::string("#").append(selector).append(option), name);
    }
  }
  // The editor's post selectors name the post too (drawn when the library panel opens).
  if (field == "role" || field == "institution") drawView(c, "activityEditor");
  c.changed();
}

// Folds a post's card to its header, or opens it; the page keeps the card, only its class and
// its button change.
void opToggleJobFolded(OpContext& c) {
  const std::string id = arg(c, "id");
  const Json* job = findJob(c.state, id);
  if (!job) return;
  auto& folded = c.core.part<FoldedPosts>().ids;
  const bool fold = !folded.erase(id);
  if (fold) folded.insert(id);
  cardChangedOnPage(c, id);
  c.patch.cls("[id=" + cssString(cardId(id)) + "]", "folded", fold);
  const std::string button = partId(id, "fold");
  c.patch.text(button, fold ? "▸" : "▾");
  c.patch.attr(button, "aria-expanded", fold ? "false" : "true");
  c.patch.attr(button, "aria-label", (fold ? kUnfoldName : kFoldName) + jobOptionText(*job));
}

void opUpdateJobCurrent(OpContext& c) {
  const std::string id = arg(c, "id");
  const bool current = flag(c.args, "checked");
  if (!updateJobCurrent(c.state, id, current)) return;
  cardChangedOnPage(c, id);
  const std::string end = partId(id, "end");
  if (current) {
    c.patch.value(end, "");
    c.patch.attr(end, "disabled", "");
  } else {
    c.patch.removeAttr(end, "disabled");
  }
  c.changed();
}

void opDeleteJob(OpContext& c) {
  if (!findJob(c.state, arg(c, "id"))) return;
  keepVersionBefore(c, "înainte de ștergerea experienței");
  if (!deleteJob(c.state, arg(c, "id"))) return;
  renderAll(c);
  c.changed();
}

void opMoveJob(OpContext& c) {
  if (!moveJob(c.state, arg(c, "id"), arg(c, "dir") == "-1" ? -1 : 1)) return;
  drawView(c, "jobs");
  renderJobSelectors(c);
  drawView(c, "activityEditor");  // its post selectors follow the order of the posts
  c.changed();
}

void opToggleJobRole(OpContext& c) {
  const std::string id = arg(c, "id");
  const std::string roleId = arg(c, "role");
  if (!toggleJobRole(c.state, id, roleId, arg(c, "variant"), flag(c.args, "checked"))) return;
  const Role* role = findRole(roleId);
  if (const RoleVariant* variant = role ? findVariant(*role, arg(c, "variant")) : nullptr) {
    c.step = std::string(flag(c.args, "checked") ? "bifarea" : "debifarea") + " „" +
             choiceLabel(map(c.state, "profile"), *role, *variant) + "”";
  }
  if (role && c.core.views().drawsNow("jobs")) {
    updateRoleChoices(c, *findJob(c.state, id), *role);
    showActivities(c, id);
  } else {
    redrawPostContent(c, id);
  }
  drawView(c, "activityEditor");
  c.changed();
}

void opSetJobDetail(OpContext& c) {
  const std::string id = arg(c, "id");
  const std::string level = arg(c, "level") == "summary" ? "summary" : "detailed";
  if (!setJobDetail(c.state, id, level)) return;
  redrawPostContent(c, id);
  drawView(c, "activityEditor");
  c.changed();
}

void opAddCustomActivity(OpContext& c) {
  const std::string jobId = arg(c, "id");
  const std::string id = addCustomActivity(c.state, jobId);
  if (id.empty()) return;
  showActivities(c, jobId);
  drawView(c, "activityEditor");
  c.patch.focus("jobact-" + id);
  c.changed();
}

void opUpdateActivity(OpContext& c) {
  const std::string id = arg(c, "id");
  const std::string field = arg(c, "field");
  const std::string value = arg(c, "value");
  std::string from;  // the post it belonged to
  for (const Json& a : list(c.state, "activities")) {
    if (text(a, "id") == id) from = text(a, "jobId");
  }
  const bool moved = field == "jobId" && value != from;
  if (!updateActivity(c.state, id, field, value)) return;
  // The same activity is shown by its post card and by the library panel's editor: the view not
  // being typed in takes the new text, so a later edit there cannot bring the old one back.
  const bool fromEditor = arg(c, "view") == "library";
  if (field == "text") {
    c.patch.value(fromEditor ? "jobact-" + id : editorFieldId(id, "text"), value);
    c.core.lists().editedOnPage(activitiesListId(from), activityItemId(id));
    cardChangedOnPage(c, from);
  }
  if (moved) {
    showActivities(c, from);
    showActivities(c, value);
  }
  c.changed();
}

void opDeleteActivity(OpContext& c) {
  const std::string id = arg(c, "id");
  std::string jobId;
  for (const Json& a : list(c.state, "activities")) {
    if (text(a, "id") == id) jobId = text(a, "jobId");
  }
  if (!deleteActivity(c.state, id)) return;
  showActivities(c, jobId);
  drawView(c, "activityEditor");
  c.changed();
}

}  // namespace cv
