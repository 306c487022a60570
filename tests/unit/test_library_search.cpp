// Search and filters of the activity library over the fixed catalog (default profile: no rows of
// its own): lower-cased, diacritics dropped, trimmed, one substring, destinations searched too.
#include <gtest/gtest.h>

#include "library/library_catalog.h"
#include "library/library_search.h"
#include "state/cv_state.h"

namespace cv {
namespace {

// Keeps the order the filter returned, so comparing the result with a list checks order as well as
// membership.
std::vector<std::string> ids(const std::vector<const LibraryItem*>& items) {
  std::vector<std::string> out;
  for (const LibraryItem* i : items) out.push_back(i->id);
  return out;
}

struct SearchCase {
  const char* query;
  const char* category;
  const char* destination;
  std::vector<std::string> expected;  // empty with `count` set: only the count is checked
  // Checked for every row, so where ids are listed this has to equal the length of the list.
  size_t count;
};

TEST(LibrarySearch, FindsWhatTheQuickSearchTermsAndFiltersSay) {
  const std::vector<LibraryItem> items = currentLibraryData(emptyState()["profile"]);
  // Stops here if the catalog's size changes, since the counts below depend on it; the unfiltered
  // row and the "merit" row expect the same 17.
  ASSERT_EQ(items.size(), 17u);
  // "  EVALUARE  " is folded to "evaluare" and finds the same four items, while "evaluări" becomes
  // "evaluari", which is not a substring of "evaluare". Query and filters must all hold:
  // "evaluare" finds four items but only one under teaching_job, and "Management și calitate" has
  // three, none of them under mobility.
  const SearchCase cases[] = {
      {"evaluare", "all", "all", {"lib_digital", "lib_school_offer", "lib_school_project", "lib_mentor"}, 4},
      {"  EVALUARE  ", "all", "all", {"lib_digital", "lib_school_offer", "lib_school_project", "lib_mentor"}, 4},
      {"evaluări", "all", "all", {"lib_optional", "lib_exam_prep"}, 2},  // a plain substring: not lib_digital
      {"examene", "all", "all", {"lib_exam_prep", "lib_contest_results"}, 2},
      {"curriculum", "all", "all", {}, 2},
      {"formare continuă", "all", "all", {"lib_training"}, 1},
      {"mentorat", "all", "all", {}, 3},
      {"management și calitate", "all", "all", {"lib_analysis", "lib_team", "lib_procedures"}, 3},
      {"parteneriate", "all", "all", {}, 2},
      {"merit", "all", "all", {}, 17},  // the destination values are searched
      {"invatare", "all", "all", {}, 1},  // typed without diacritics
      {"ÎNVĂȚARE", "all", "all", {}, 1},
      {"olimpiade și concursuri", "all", "all", {}, 0},
      {"dirigenție", "all", "all", {}, 0},
      {"proiecte educaționale", "all", "all", {}, 0},
      {"resurse digitale", "all", "all", {}, 0},
      {"incluziune și remediere", "all", "all", {}, 0},
      {"publicații", "all", "all", {}, 0},
      {"activități metodice", "all", "all", {}, 0},
      {"", "all", "all", {}, 17},
      {"", "Management și calitate", "mobility", {}, 0},
      {"", "Management și calitate", "all", {}, 3},
      {"", "all", "mobility", {}, 10},
      {"", "Curriculum", "all", {"lib_optional", "lib_school_offer"}, 2},
      {"", "curriculum", "all", {}, 0},  // the category matches exactly
      {"", "all", "teaching_job", {}, 7},
      {"evaluare", "all", "teaching_job", {"lib_digital"}, 1},
  };
  for (const SearchCase& c : cases) {
    // The braces fill the filter by position and all three values are strings, so a swapped pair
    // would still compile.
    const auto found = ids(filteredLibraryItems(items, {c.query, c.category, c.destination}));
    EXPECT_EQ(found.size(), c.count) << c.query << " / " << c.category << " / " << c.destination;
    if (!c.expected.empty()) EXPECT_EQ(found, c.expected) << c.query;
  }
}

TEST(LibrarySearch, SearchesTitleTextCategoryAndDestinationsButNotTheSource) {
  const LibraryItem item{.id = "x",
                         .cat = "Categorie Ă",
                         .title = "Titlu",
                         .text = "Textul activității.",
                         .tags = {"general", "teaching_job"},
                         .source = "ROFUIP"};
  // Title, text, category and tags, in that order, joined by single spaces. Folding turns "Ă" into
  // "a" but keeps the full stop and the underscore.
  EXPECT_EQ(librarySearchText(item), "titlu textul activitatii. categorie a general teaching_job");
  const std::vector<LibraryItem> items = {item};
  // The query is folded the same way as the text, so "categorie ă" is looked up as "categorie a".
  EXPECT_EQ(filteredLibraryItems(items, {"categorie ă", "all", "all"}).size(), 1u);
  EXPECT_EQ(filteredLibraryItems(items, {"Activitatii", "all", "all"}).size(), 1u);
  EXPECT_EQ(filteredLibraryItems(items, {"TEACHING_JOB", "all", "all"}).size(), 1u);
  // The word stands only in the item's source, so a match here would mean the source had become
  // searchable.
  EXPECT_EQ(filteredLibraryItems(items, {"rofuip", "all", "all"}).size(), 0u);
}

}  // namespace
}  // namespace cv
