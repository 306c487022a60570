// Teaching and discipline profiles: catalog shape and text rules, discipline matching, labels,
// titles and summary sentences, suggestions, library rows, the adaptation hint and the default
// discipline rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/profile_catalog.h"
#include "content/profile_lookup.h"
#include "base/text_rules.h"
#include "wording.h"

namespace cv {
namespace {

using Strings = std::vector<std::string>;

// Builds the smallest document the lookups read. The three keys are present even when their values
// are empty, so cases about a missing key use Json::object() or a literal instead. With the
// default empty seniority, the opening sentence is expected without its experience clause.
Json profileOf(const std::string& teachingProfile, const std::string& discipline,
               const std::string& seniority = "") {
  return Json{{"teachingProfile", teachingProfile},
              {"discipline", discipline},
              {"seniority", seniority}};
}

// Expected placeholder when the teaching profile has no default discipline to offer, which covers
// subject_teacher and the unknown key that falls back to it.
const std::string kExamplePlaceholder = "Ex.: Matematică, Educație plastică, Istorie";

// ---------------------------------------------------------------------------------------------
// Catalogs

TEST(ProfileCatalog, TeachingProfilesInOrderWithTheirTextCounts) {
  // Holds counts rather than texts, so rewording a sentence passes, while adding or removing one
  // means changing the row here.
  struct Row {
    std::string key;
    size_t detailed, summary;
  };
  // Rows are compared by index, so the order of the catalog is part of the check. subject_teacher
  // comes first and has no sentences of its own.
  const std::vector<Row> expected = {{"subject_teacher", 0, 0}, {"primary", 8, 2},
                                     {"preschool", 8, 2},       {"special_education", 5, 2},
                                     {"vocational", 5, 2},      {"counselor", 5, 2}};
  const auto& catalog = teachingProfileCatalog();
  // Stops the test on a size mismatch, because the loop below indexes the catalog by the length of
  // the expected list.
  ASSERT_EQ(catalog.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    EXPECT_EQ(catalog[i].key, expected[i].key);
    EXPECT_EQ(catalog[i].detailed.size(), expected[i].detailed);
    EXPECT_EQ(catalog[i].summary.size(), expected[i].summary);
    // Ties an empty default discipline to index 0: subject_teacher must have none and the other
    // five profiles must each have one.
    EXPECT_EQ(catalog[i].defaultDiscipline.empty(), i == 0);
  }
  // Six profiles give five defaults, because the empty one of subject_teacher is left out. The
  // rest keep catalog order, from primary to counselor.
  EXPECT_EQ(defaultDisciplines(), (Strings{"Învățământ primar", "Educație timpurie",
                                           "Educație specială", "Instruire practică",
                                           "Consiliere școlară"}));
}

TEST(ProfileCatalog, DisciplineProfilesInMatchingOrderWithTheirTextCounts) {
  struct Row {
    std::string id;
    size_t detailed, summary, library;
  };
  // The order decides which profile wins when a discipline fits several. "Educație fizică" has to
  // reach physical_education at index 3 before sciences at index 6, which also takes plain
  // "Fizică". generic stands last with no texts, as the result when nothing matches.
  const std::vector<Row> expected = {
      {"mathematics", 4, 2, 4}, {"visual_arts", 4, 2, 4},       {"music", 4, 2, 2},
      {"physical_education", 4, 2, 1}, {"romanian", 4, 2, 1},   {"foreign_language", 4, 2, 1},
      {"sciences", 4, 2, 1},    {"informatics", 4, 2, 1},       {"social_humanities", 4, 2, 1},
      {"religion", 4, 2, 1},    {"generic", 0, 0, 0}};
  const auto& catalog = disciplineProfileCatalog();
  // Fatal for the same reason as in the teaching profile test: a shorter catalog would be read
  // past its end.
  ASSERT_EQ(catalog.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(catalog[i].id, expected[i].id);
    EXPECT_EQ(catalog[i].detailed.size(), expected[i].detailed);
    EXPECT_EQ(catalog[i].summary.size(), expected[i].summary);
    EXPECT_EQ(catalog[i].library.size(), expected[i].library);
    // Only generic may lack keywords. Any other profile without them could not be found by
    // matching.
    EXPECT_EQ(catalog[i].keywords.empty(), expected[i].id == "generic");
    // Keywords must be stored in lower case already, because a discipline typed in capitals is
    // matched in its lower-cased form. A keyword with a capital letter would then never be found.
    for (const std::string& keyword : catalog[i].keywords) EXPECT_EQ(lower(keyword), keyword);
  }
}

// Keeps two lists because the rules differ. Sentences must be non-empty, end in a full stop and
// not repeat, while labels, keywords and suggestions are fragments that may recur, so they get
// just the wording and spelling checks.
struct CatalogTexts {
  std::string name;
  Strings sentences;  // detailed, summary and library texts: full sentences, all distinct
  Strings all;        // every text of the catalog
};

// Gathers the texts of both catalogs into one entry each. A text field added to a profile type has
// to be added here as well, or the text rules will not reach it.
std::vector<CatalogTexts> catalogTexts() {
  CatalogTexts teaching{"teaching profiles", {}, {}};
  for (const TeachingProfile& p : teachingProfileCatalog()) {
    // Loops over pointers to the two lists, so both go through the same insert without the vectors
    // being copied first.
    for (const auto* list : {&p.detailed, &p.summary})
      teaching.sentences.insert(teaching.sentences.end(), list->begin(), list->end());
    // Sentences tied to a capacity join the same list as the general ones, so a capacity text that
    // repeats a detailed or summary text of any teaching profile counts as a repeat.
    for (const ProfileCapacityTexts& own : p.capacityTexts)
      for (const auto* list : {&own.summary, &own.detailed})
        teaching.sentences.insert(teaching.sentences.end(), list->begin(), list->end());
    // These are titles, labels and sentence leads, some without a full stop, so they go to the
    // wider list. The empty default discipline of subject_teacher also lands here, which is fine
    // because emptiness is checked on sentences alone.
    teaching.all.insert(teaching.all.end(),
                        {p.label, p.defaultDiscipline, p.roleLabel, p.groupTitle.lead,
                         p.groupTitle.whenEmpty, p.title.lead, p.title.whenEmpty, p.opening.lead,
                         p.opening.whenEmpty, p.orientation});
    teaching.all.insert(teaching.all.end(), p.suggestions.begin(), p.suggestions.end());
  }
  CatalogTexts discipline{"discipline profiles", {}, {}};
  for (const DisciplineProfile& p : disciplineProfileCatalog()) {
    for (const auto* list : {&p.detailed, &p.summary})
      discipline.sentences.insert(discipline.sentences.end(), list->begin(), list->end());
    // A library row is split: its text is a full sentence and takes the strict checks, while its
    // title is a short heading and takes the general ones.
    for (const DisciplineLibraryRow& row : p.library) {
      discipline.sentences.push_back(row.text);
      discipline.all.push_back(row.title);
    }
    discipline.all.push_back(p.label);
    for (const auto* list : {&p.keywords, &p.suggestions})
      discipline.all.insert(discipline.all.end(), list->begin(), list->end());
  }
  // Runs after both catalogs are collected, so that the wider list contains the complete set of
  // sentences. The pointers make the insert change the two entries themselves; looping over values
  // would fill copies and lose the result.
  for (CatalogTexts* c : {&teaching, &discipline})
    c->all.insert(c->all.end(), c->sentences.begin(), c->sentences.end());
  return {teaching, discipline};
}

TEST(ProfileCatalog, TextsAreFullDistinctSentencesWithCommaBelowLetters) {
  for (const CatalogTexts& catalog : catalogTexts()) {
    SCOPED_TRACE(catalog.name);
    // Created anew for each catalog, so a sentence may appear once among the teaching profiles and
    // once among the discipline profiles, but not twice within either.
    std::set<std::string> seen;
    for (const std::string& sentence : catalog.sentences) {
      // Must be fatal: calling back() on an empty string in the next check is undefined behaviour.
      ASSERT_FALSE(sentence.empty());
      EXPECT_EQ(sentence.back(), '.') << sentence;
      // insert() returns false in second when the value is already in the set. Comparing
      // normalized forms also catches two sentences that differ only in details the normalization
      // removes.
      EXPECT_TRUE(seen.insert(normalizedText(sentence)).second) << "repeated: " << sentence;
    }
    // An empty result means that no outdated term was found. Otherwise the returned term shows up
    // in the failure next to the text that contains it.
    for (const std::string& t : catalog.all) EXPECT_EQ(outdatedTerm(t), "") << t;
    // Romanian ș and ț are written with a comma below. The cedilla letters look almost the same
    // but are different Unicode characters, so a mixed spelling is hard to spot by eye and breaks
    // plain string comparison.
    for (const std::string& t : catalog.all)
      for (const char* cedilla : {"ş", "ţ", "Ş", "Ţ"})
        EXPECT_FALSE(contains(t, cedilla)) << t;
  }
}

// ---------------------------------------------------------------------------------------------
// Matching and labels

TEST(ProfileLookup, DisciplineMatchingOfSuggestedAndDefaultDisciplines) {
  // Pairs a typed discipline with the expected profile id: ordinary names first, then capitals,
  // cedillas and missing diacritics, then near misses where a keyword occurs inside a word.
  // "Matematică-Informatică" fits two profiles and goes to mathematics, which stands before
  // informatics in the catalog.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Matematică", "mathematics"},
      {"Limba și literatura română", "romanian"},
      {"Limba engleză", "foreign_language"},
      {"Limba franceză", "foreign_language"},
      {"Istorie", "social_humanities"},
      {"Geografie", "social_humanities"},
      {"Educație socială", "social_humanities"},
      {"Biologie", "sciences"},
      {"Fizică", "sciences"},
      {"Chimie", "sciences"},
      {"Informatică și TIC", "informatics"},
      {"Educație fizică și sport", "physical_education"},
      {"EDUCAȚIE FIZICĂ", "physical_education"},  // upper-case Ț lower-cases to ț
      {"Educaţie fizică", "physical_education"},   // cedilla ţ as comma-below ț
      {"EDUCAŢIE FIZICĂ", "physical_education"},
      {"Educatie fizica", "physical_education"},   // typed without diacritics
      {"Ştiinţe ale naturii", "sciences"},
      {"Limba şi literatura română", "romanian"},
      {"Tehnologia informației și comunicațiilor (TIC)", "informatics"},
      {"Informatică/TIC", "informatics"},
      {"Matematică-Informatică", "mathematics"},
      {"Educație tehnologică", "generic"},  // neither "tic" nor "logic" begins a word
      {"Psihopedagogie specială", "generic"},
      {"Coregrafie", "music"},              // "cor" begins the word
      {"Decor și design", "generic"},       // "cor" inside a word
      {"Educație muzicală", "music"},
      {"Educație plastică / arte vizuale", "visual_arts"},
      {"Religie", "religion"},
      {"Învățământ primar", "generic"},
      {"Educație timpurie", "generic"},
      {"Educație specială", "generic"},
      {"Consiliere școlară", "generic"},
      {"", "generic"},
      {"Instruire practică", "generic"},  // "tic" only inside "practică"
  };
  // The teaching profile stays fixed, so the discipline text is the one thing that varies. It is
  // added to the message because the two ids alone would not tell which spelling failed.
  for (const auto& [discipline, id] : cases) {
    EXPECT_EQ(activeDisciplineProfile(profileOf("subject_teacher", discipline)).id, id)
        << discipline;
  }
  // A document without the discipline key must give the same result as one with an empty
  // discipline.
  EXPECT_EQ(activeDisciplineProfile(Json::object()).id, "generic");
}

TEST(ProfileLookup, UnknownTeachingProfileResolvesToSubjectTeacher) {
  // An unknown or absent key falls back to the first catalog entry instead of failing, so callers
  // get a usable profile. The counselor line shows that a known key is not caught by the fallback,
  // even with no discipline.
  EXPECT_EQ(activeTeachingProfile(profileOf("nursery", "Matematică")).key, "subject_teacher");
  EXPECT_EQ(activeTeachingProfile(Json::object()).key, "subject_teacher");
  EXPECT_EQ(activeTeachingProfile(profileOf("counselor", "")).key, "counselor");
}

TEST(ProfileLookup, ProfileLabel) {
  struct Case {
    std::string teachingProfile, discipline, label;
  };
  // The discipline is added only for subject_teacher and only when it matches a profile:
  // "Astronomie" matches none and leaves the bare label. primary ignores "Matematică" altogether.
  // The unknown key "nursery" gets the subject teacher's label without the discipline part, unlike
  // its title in the next test.
  const std::vector<Case> cases = {
      {"subject_teacher", "Matematică", "Profesor de specialitate – matematică"},
      {"subject_teacher", "Informatică și TIC", "Profesor de specialitate – informatică și TIC"},
      {"subject_teacher", "Astronomie", "Profesor de specialitate"},
      {"subject_teacher", "", "Profesor de specialitate"},
      {"primary", "Matematică", "Profesor pentru învățământ primar / învățător"},
      {"counselor", "Consiliere școlară", "Profesor consilier școlar"},
      {"nursery", "Matematică", "Profesor de specialitate"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(activeProfileLabel(profileOf(c.teachingProfile, c.discipline)), c.label)
        << c.teachingProfile << " / " << c.discipline;
}

// ---------------------------------------------------------------------------------------------
// Title, group title, role label, opening

TEST(ProfileLookup, TitleGroupTitleRoleLabelAndOpening) {
  // One row fixes all four texts for a profile and discipline pair, since they are shown for the
  // same choice and have to agree with each other.
  struct Case {
    std::string teachingProfile, discipline, title, groupTitle, roleLabel, opening;
  };
  // For subject_teacher the title and the opening insert the discipline with its first letter
  // lowered, and the group title keeps it as typed. "Informatică și TIC" becomes "informatică și
  // TIC", so TIC stays in capitals. An empty discipline selects separate wording, and a trailing
  // space is carried over. The other known profiles use fixed texts, as counselor with "Istorie"
  // shows, and "nursery" follows subject_teacher.
  const std::vector<Case> cases = {
      {"subject_teacher", "Matematică", "Profesor de matematică",
       "Activitate didactică – Matematică", "Profesor / cadru didactic de predare",
       "Cadru didactic specializat în matematică."},
      {"subject_teacher", "", "Profesor de specialitate",
       "Activitate didactică – disciplina predată", "Profesor / cadru didactic de predare",
       "Cadru didactic specializat în disciplina predată."},
      {"subject_teacher", "Informatică și TIC", "Profesor de informatică și TIC",
       "Activitate didactică – Informatică și TIC", "Profesor / cadru didactic de predare",
       "Cadru didactic specializat în informatică și TIC."},
      {"subject_teacher", "Fizică ", "Profesor de fizică ", "Activitate didactică – Fizică ",
       "Profesor / cadru didactic de predare", "Cadru didactic specializat în fizică ."},
      {"primary", "Matematică", "Profesor pentru învățământul primar",
       "Activitate didactică – învățământul primar",
       "Profesor pentru învățământ primar / învățător", "Profesor pentru învățământul primar."},
      {"preschool", "", "Profesor pentru educație timpurie",
       "Activitate didactică – educație timpurie",
       "Profesor pentru educație timpurie / educatoare", "Profesor pentru educație timpurie."},
      {"special_education", "Educație specială", "Profesor de sprijin / educație specială",
       "Activitate didactică – educație specială și sprijin",
       "Profesor de sprijin / educație specială",
       "Cadru didactic specializat în educație specială și sprijin educațional."},
      {"vocational", "Instruire practică", "Profesor de instruire practică / maistru-instructor",
       "Activitate didactică – instruire practică",
       "Profesor de instruire practică / maistru-instructor",
       "Cadru didactic specializat în instruire practică și formarea competențelor "
       "profesionale."},
      {"counselor", "Istorie", "Profesor consilier școlar",
       "Activitate de consiliere și asistență psihopedagogică", "Profesor consilier școlar",
       "Profesor consilier școlar specializat în asistență psihopedagogică și în dezvoltarea "
       "programelor de prevenție."},
      {"nursery", "Chimie", "Profesor de chimie", "Activitate didactică – Chimie",
       "Profesor / cadru didactic de predare", "Cadru didactic specializat în chimie."},
  };
  for (const Case& c : cases) {
    // Names the pair for all four checks below, so a failure can be traced to its row.
    SCOPED_TRACE(c.teachingProfile + " / " + c.discipline);
    const Json profile = profileOf(c.teachingProfile, c.discipline);
    EXPECT_EQ(profileProfessionalTitle(profile), c.title);
    EXPECT_EQ(profileRoleGroupTitle(profile), c.groupTitle);
    EXPECT_EQ(profileRoleLabel(profile), c.roleLabel);
    EXPECT_EQ(profileSummaryOpening(profile), c.opening);
  }
}

TEST(ProfileLookup, OpeningCarriesTheSeniorityLowerCased) {
  // The experience clause goes before the final full stop: the sentence ending "în matematică."
  // becomes "în matematică, cu 18 ani de experiență în învățământ."
  EXPECT_EQ(profileSummaryOpening(profileOf("subject_teacher", "Matematică", "18 ani")),
            "Cadru didactic specializat în matematică, cu 18 ani de experiență în învățământ.");
  // Seniority is lower-cased as a whole, so "Peste 20 DE ANI" becomes "peste 20 de ani". This
  // differs from the discipline, where only the first letter is lowered. The clause also attaches
  // to a profile with a fixed opening.
  EXPECT_EQ(profileSummaryOpening(profileOf("primary", "", "Peste 20 DE ANI")),
            "Profesor pentru învățământul primar, cu peste 20 de ani de experiență în învățământ.");
}

TEST(ProfileLookup, OrientationFollowsTheTeachingProfile) {
  EXPECT_EQ(profileSummaryOrientation(profileOf("subject_teacher", "Matematică")),
            "Activitatea este centrată pe formarea competențelor specifice disciplinei, "
            "progresul elevilor și adaptarea demersului didactic la nevoile reale de învățare.");
  // An empty discipline makes no difference here, because the counselor orientation does not
  // mention one.
  EXPECT_EQ(profileSummaryOrientation(profileOf("counselor", "")),
            "Activitatea este orientată spre starea de bine, prevenție, orientare școlară și "
            "profesională, intervenție timpurie și colaborare cu familia și comunitatea.");
}

// ---------------------------------------------------------------------------------------------
// Suggestions and library rows

TEST(ProfileLookup, SuggestionsJoinProfileAndDisciplineWithoutRepeats) {
  struct Case {
    std::string teachingProfile, discipline;
    Strings suggestions;
  };
  // Profile suggestions come first, then those of the discipline, and a repeat keeps its first
  // position. vocational shows what the generic discipline adds: "proiectare didactică",
  // "evaluare" and "resurse educaționale". subject_teacher already has the first two, so its four
  // suggestions grow to five, not seven. The comparison is exact, so order matters too.
  const std::vector<Case> cases = {
      {"subject_teacher", "",
       {"proiectare didactică", "evaluare", "pregătire examene", "olimpiade și concursuri",
        "resurse educaționale"}},
      {"subject_teacher", "Matematică",
       {"proiectare didactică", "evaluare", "pregătire examene", "olimpiade și concursuri",
        "rezolvare de probleme", "raționament matematic", "Evaluare Națională", "bacalaureat",
        "olimpiada de matematică"}},
      {"primary", "Matematică",
       {"alfabetizare și literație", "competențe matematice de bază", "învățare integrată",
        "portofoliul elevului", "rezolvare de probleme", "raționament matematic",
        "Evaluare Națională", "bacalaureat", "olimpiada de matematică"}},
      {"vocational", "Instruire practică",
       {"instruire practică", "securitate și sănătate în muncă",
        "parteneriate cu operatori economici", "evaluarea competențelor profesionale",
        "proiectare didactică", "evaluare", "resurse educaționale"}},
      {"preschool", "Educație muzicală",
       {"activități integrate", "rutine și tranziții", "centre de interes",
        "observarea dezvoltării", "parteneriat cu familia", "cor școlar", "audiții muzicale",
        "spectacole", "educație muzicală"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(profileSuggestions(profileOf(c.teachingProfile, c.discipline)), c.suggestions)
        << c.teachingProfile << " / " << c.discipline;
}

TEST(ProfileLookup, LibraryRowsPerProfileAndDiscipline) {
  struct Case {
    std::string teachingProfile, discipline;
    Strings ids, titles;
  };
  // Start of the title a row gets once the profile's suggestions run out. The number added to it
  // counts from one, whereas the ids count from zero, so profile_primary_4 is titled "activitate
  // 5".
  const std::string primary = "Profesor pentru învățământ primar / învățător – activitate ";
  const std::string vocational =
      "Profesor de instruire practică / maistru-instructor – activitate ";
  // Shared by subject_teacher and "nursery", which must give identical rows. The index in each id
  // is the position within the discipline's own library, not within the combined list.
  const Strings mathIds = {"discipline_mathematics_0", "discipline_mathematics_1",
                           "discipline_mathematics_2", "discipline_mathematics_3"};
  const Strings mathTitles = {"Raționament și rezolvare de probleme",
                              "Pregătire pentru examene la matematică",
                              "Olimpiade și concursuri de matematică",
                              "Resurse digitale pentru matematică"};
  // Row titles reuse the suggestion at the same index. primary has four suggestions and six rows,
  // so the last two get numbered titles. The catalog holds eight detailed texts for primary and
  // preschool, yet six rows are expected; profiles with five texts give five rows. The default
  // disciplines match generic, which has no library rows, and subject_teacher has no profile rows,
  // so an empty discipline gives an empty library.
  const std::vector<Case> cases = {
      {"primary", "Învățământ primar",
       {"profile_primary_0", "profile_primary_1", "profile_primary_2", "profile_primary_3",
        "profile_primary_4", "profile_primary_5"},
       {"alfabetizare și literație", "competențe matematice de bază", "învățare integrată",
        "portofoliul elevului", primary + "5", primary + "6"}},
      {"preschool", "Educație timpurie",
       {"profile_preschool_0", "profile_preschool_1", "profile_preschool_2",
        "profile_preschool_3", "profile_preschool_4", "profile_preschool_5"},
       {"activități integrate", "rutine și tranziții", "centre de interes",
        "observarea dezvoltării", "parteneriat cu familia",
        "Profesor pentru educație timpurie / educatoare – activitate 6"}},
      {"special_education", "Educație specială",
       {"profile_special_education_0", "profile_special_education_1",
        "profile_special_education_2", "profile_special_education_3",
        "profile_special_education_4"},
       {"plan de intervenție personalizat", "adaptare curriculară", "incluziune",
        "colaborare multidisciplinară",
        "Profesor de sprijin / educație specială – activitate 5"}},
      {"vocational", "Instruire practică",
       {"profile_vocational_0", "profile_vocational_1", "profile_vocational_2",
        "profile_vocational_3", "profile_vocational_4"},
       {"instruire practică", "securitate și sănătate în muncă",
        "parteneriate cu operatori economici", "evaluarea competențelor profesionale",
        vocational + "5"}},
      {"counselor", "Consiliere școlară",
       {"profile_counselor_0", "profile_counselor_1", "profile_counselor_2",
        "profile_counselor_3", "profile_counselor_4"},
       {"consiliere individuală", "consiliere de grup", "orientare în carieră",
        "prevenirea violenței", "starea de bine"}},
      {"subject_teacher", "", {}, {}},
      {"subject_teacher", "Matematică", mathIds, mathTitles},
      {"nursery", "Matematică", mathIds, mathTitles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teachingProfile + " / " + c.discipline);
    // Ids and titles are collected first and compared as whole lists, so a missing, extra or
    // misplaced row shows up in one failure message.
    Strings ids, titles;
    for (const LibraryItem& item : profileLibraryData(profileOf(c.teachingProfile, c.discipline))) {
      ids.push_back(item.id);
      titles.push_back(item.title);
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(titles, c.titles);
  }
}

TEST(ProfileLookup, LibraryRowsCarryTextCategorySourceAndAllDestinations) {
  const std::vector<LibraryItem> rows = profileLibraryData(profileOf("primary", "Matematică"));
  // Fatal because rows 1 and 7 are read by index below.
  ASSERT_EQ(rows.size(), 10u);  // six profile rows, then the four mathematics rows
  // Compared as an ordered list, so a reordered destination fails just as a missing one does.
  const Strings allDestinations = {"general",  "merit",     "mobility",
                                   "director", "inspector", "teaching_job"};
  const LibraryItem& profileRow = rows[1];
  EXPECT_EQ(profileRow.cat, "Specific profilului didactic");
  EXPECT_EQ(profileRow.text,
            "Formarea și consolidarea competențelor de literație, comunicare, calcul și "
            "rezolvare de probleme prin activități accesibile, gradate și contextualizate.");
  EXPECT_EQ(profileRow.source, "Profil didactic selectat; curriculum și fișa postului");
  // Index 7 is the second mathematics row: six profile rows come first, and 7 - 6 = 1 matches the
  // suffix of the id checked next.
  const LibraryItem& disciplineRow = rows[7];
  EXPECT_EQ(disciplineRow.id, "discipline_mathematics_1");
  EXPECT_EQ(disciplineRow.cat, "Specific disciplinei");
  EXPECT_EQ(disciplineRow.text,
            "Organizarea pregătirii pentru Evaluarea Națională și/sau bacalaureat prin diagnoză, "
            "planuri diferențiate, teste de antrenament și analiza sistematică a progresului.");
  EXPECT_EQ(disciplineRow.source, "Specificul disciplinei și dovezile profesionale");
  for (const LibraryItem& row : rows) {
    EXPECT_EQ(row.tags, allDestinations) << row.id;
    EXPECT_TRUE(row.profileSpecific) << row.id;
  }
}

// ---------------------------------------------------------------------------------------------
// Adaptation hint

TEST(ProfileLookup, AdaptationHintNamesLabelAndFirstFiveTerms) {
  // The badge holds the profile label and the list holds the first five joined suggestions.
  // Mathematics gives nine: the four of subject_teacher and then "rezolvare de probleme" fill the
  // list, and the other four are dropped.
  EXPECT_EQ(profileAdaptationHintHtml(profileOf("subject_teacher", "Matematică")),
            "<span class=\"badge\">Profesor de specialitate – matematică</span> "
            "<b>Generare adaptată:</b> rolul didactic de bază, profilul profesional și biblioteca "
            "vor include formulări specifice pentru proiectare didactică, evaluare, pregătire "
            "examene, olimpiade și concursuri, rezolvare de probleme. Toate formulările rămân "
            "editabile.");
  // The five suggestions of counselor fill the list by themselves, so nothing from the discipline
  // side appears.
  EXPECT_EQ(profileAdaptationHintHtml(profileOf("counselor", "")),
            "<span class=\"badge\">Profesor consilier școlar</span> <b>Generare adaptată:</b> "
            "rolul didactic de bază, profilul profesional și biblioteca vor include formulări "
            "specifice pentru consiliere individuală, consiliere de grup, orientare în carieră, "
            "prevenirea violenței, starea de bine. Toate formulările rămân editabile.");
}

// ---------------------------------------------------------------------------------------------
// Default discipline

TEST(ProfileLookup, TeachingProfileDefaultsOnTheDiscipline) {
  // The field is the discipline text as shown on the page. force is false for a redraw and true
  // when the teacher picks a profile. The last two strings are the expected discipline and
  // placeholder after the call.
  struct Case {
    std::string teachingProfile, field;
    bool force;
    bool changed;
    std::string discipline, placeholder;
  };
  // The comparison with the defaults ignores outer spaces but not case. " Instruire practică "
  // counts as the default and is rewritten without spaces, so it is reported as changed, while
  // "consiliere școlară" differs in its first letter and is kept as the teacher's own text. A
  // field of spaces counts as empty.
  const std::vector<Case> cases = {
      // A full redraw replaces only an empty or default discipline.
      {"primary", "Matematică", false, false, "Matematică", "Învățământ primar"},
      {"primary", "", false, true, "Învățământ primar", "Învățământ primar"},
      {"primary", "   ", false, true, "Învățământ primar", "Învățământ primar"},
      {"primary", "Educație timpurie", false, true, "Învățământ primar", "Învățământ primar"},
      {"vocational", " Instruire practică ", false, true, "Instruire practică",
       "Instruire practică"},
      {"counselor", "consiliere școlară", false, false, "consiliere școlară",
       "Consiliere școlară"},
      // Picking a profile replaces whatever was typed.
      {"primary", "Matematică", true, true, "Învățământ primar", "Învățământ primar"},
      {"preschool", "Învățământ primar", true, true, "Educație timpurie", "Educație timpurie"},
      // Picking the subject teacher clears a default discipline and keeps any other.
      {"subject_teacher", "Învățământ primar", true, true, "", kExamplePlaceholder},
      {"subject_teacher", "Consiliere școlară", true, true, "", kExamplePlaceholder},
      {"subject_teacher", "Matematică", true, false, "Matematică", kExamplePlaceholder},
      {"subject_teacher", "Învățământ primar", false, false, "Învățământ primar",
       kExamplePlaceholder},
      // An unknown profile never changes the discipline.
      {"nursery", "Învățământ primar", true, false, "Învățământ primar", kExamplePlaceholder},
      {"nursery", "", false, false, "", kExamplePlaceholder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teachingProfile + " / '" + c.field + "' / force " + (c.force ? "on" : "off"));
    // The stored discipline starts equal to the field, so the last check of the loop also catches
    // an unwanted write in rows that expect no change.
    Json profile = profileOf(c.teachingProfile, c.field);
    // The call works in two ways: it returns the outcome for the page and updates the profile
    // passed to it, which is why the profile is not const here.
    const DisciplineDefaults result = applyTeachingProfileDefaults(profile, c.field, c.force);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(result.discipline, c.discipline);
    EXPECT_EQ(result.placeholder, c.placeholder);
    // The stored value has to agree with the returned one; otherwise the page would show one
    // discipline and the document would hold another.
    EXPECT_EQ(text(profile, "discipline"), c.discipline);
  }
}

TEST(ProfileLookup, DefaultsLeaveAnUnchangedDisciplineUnwritten) {
  // The key is left out on purpose. In the table above it is already present, so those rows could
  // not tell an untouched profile from one rewritten with the same value.
  Json profile = {{"teachingProfile", "primary"}};
  const DisciplineDefaults result = applyTeachingProfileDefaults(profile, "Matematică", false);
  EXPECT_FALSE(result.changed);
  EXPECT_FALSE(profile.contains("discipline"));
}

TEST(ProfileLookup, PrimaryThenSubjectTeacherReplacesThenClearsTheDiscipline) {
  // Runs two picks on the same document, because the second depends on what the first one stored.
  Json profile = profileOf("primary", "Matematică");
  applyTeachingProfileDefaults(profile, text(profile, "discipline"), true);
  EXPECT_EQ(text(profile, "discipline"), "Învățământ primar");
  EXPECT_EQ(activeProfileLabel(profile), "Profesor pentru învățământ primar / învățător");

  // Only the key changes, so the discipline is still the default written for primary. Since it is
  // a default and not the teacher's own text, the forced call clears it.
  profile["teachingProfile"] = "subject_teacher";
  const DisciplineDefaults result =
      applyTeachingProfileDefaults(profile, text(profile, "discipline"), true);
  EXPECT_EQ(text(profile, "discipline"), "");
  EXPECT_EQ(result.placeholder, kExamplePlaceholder);
  // With the discipline cleared, the title falls back to its wording for an empty discipline and
  // keeps no trace of primary.
  EXPECT_EQ(profileProfessionalTitle(profile), "Profesor de specialitate");
}

}  // namespace
}  // namespace cv
