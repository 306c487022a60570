#pragma once
// The Europass CV model: the ordered list of items (header, section titles, labelled rows,
// activity groups, language grid, bulleted lists, image annex pages) that says row by row what
// the CV contains. It is the single source of content for the preview sheet and the Word file.
//
// The list is composed from the document as it is: the caller commits the form fields (and the
// derived texts) into the document before calling europassData.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/json.h"

namespace cv {

struct EuropassGroup {
  std::string name;                // heading of the group
  std::vector<std::string> items;  // activity texts, in display order
  std::vector<std::string> sources;  // each text's activity, "activities/<id>" (see `source`)
  bool operator==(const EuropassGroup&) const = default;
};

struct EuropassLang {
  std::string name;
  // "A1".."C2", or empty, for each skill of the grid in its columns' order (LANGUAGE_SKILLS).
  std::array<std::string, 5> levels;
  bool operator==(const EuropassLang&) const = default;
};

struct EuropassPage {
  int no = 0;           // the annex number in the inventory (1 or more)
  std::string id;       // the attachment's id: its bytes are read from the annex store by it
  std::string version;  // the version of its stored bytes (media URL of the preview)
  std::string caption;
  bool operator==(const EuropassPage&) const = default;
};

// One item of the model, tagged by `t`: "header", "section", "field", "sep", "activities",
// "langgrid", "list", "note" or "annexpages". Only the fields of its kind are filled.
//
// The document's settings shape the model too: the header carries the title beside the logo and
// whether the CV is set compact; with the style "Paragrafe academice" each activity group holds
// one flowing paragraph instead of one text per activity; the legal note ends the rows.
//
// The portrait's data URL (`photo`) is a view into the document passed to europassData: copying
// it on every keystroke would dominate the composition. The document must therefore outlive the
// list and stay unchanged while it lives. Annex pages carry no image data: their bytes stay in the
// annex store and are read by id when a page is drawn or exported.
struct EuropassItem {
  std::string kind;                     // header, section, sep, field, activities, langgrid, list, note, annexpages
  std::string_view photo;               // header: the portrait data URL, or empty
  std::string title;                    // section: the title; header: the heading (cvHeading)
  bool compact = false;                 // header: smaller type and tighter rows throughout
  std::string label;                    // field, activities, langgrid, list: the label
  std::string value;                    // field: the value (may be empty); note: its text
  bool strong = false;                  // field: value in bold
  bool multiline = false;               // field: line feeds are line breaks
  std::vector<EuropassGroup> groups;    // activities
  bool paragraphs = false;              // activities: each group is one paragraph, not bullets
  std::vector<EuropassLang> langs;      // langgrid
  std::vector<std::string> items;       // list
  std::vector<EuropassPage> pages;      // annexpages
  // The exported PDF's bookmark that starts at this row: a section's title, or a post's
  // (its first row, `bookmarkLevel` 1, under the section).
  std::string bookmark;
  int bookmarkLevel = 0;
  bool inventory = false;               // list: the annexes' inventory, one line per annex in order
  // field: where in the document its value is typed ("profile/fullName", "jobs/<id>/role",
  // "education/<id>/details"), for the preview's click to the field; empty when nowhere.
  std::string source;
  bool operator==(const EuropassItem&) const = default;
};

// The whole model for `state`. Never fails: absent values have fallbacks. `annexNotes`, when
// given, follows each line of the annex inventory, in order (the exported PDF's page numbers,
// annex_pages.h).
std::vector<EuropassItem> europassData(const Json& state, const std::vector<std::string>* annexNotes = nullptr);

// The heading beside the logo: the document title setting, trimmed, else "Curriculum vitae".
std::string cvHeading(const Json& state);
// The title of an exported file's properties: the heading and "Europass", then " – " and the
// teacher's name when there is one.
std::string cvDocumentTitle(const Json& state);

// Activity texts as one flowing paragraph: each trimmed, its line breaks and runs of blanks made
// one space, ended by a full stop unless it ends in . ! ? or … (a closing , ; or : becomes the
// full stop), and joined by one space; empty texts are left out.
std::string joinSentences(const std::vector<std::string>& texts);

// The shown start (`shownMonth`), then "prezent" (current) or the shown end; the non-empty ones joined
// by " – ".
std::string fmtPeriod(std::string_view start, std::string_view end, bool current);

// The records below are pointers into `state`, in CV order.
// Posts: current ones first, then by `end` (else `start`) descending in the collation of the
// default locale, empty keys last; equal keys keep the list order.
std::vector<const Json*> sortedJobs(const Json& state);
// Studies: by `end` (else `start`) descending, empty last, stable.
std::vector<const Json*> sortedEducation(const Json& state);
// Achievements: by the free-text `date` descending, empty last, stable.
std::vector<const Json*> sortedAchievements(const Json& state);

// The activities of one post: those tagged with the profile's current destination first, each
// part in list order. An empty jobId has no activities.
std::vector<const Json*> orderedActivities(const Json& state, std::string_view jobId);
// The same for every post at once, by post id, in one pass over the activities (a post without
// activities has no entry). Its keys view the document, which must outlive it unchanged.
std::unordered_map<std::string_view, std::vector<const Json*>> activitiesByPost(const Json& state);
// The activities without a post (an empty jobId, or one that names no post), in the same order.
std::vector<const Json*> unassignedActivities(const Json& state);
// Activities grouped by group title in order of first appearance; an activity without a group
// title goes to "Responsabilități principale".
std::vector<EuropassGroup> euroActivityGroups(const std::vector<const Json*>& activities);

// The lines of a text, split at line feeds, trimmed, empty ones dropped.
std::vector<std::string> euroLines(std::string_view text);
// Language grid entries from the derived `languages` text, one per line: the name before the
// first - – — : , ; or "(", and the first A/B/C followed by 1/2 as the level of every skill.
std::vector<EuropassLang> euroLangs(std::string_view text);
// Language grid entries from the language records with a name, each skill's level its own; the
// derived text's entries (euroLangs) when no record has a name.
std::vector<EuropassLang> languageGrid(const Json& state);

}  // namespace cv
