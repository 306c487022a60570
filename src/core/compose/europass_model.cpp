/*
 * Turns the state's JSON into the flat, ordered list of items that makes up the Europass CV.
 * europassData starts with the header and then lets one function per part append its rows through
 * a shared Composer, so the order of those calls is the order of the document. The helpers that
 * sort posts, studies and achievements, or pick and group activities, return pointers and views
 * into the state instead of copies. The state must therefore stay alive and unchanged while their
 * results are in use.
 */
#include "compose/europass_model.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "base/month_text.h"
#include "base/text_rules.h"
#include "library/legal_sources.h"
#include "state/cv_state.h"

namespace cv {

namespace {

// A string value of obj[key] without copying it; anything else is empty.
std::string_view str(const Json& obj, const char* key) {
  if (!obj.is_object()) return {};
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return {};
  // The view points into the string held by `obj`, so it is valid only while that JSON lives
  // unchanged.
  return it->get_ref<const std::string&>();
}

// The present texts of `parts`, joined by `separator`.
std::string joinPresent(std::initializer_list<std::string_view> parts, std::string_view separator) {
  // Empty parts bring no separator: {"", "A", "B"} with ", " gives "A, B". The result owns its
  // characters, so the parts may be views of temporaries made in the same call.
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

// Present means not of zero length; a candidate of blanks alone still wins. The result is empty
// when all candidates are.
std::string firstPresent(std::initializer_list<std::string_view> candidates) {
  for (std::string_view c : candidates) {
    if (!c.empty()) return std::string(c);
  }
  return {};
}

// The label of the CV destination in the target row.
std::string_view destinationLabel(std::string_view targetCv) {
  static constexpr std::pair<std::string_view, std::string_view> labels[] = {
      {"general", "Cadru didactic"},
      {"merit", "Gradație de merit"},
      {"mobility", "Transfer / pretransfer"},
      {"director", "Director / director adjunct"},
      {"inspector", "Inspector școlar"},
      {"teaching_job", "Post didactic"},
  };
  for (const auto& [key, label] : labels) {
    if (key == targetCv) return label;
  }
  return {};
}

// Stable descending sort of `records` by `key`, empty keys last; with `currentFirst`, records
// whose `current` flag is on precede all others. Keys compare in the collation of the default
// locale (one collator per thread: a QCollator must not be shared between threads).
template <typename KeyOf>
std::vector<const Json*> sortedDescending(const Json& records, KeyOf keyOf, bool currentFirst) {
  thread_local const QCollator collator;
  struct Entry {
    const Json* record;
    bool current;
    QString key;
  };
  std::vector<Entry> entries;
  entries.reserve(records.size());
  for (const Json& r : records) {
    const std::string_view key = keyOf(r);
    entries.push_back({&r, currentFirst && flag(r, "current"),
                       QString::fromUtf8(key.data(), qsizetype(key.size()))});
  }
  // Two empty keys compare equal in both directions, which the sort needs for a valid ordering,
  // and being stable it then leaves them in list order. Records with `current` on are also ordered
  // by key among themselves.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.current != b.current) return a.current;
    if (a.key.isEmpty() || b.key.isEmpty()) return !a.key.isEmpty() && b.key.isEmpty();
    return collator.compare(a.key, b.key) > 0;
  });
  // The pointers refer to the elements of `records`, not to copies.
  std::vector<const Json*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.record);
  return out;
}

// A record without an end is placed by its start, so one that has either date is not pushed down
// among the records with an empty key.
std::string_view endElseStart(const Json& r) {
  const std::string_view end = str(r, "end");
  return end.empty() ? str(r, "start") : end;
}

bool hasTag(const Json& activity, std::string_view tag) {
  for (const Json& t : list(activity, "tags")) {
    if (t.is_string() && t.get_ref<const std::string&>() == tag) return true;
  }
  return false;
}

// Builds the item list in order.
class Composer {
 public:
  explicit Composer(std::vector<EuropassItem>& out) : out_(out) {}

  // The reference points into the output vector and may dangle after the next add, when the vector
  // can reallocate; fill the item before adding another.
  EuropassItem& add(const char* kind) {
    out_.emplace_back();
    out_.back().kind = kind;
    return out_.back();
  }
  void section(const char* title) {
    EuropassItem& item = add("section");
    item.title = title;
    item.bookmark = title;
  }
  void sep() { add("sep"); }
  EuropassItem& last() { return out_.back(); }
  void field(std::string_view lab, std::string val, bool strong = false, bool multiline = false) {
    EuropassItem& item = add("field");
    item.label = lab;
    item.value = std::move(val);
    item.strong = strong;
    item.multiline = multiline;
  }
  void fieldIfPresent(std::string_view lab, std::string val, bool multiline = false) {
    if (!val.empty()) field(lab, std::move(val), false, multiline);
  }
  // The field just added, when it is `label`'s, shows what is typed at `source`.
  void from(std::string_view label, std::string source) {
    // The label check matters after fieldIfPresent, which adds nothing for an empty value: without
    // it the source would overwrite that of the row before. Call this right after the field it
    // belongs to.
    if (!out_.empty() && out_.back().kind == "field" && out_.back().label == label) out_.back().source = std::move(source);
  }

 private:
  std::vector<EuropassItem>& out_;
};

void addPersonal(Composer& c, const Json& profile) {
  c.section("Informații personale");
  // A strong row is printed even when its value is empty; the others are left out. The source is
  // built from the same key as the value, so the two can't drift apart.
  const auto typed = [&](const char* label, const char* key, bool strong = false) {
    if (strong) {
      c.field(label, text(profile, key), true);
    } else {
      c.fieldIfPresent(label, text(profile, key));
    }
    c.from(label, std::string("profile/") + key);
  };
  typed("Nume / Prenume", "fullName", true);
  typed("Titlu profesional", "professionalTitle");
  typed("Adresă(e)", "location");
  typed("Telefon(oane)", "phone");
  typed("E-mail(uri)", "email");
  typed("Pagină web", "website");
  typed("Naționalitate(-tăți)", "nationality");
  typed("Data nașterii", "birthDate");
  typed("Sex", "sex");

  const std::string targetRole = text(profile, "targetRole");
  // A typed role takes precedence over the label of the destination. With no role, destination
  // "merit" and institution "Liceul A", the row reads "Gradație de merit – Liceul A".
  std::string target = firstPresent({targetRole, destinationLabel(str(profile, "targetCv"))});
  const std::string institution = text(profile, "targetInstitution");
  if (!institution.empty()) target += " – " + institution;
  if (!target.empty()) {
    c.field("Locul de muncă vizat / Domeniul ocupațional", std::move(target), true);
    c.from("Locul de muncă vizat / Domeniul ocupațional", "profile/targetRole");
  }
  // Trimming is just the test for a blank summary; the text goes in as typed, with its line
  // breaks, as a multiline row.
  if (std::string summary = text(profile, "summary"); !trim(summary).empty()) {
    c.field("Despre mine", std::move(summary), false, true);
    c.from("Despre mine", "profile/summary");
  }
}

// Any other value of the setting, or none, leaves the activities as separate entries.
bool paragraphStyle(const Json& state) { return str(map(state, "settings"), "descriptionStyle") == "paragraph"; }

// An activities row; in the paragraph style each group's texts become one paragraph.
void addActivities(Composer& c, std::string_view label, std::vector<EuropassGroup> groups, bool paragraphs) {
  EuropassItem& item = c.add("activities");
  item.label = label;
  item.paragraphs = paragraphs;
  if (paragraphs) {
    for (EuropassGroup& g : groups) {
      // The right side is complete before the assignment replaces the items. `items` and `sources`
      // run in parallel, so once the texts are one paragraph the sources must shrink to one as
      // well.
      g.items = {joinSentences(g.items)};
      g.sources.resize(1);  // the paragraph leads to its first activity
    }
  }
  item.groups = std::move(groups);
}

void addExperience(Composer& c, const Json& state) {
  c.section("Experiența profesională");
  const bool paragraphs = paragraphStyle(state);
  const std::vector<const Json*> jobs = sortedJobs(state);
  const auto activities = activitiesByPost(state);
  // Without posts the section still shows one empty row under its title.
  if (jobs.empty()) c.field("Perioada", "");
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Json& job = *jobs[i];
    if (i > 0) c.sep();
    const std::string at = "jobs/" + text(job, "id") + "/";  // where the post's fields are typed
    std::string period = fmtPeriod(str(job, "start"), str(job, "end"), flag(job, "current"));
    // The bookmark needs the period, so it is put together before the period is moved into its
    // row. Role and institution are followed by the period in brackets; a period alone stands
    // without brackets; with none of the three, the second post becomes "Post 2".
    std::string post = joinPresent({text(job, "role"), text(job, "institution")}, " – ");
    if (!period.empty()) post += post.empty() ? period : " (" + period + ")";
    c.field("Perioada", std::move(period));
    c.from("Perioada", at + "start");
    // last() is still the period row here, which makes the bookmark lead to the top of the post;
    // setting it after the next field would attach it to the wrong row.
    c.last().bookmark = post.empty() ? "Post " + std::to_string(i + 1) : std::move(post);
    c.last().bookmarkLevel = 1;
    c.field("Funcția sau postul ocupat", text(job, "role"), true);
    c.from("Funcția sau postul ocupat", at + "role");
    static constexpr std::string_view activitiesLabel = "Activități și responsabilități principale";
    // A post without an id finds nothing here, since activitiesByPost leaves out activities with
    // an empty jobId. The post then falls back to its overview, which is shown just when there are
    // no activities of its own.
    const auto own = activities.find(str(job, "id"));
    std::vector<EuropassGroup> groups;
    if (own != activities.end()) groups = euroActivityGroups(own->second);
    if (!groups.empty()) {
      addActivities(c, activitiesLabel, std::move(groups), paragraphs);
    } else {
      c.fieldIfPresent(activitiesLabel, text(job, "overview"), true);
      c.from(activitiesLabel, at + "overview");
    }
    c.field("Numele și adresa angajatorului",
            joinPresent({text(job, "institution"), text(job, "location")}, ", "));
    c.from("Numele și adresa angajatorului", at + "institution");
    // The status (titular, suplinitor) is the teacher's now: it goes with the posts she holds now.
    const std::string status = flag(job, "current") ? lower(text(map(state, "profile"), "employmentStatus")) : "";
    // The inner join is empty when neither employment type nor status is known, so the outer one
    // leaves the fixed text alone, with no trailing dash.
    c.field("Tipul activității sau sectorul de activitate",
            joinPresent({"Învățământ preuniversitar", joinPresent({text(job, "employmentType"), status}, ", ")}, " – "));
    c.from("Tipul activității sau sectorul de activitate", at + "employmentType");
  }
  // Activities added without a post (from the library, the criteria, or left by a deleted post).
  std::vector<EuropassGroup> others = euroActivityGroups(unassignedActivities(state));
  if (!others.empty()) {
    c.sep();
    addActivities(c, "Alte activități relevante", std::move(others), paragraphs);
  }
}

void addEducation(Composer& c, const Json& state) {
  c.section("Educație și formare");
  const std::vector<const Json*> studies = sortedEducation(state);
  if (studies.empty()) c.field("Perioada", "");
  for (size_t i = 0; i < studies.size(); ++i) {
    const Json& study = *studies[i];
    if (i > 0) c.sep();
    const std::string record = "education/" + text(study, "id") + "/";
    c.field("Perioada", fmtPeriod(str(study, "start"), str(study, "end"), false));
    c.from("Perioada", record + "start");
    c.field("Calificarea / diploma obținută",
            firstPresent({text(study, "title"), text(study, "type")}), true);
    c.from("Calificarea / diploma obținută", record + "title");
    c.fieldIfPresent("Disciplinele principale studiate / competențe profesionale dobândite",
                     text(study, "details"), true);
    c.from("Disciplinele principale studiate / competențe profesionale dobândite", record + "details");
    c.field("Numele și tipul instituției de învățământ / furnizorului de formare",
            text(study, "institution"));
    c.from("Numele și tipul instituției de învățământ / furnizorului de formare", record + "institution");
  }
}

void addSkills(Composer& c, const Json& state, const Json& profile) {
  c.section("Aptitudini și competențe personale");
  // An empty native language falls back to Romanian, so this row is never blank.
  c.field("Limba(i) maternă(e)", firstPresent({text(profile, "nativeLanguage"), "Română"}));
  std::vector<EuropassLang> langs = languageGrid(state);
  if (!langs.empty()) {
    EuropassItem& grid = c.add("langgrid");
    grid.label = "Limba(i) străină(e) cunoscută(e)";
    grid.langs = std::move(langs);
  }
  c.fieldIfPresent("Competențe pedagogice și abilități sociale", text(state, "pedagogicalSkills"), true);
  c.fieldIfPresent("Competențe și aptitudini organizatorice", text(state, "managerialSkills"), true);
  c.fieldIfPresent("Competențe și aptitudini de utilizare a calculatorului",
                   text(state, "digitalSkills"), true);
  c.fieldIfPresent("Permis(e) de conducere", text(profile, "drivingLicense"));
}

void addSupplementary(Composer& c, const Json& state) {
  std::vector<std::string> items;
  for (const Json* a : sortedAchievements(state)) {
    std::string details = text(*a, "details");
    // Title (or else type) comes before the dash, then role, institution and date: type "Premiu"
    // with date "2021" and nothing else gives "Premiu — 2021". Details follow as a bullet of their
    // own.
    std::string heading = joinPresent(
        {firstPresent({text(*a, "title"), text(*a, "type")}),
         joinPresent({text(*a, "role"), text(*a, "institution"), text(*a, "date")}, ", ")},
        " — ");
    if (!heading.empty()) items.push_back(std::move(heading));
    if (!details.empty()) items.push_back(std::move(details));
  }
  if (flagOn(map(state, "settings"), "includeCriteria")) {
    std::unordered_set<std::string> seen;
    for (const Json& criterion : list(state, "generatedCriteria")) {
      std::string sentence = text(criterion, "text");
      // Sentences count as duplicates when their comparison forms are equal, so "Am condus
      // cercul." and "am condus cercul" are printed once, in the wording met first.
      if (sentence.empty() || !seen.insert(normalizedText(sentence)).second) continue;
      items.push_back(std::move(sentence));
    }
  }
  // The notes printed in the CV: every line typed is a bullet of its own.
  const std::string notes = text(state, "evidenceNotes");
  for (std::string_view rest = notes; !rest.empty();) {
    const size_t end = rest.find('\n');
    std::string line = trim(rest.substr(0, end));
    if (!line.empty()) items.push_back(std::move(line));
    // The last line has no line break, and `end` is then npos; npos + 1 wraps round to 0, so
    // without this case `rest` would never shrink and the loop would not end.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (items.empty()) return;
  c.section("Informații suplimentare");
  c.add("list").items = std::move(items);
}

// The legal sources of the destination, when the profile asks for the note.
void addLegalNote(Composer& c, const Json& profile) {
  if (!flag(profile, "showLegalFootnote")) return;
  const std::vector<const LegalSource*> sources = legalSourcesFor(str(profile, "targetCv"));
  if (sources.empty()) return;
  std::string note = "Surse legislative: ";
  for (size_t i = 0; i < sources.size(); ++i) note += (i ? "; " : "") + std::string(sources[i]->title);
  c.add("note").value = note + ".";
}

void addAnnexes(Composer& c, const Json& state, const std::vector<std::string>* notes) {
  std::vector<std::string> inventory;
  std::vector<EuropassPage> pages;
  for (const Json& a : list(state, "attachments")) {
    if (!flagOn(a, "includeInCv")) continue;
    // Numbers run over the included annexes alone, counted from 1. annexPageNotes and
    // wordAnnexNotes filter by the same flag, so note no - 1 belongs to this line; if `notes` is
    // null or too short, the line stays without one.
    const int no = int(inventory.size()) + 1;
    std::string caption = firstPresent({text(a, "description"), text(a, "name")});
    const std::string_view type = str(a, "type");
    inventory.push_back("Anexa " + std::to_string(no) + ": " + caption +
                        (type == "application/pdf" ? " (PDF)" : " (imagine)"));
    // What the annex proves, in the teacher's words.
    if (const std::string evidence = trim(text(a, "evidence")); !evidence.empty()) {
      inventory.back() += ", dovadă pentru: " + evidence;
    }
    if (notes && size_t(no) <= notes->size()) inventory.back() += (*notes)[no - 1];
    // Only an annex whose bytes are in the annex store has content to show.
    std::string version = text(a, CONTENT_VERSION_KEY);
    // These conditions must match showsPage in annex_pages.cpp, which counts one printed page for
    // each entry made here. The caption can be moved because the inventory line has already copied
    // it.
    if (flagOn(a, "showImage") && type.starts_with("image/") && !version.empty()) {
      pages.push_back({no, text(a, "id"), std::move(version), std::move(caption)});
    }
  }
  if (!inventory.empty()) {
    c.section("Anexe");
    EuropassItem& list = c.add("list");
    list.items = std::move(inventory);
    list.inventory = true;
  }
  addLegalNote(c, map(state, "profile"));
  // The image pages have to be the last item, after the legal note: annexPageNotes finds their
  // page numbers by counting back from the end of the CV.
  if (!pages.empty()) c.add("annexpages").pages = std::move(pages);
}

}  // namespace

// With `current` on, a stored end is ignored in favour of "prezent". When one side is empty the
// other stands alone, without the dash.
std::string fmtPeriod(std::string_view start, std::string_view end, bool current) {
  const std::string from = shownMonth(start);
  const std::string to = current ? std::string("prezent") : shownMonth(end);
  return joinPresent({from, to}, " – ");
}

std::vector<const Json*> sortedJobs(const Json& state) {
  return sortedDescending(list(state, "jobs"), endElseStart, true);
}

std::vector<const Json*> sortedEducation(const Json& state) {
  return sortedDescending(list(state, "education"), endElseStart, false);
}

// Achievements have a single date as their key, and those without one come last.
std::vector<const Json*> sortedAchievements(const Json& state) {
  return sortedDescending(
      list(state, "achievements"), [](const Json& a) { return str(a, "date"); }, false);
}

namespace {

// The activities that `belongs` keeps, those tagged with the current destination first.
template <typename Belongs>
std::vector<const Json*> destinationFirst(const Json& state, Belongs belongs) {
  // Splitting into two lists keeps the state's order within each, so a tag moves an activity ahead
  // of the untagged ones but not past other tagged ones.
  std::vector<const Json*> tagged, others;
  const std::string_view target = str(map(state, "profile"), "targetCv");
  for (const Json& a : list(state, "activities")) {
    if (!belongs(a)) continue;
    (hasTag(a, target) ? tagged : others).push_back(&a);
  }
  tagged.insert(tagged.end(), others.begin(), others.end());
  return tagged;
}

}  // namespace

std::vector<const Json*> orderedActivities(const Json& state, std::string_view jobId) {
  // An activity without a post also reads as an empty jobId, so an empty argument would otherwise
  // match all of those.
  if (jobId.empty()) return {};
  return destinationFirst(state, [&](const Json& a) { return str(a, "jobId") == jobId; });
}

std::unordered_map<std::string_view, std::vector<const Json*>> activitiesByPost(const Json& state) {
  // Dealt out in the order of all posts' activities, each post's keep theirs.
  std::unordered_map<std::string_view, std::vector<const Json*>> byPost;
  // Each list equals what orderedActivities returns for that post. The map's keys are views of the
  // jobId strings in the state and become invalid with it.
  for (const Json* a : destinationFirst(state, [](const Json& a) { return !str(a, "jobId").empty(); })) {
    byPost[str(*a, "jobId")].push_back(a);
  }
  return byPost;
}

std::vector<const Json*> unassignedActivities(const Json& state) {
  std::unordered_set<std::string_view> posts;
  for (const Json& job : list(state, "jobs")) {
    // A post without an id must not enter the set, or it would claim the activities whose jobId is
    // empty and they would be missing from the result.
    if (const std::string_view id = str(job, "id"); !id.empty()) posts.insert(id);
  }
  // An activity counts as unassigned when its jobId is empty or names no existing post. The object
  // test is needed because str gives an empty jobId for a malformed entry too, which would let it
  // through.
  return destinationFirst(state, [&](const Json& a) { return a.is_object() && !posts.count(str(a, "jobId")); });
}

std::vector<EuropassGroup> euroActivityGroups(const std::vector<const Json*>& activities) {
  std::vector<EuropassGroup> groups;
  for (const Json* a : activities) {
    std::string_view name = str(*a, "groupTitle");
    if (name.empty()) name = "Responsabilități principale";
    // Groups keep the order in which their names first occur, and activities without a group title
    // share the default one. A group may gather activities that are not next to each other in the
    // list.
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const EuropassGroup& g) { return g.name == name; });
    if (group == groups.end()) {
      groups.push_back({std::string(name), {}});
      // push_back may have moved the vector's storage, so the iterator is taken anew.
      group = groups.end() - 1;
    }
    group->items.push_back(text(*a, "text"));
    group->sources.push_back("activities/" + text(*a, "id"));
  }
  return groups;
}

std::vector<std::string> euroLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t from = 0;
  // `from` ends at size() + 1, which stops the loop; when it equals size(), after a final line
  // break or for an empty text, the line is empty and is dropped. Trimming also removes the CR of
  // a CR LF ending.
  while (from <= text.size()) {
    size_t to = text.find('\n', from);
    if (to == std::string_view::npos) to = text.size();
    std::string line = trim(text.substr(from, to - from));
    if (!line.empty()) lines.push_back(std::move(line));
    from = to + 1;
  }
  return lines;
}

std::vector<EuropassLang> euroLangs(std::string_view text) {
  static constexpr std::string_view nameEnds[] = {"-", "–", "—", ":", ",", ";", "("};
  std::vector<EuropassLang> langs;
  for (const std::string& line : euroLines(text)) {
    EuropassLang lang;
    // The first letter A to C followed by 1 or 2 is taken as the level, and it fills every skill:
    // "Engleză – b2" gives B2 throughout. Clearing bit 0x20 makes the ASCII letter a capital. A
    // line without such a pair keeps the default levels.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const char letter = line[i], digit = line[i + 1];
      if (std::string_view("AaBbCc").find(letter) != std::string_view::npos &&
          (digit == '1' || digit == '2')) {
        lang.levels.fill({char(letter & ~0x20), digit});
        break;
      }
    }
    size_t nameEnd = line.size();
    // The name ends at the earliest mark in the line, so "Engleză (B2) – certificat" gives
    // "Engleză". A mark that isn't found returns npos, the largest value, and leaves the minimum
    // unchanged. A line that begins with a mark has no name before it and is used whole.
    for (std::string_view mark : nameEnds) nameEnd = std::min(nameEnd, line.find(mark));
    lang.name = trim(std::string_view(line).substr(0, nameEnd));
    if (lang.name.empty()) lang.name = line;
    langs.push_back(std::move(lang));
  }
  return langs;
}

std::vector<EuropassLang> languageGrid(const Json& state) {
  std::vector<EuropassLang> langs;
  for (const Json& entry : list(state, "languageEntries")) {
    EuropassLang lang;
    lang.name = trim(str(entry, "language"));
    if (lang.name.empty()) continue;
    const Json levels = skillLevelsOf(entry);
    for (size_t i = 0; i < LANGUAGE_SKILLS.size(); ++i) lang.levels[i] = text(levels, LANGUAGE_SKILLS[i]);
    langs.push_back(std::move(lang));
  }
  // The free text is read only when no entry has a language name; the two are not merged.
  return langs.empty() ? euroLangs(str(state, "languages")) : langs;
}

std::string cvHeading(const Json& state) {
  std::string heading = trim(str(map(state, "settings"), "documentTitle"));
  return heading.empty() ? "Curriculum vitae" : heading;
}

std::string cvDocumentTitle(const Json& state) {
  const std::string name = trim(str(map(state, "profile"), "fullName"));
  return cvHeading(state) + " Europass" + (name.empty() ? "" : " – " + name);
}

std::string joinSentences(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& raw : texts) {
    std::string sentence;
    // "Predare,\n  evaluare;" becomes "Predare, evaluare.": the line break turns into a space, the
    // spaces after it are skipped, the final semicolon is removed and a full stop is added.
    for (char ch : trim(raw)) {  // a line break is a space; runs of spaces one
      if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
      if (ch != ' ' || (!sentence.empty() && sentence.back() != ' ')) sentence += ch;
    }
    while (!sentence.empty() && std::string_view(",;:").find(sentence.back()) != std::string_view::npos) {
      sentence.pop_back();
    }
    // Removing a mark can bare the space before it, as in "text ;", so the end is trimmed again
    // before the full stop goes on. A text made up of such marks alone ends up empty and is
    // skipped.
    sentence = trim(sentence);
    if (sentence.empty()) continue;
    const char last = sentence.back();
    // The ellipsis takes several bytes in UTF-8, so it can't be compared with the last char and
    // needs ends_with.
    if (last != '.' && last != '!' && last != '?' && !sentence.ends_with("…")) sentence += '.';
    if (!out.empty()) out += ' ';
    out += sentence;
  }
  return out;
}

std::vector<EuropassItem> europassData(const Json& state, const std::vector<std::string>* annexNotes) {
  std::vector<EuropassItem> out;
  const size_t posts = list(state, "jobs").size(), studies = list(state, "education").size();
  // A rough estimate: a separator and five rows for each post, a separator and four rows for each
  // study, and 24 for the rest. Exceeding it costs a reallocation, nothing more.
  out.reserve(24 + 6 * posts + 5 * studies);
  Composer c(out);
  const Json& profile = map(state, "profile");
  EuropassItem& header = c.add("header");
  // The header is filled before addPersonal appends anything, since `header` refers to an element
  // of the growing vector.
  header.photo = str(profile, "photo");
  header.title = cvHeading(state);
  header.compact = flag(map(state, "settings"), "compactMode");
  addPersonal(c, profile);
  addExperience(c, state);
  addEducation(c, state);
  addSkills(c, state, profile);
  addSupplementary(c, state);
  addAnnexes(c, state, annexNotes);
  return out;
}

}  // namespace cv
