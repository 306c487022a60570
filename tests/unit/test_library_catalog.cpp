// The fixed catalogs of the library panel and of the competence cards: counts, unique ids,
// sentences that differ after normalisation, destinations in their order; the current list and
// the suggestions once a profile adds its own.
#include <gtest/gtest.h>

#include <set>

#include "library/competences.h"
#include "library/library_catalog.h"
#include "state/cv_state.h"
#include "base/text_rules.h"
#include "wording.h"

namespace cv {
namespace {

// Holds the fixed catalogs to shared rules by flattening each into a list of ids and a list of CV
// sentences, so one loop can check library items and skill options alike. Rules that need the
// original records, such as the order of destinations or the options a preset names, are checked
// on those records directly. The last case moves from the fixed lists to the ones computed from a
// profile, comparing a blank profile with a filled one. The cases share no state, so they can run
// in any order.
struct Sentences {
  const char* catalog;
  size_t count;
  std::vector<std::string> ids;
  std::vector<std::string> texts;
};

// Labels and details are checked during the copy because the flattened record has no place for
// them. The expected size of 14 applies to each skill catalog passed in, so a catalog that grows
// alone needs its own count here.
Sentences skills(const char* name, const std::vector<SkillOption>& options) {
  Sentences s{name, 14, {}, {}};
  for (const SkillOption& o : options) {
    s.ids.push_back(o.id);
    s.texts.push_back(o.cv);
    EXPECT_FALSE(o.label.empty() || o.detail.empty()) << o.id;
  }
  return s;
}

TEST(LibraryCatalogs, CountsIdsAndSentences) {
  Sentences library{"libraryData", 17, {}, {}};
  for (const LibraryItem& i : libraryData()) {
    library.ids.push_back(i.id);
    library.texts.push_back(i.text);
  }
  const Sentences catalogs[] = {library, skills("digital", digitalSkillCatalog()),
                                skills("managerial", managerialSkillCatalog()),
                                skills("pedagogical", pedagogicalSkillCatalog())};
  for (const Sentences& c : catalogs) {
    EXPECT_EQ(c.ids.size(), c.count) << c.catalog;
    // A set drops repeats, so a duplicated id makes its size fall short of the expected count.
    EXPECT_EQ(std::set<std::string>(c.ids.begin(), c.ids.end()).size(), c.count) << c.catalog;
    std::set<std::string> normalised;
    for (const std::string& t : c.texts) {
      EXPECT_TRUE(t.ends_with(".")) << c.catalog << ": " << t;
      EXPECT_EQ(t.find("ş"), std::string::npos) << t;  // comma below, never the cedilla
      EXPECT_EQ(t.find("ţ"), std::string::npos) << t;
      EXPECT_EQ(outdatedTerm(t), "") << t;
      // Two sentences that become equal once normalised take a single entry, which the size check
      // after the loop reports.
      normalised.insert(normalizedText(t));
    }
    EXPECT_EQ(normalised.size(), c.count) << c.catalog;
  }
  EXPECT_EQ(librarySearchSuggestions().size(), 14u);
}

TEST(LibraryCatalogs, ItemsCarryDestinationsInTheirOrderAndASource) {
  const std::vector<std::string> order = {"general", "merit", "mobility", "director", "inspector", "teaching_job"};
  for (const LibraryItem& item : libraryData()) {
    EXPECT_TRUE(item.id.starts_with("lib_")) << item.id;
    EXPECT_FALSE(item.cat.empty() || item.title.empty() || item.source.empty()) << item.id;
    EXPECT_FALSE(item.profileSpecific) << item.id;
    // Each search starts just past the previous match, so tags may skip destinations but not go
    // back or repeat: general then mobility matches at 0 and 2, while mobility then general
    // searches from 3 and fails.
    size_t at = 0;
    for (const std::string& tag : item.tags) {
      auto found = std::find(order.begin() + at, order.end(), tag);
      // Has to stop the test: going on with a tag not found would set the next start to 7, beyond
      // the end of the six destinations.
      ASSERT_NE(found, order.end()) << item.id << " " << tag;
      at = size_t(found - order.begin()) + 1;
    }
  }
  EXPECT_EQ(libraryData().front().text,
            "Monitorizarea sistematică a progresului elevilor, analiza rezultatelor și adaptarea strategiilor "
            "didactice și a intervențiilor remediale.");
  EXPECT_EQ(libraryData().back().source, "Se completează de utilizator");
  // The presets name options of their catalogs.
  for (const auto& [preset, options] : {std::pair{&teacherDigitalSet(), &digitalSkillCatalog()},
                                        std::pair{&teacherPedagogicalSet(), &pedagogicalSkillCatalog()}}) {
    for (const std::string& id : *preset) {
      EXPECT_TRUE(std::any_of(options->begin(), options->end(), [&](const SkillOption& o) { return o.id == id; })) << id;
    }
  }
  EXPECT_EQ(teacherDigitalSet().size(), 8u);
  EXPECT_EQ(teacherPedagogicalSet().size(), 11u);
}

TEST(LibraryCatalogs, TheProfileRowsAndTermsComeFirst) {
  Json profile = emptyState()["profile"];
  EXPECT_EQ(currentLibraryData(profile).size(), 17u);
  EXPECT_EQ(currentLibrarySuggestions(profile).back(), "activități metodice");
  profile["teachingProfile"] = "primary";
  profile["discipline"] = "Matematică";
  const std::vector<LibraryItem> items = currentLibraryData(profile);
  // Stops here if the profile added no rows, since the checks below read the first row as the
  // profile's own.
  ASSERT_GT(items.size(), 17u);
  EXPECT_TRUE(items.front().profileSpecific);
  // The 17 fixed rows close the list, so this index is where they begin; with 20 rows it would be
  // 3.
  EXPECT_EQ(items[items.size() - 17].id, "lib_results");
  const std::vector<std::string> categories = libraryCategories(items);
  EXPECT_EQ(categories.front(), "Specific profilului didactic");
  EXPECT_EQ(categories[1], "Specific disciplinei");
  EXPECT_EQ(categories.size(), 9u);  // the two profile categories and the seven fixed ones
  // The suggestions: the profile's first, each term once.
  const std::vector<std::string> terms = currentLibrarySuggestions(profile);
  EXPECT_EQ(std::set<std::string>(terms.begin(), terms.end()).size(), terms.size());
  EXPECT_NE(terms.front(), "evaluare");
  EXPECT_TRUE(std::find(terms.begin(), terms.end(), "mentorat") != terms.end());
}

}  // namespace
}  // namespace cv
