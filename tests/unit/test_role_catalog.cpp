// The role catalog: its sizes, the number of texts of every capacity, where the discipline
// placeholders stand, the sentence rules every formulation follows, the short level, the
// likeness of texts of different roles, the terms, and the filling of the placeholders.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <map>
#include <set>
#include <string>

#include "content/role_catalog.h"
#include "state/cv_state.h"
#include "base/text_rules.h"
#include "wording.h"

namespace cv {
namespace {

// Each search restarts one character after the last hit, so overlapping hits count too: "{{{"
// holds "{{" twice. The checks for zero hits don't depend on this, and a full placeholder such as
// "{{discipline}}" cannot overlap itself.
size_t count(std::string_view hay, std::string_view needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string_view::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

// Short / detailed texts per selection key, in catalog order.
const std::map<std::string, std::pair<size_t, size_t>> kTextCounts = {
    {"teacher:teacher", {4, 9}},          {"homeroom:homeroom", {4, 10}},
    {"methodical:member", {1, 4}},        {"methodical:responsible", {1, 6}},
    {"management:director", {3, 10}},     {"management:deputy", {1, 6}},
    {"admin_board:member", {1, 4}},       {"teachers_council:member", {1, 4}},
    {"class_council:member", {1, 4}},     {"educational_coordinator:coordinator", {1, 6}},
    {"european_coordinator:coordinator", {1, 6}}, {"structure_coordinator:coordinator", {1, 4}},
    {"curriculum:member", {1, 6}},        {"curriculum:responsible", {1, 13}},
    {"ceac:member", {1, 5}},              {"ceac:responsible", {1, 6}},
    {"ssm:member", {1, 4}},               {"ssm:responsible", {1, 5}},
    {"scim:member", {1, 5}},              {"scim:responsible", {1, 6}},
    {"violence:member", {1, 5}},          {"violence:responsible", {1, 6}},
    {"training:member", {1, 5}},          {"training:responsible", {1, 6}},
    {"scholarships:member", {1, 4}},      {"scholarships:responsible", {1, 4}},
    {"inventory:member", {1, 3}},         {"inventory:responsible", {1, 4}},
    {"timetable:member", {1, 4}},         {"timetable:responsible", {1, 4}},
    {"enrollment:member", {1, 4}},        {"enrollment:responsible", {1, 4}},
    {"school_programs:member", {1, 4}},   {"school_programs:responsible", {1, 5}},
    {"textbooks:member", {1, 4}},         {"textbooks:responsible", {1, 4}},
    {"attendance_dropout:member", {1, 4}}, {"attendance_dropout:responsible", {1, 5}},
    {"institutional_documents:member", {1, 4}}, {"institutional_documents:responsible", {1, 5}},
    {"staff_evaluation:member", {1, 4}},  {"staff_evaluation:responsible", {1, 4}},
    {"disciplinary_inquiry:member", {1, 4}}, {"disciplinary_inquiry:responsible", {1, 4}},
    {"communication_image:member", {1, 4}}, {"communication_image:responsible", {1, 5}},
    {"exam:assistant", {1, 4}},           {"exam:evaluator", {1, 4}},
    {"exam:member", {1, 4}},              {"exam:president", {1, 5}},
    {"olympiad_org:member", {1, 4}},      {"olympiad_org:coordinator", {1, 5}},
    {"olympiad_jury:evaluator", {1, 4}},  {"olympiad_jury:president", {1, 4}},
    {"subjects:author", {1, 4}},          {"subjects:validator", {1, 4}},
    {"performance:yes", {1, 4}},          {"projects:member", {1, 4}},
    {"projects:coordinator", {1, 5}},     {"extracurricular:member", {1, 4}},
    {"extracurricular:coordinator", {1, 4}}, {"mentor:mentor", {1, 4}},
    {"mentor:trainer", {1, 4}},           {"partnerships:yes", {1, 4}},
    {"resources_publications:yes", {1, 4}}, {"discipline_exam:yes", {1, 3}},
    {"discipline_olympiad:yes", {1, 4}},  {"discipline_resources:yes", {1, 4}},
    {"discipline_projects:yes", {1, 4}},
};

// One walk over the catalog checks each entry and adds up totals, which are compared with fixed
// numbers at the end. A change to the catalog's size therefore needs both kTextCounts and those
// numbers brought up to date.
TEST(RoleCatalog, SizesCountsPlaceholdersAndSentenceRules) {
  size_t groups = 0, roles = 0, variants = 0, shortTexts = 0, detailedTexts = 0;
  size_t titlePlaceholders = 0, commissionPlaceholders = 0, shortPlaceholders = 0, detailedPlaceholders = 0;
  std::set<std::string> ids, forms;
  for (const RoleGroup& g : roleCatalog()) {
    ++groups;
    // The group is recognised by its exact heading. If the heading is reworded, the flag is false
    // everywhere and the texts with a placeholder fail below.
    const bool disciplineGroup = g.group == "Sugestii adaptate disciplinei";
    for (const Role& r : g.roles) {
      ++roles;
      // The set spans all groups, so an id repeated in another group fails as well; insert reports
      // false for a value already there.
      EXPECT_TRUE(ids.insert(r.id).second) << r.id;
      EXPECT_EQ(count(r.title + r.source, "{{"), 0u) << r.id;
      // An ASSERT ends the whole test, so after a failure here the remaining roles and the totals
      // are not checked.
      ASSERT_GE(r.variants.size(), 1u);
      ASSERT_LE(r.variants.size(), 4u);
      // Keys are unique only within their role: "member" comes back in many roles, and the id in
      // front of it makes the selection key unique.
      std::set<std::string> keys;
      for (const RoleVariant& v : r.variants) {
        ++variants;
        const std::string key = r.id + ":" + v.key;
        EXPECT_TRUE(keys.insert(v.key).second) << key;
        EXPECT_EQ(count(v.label, "{{"), 0u) << key;
        // The closing braces are part of the search, so "{{discipline_lc}}" is not counted here,
        // nor "{{commission_of}}" on the next line.
        titlePlaceholders += count(v.groupTitle, "{{discipline}}");
        commissionPlaceholders += count(v.groupTitle, "{{commission}}");
        // How the summary names the capacity: a lower-case head, no alternative between capacities.
        if (r.id != kBaseRole) {
          ASSERT_FALSE(v.inSummary.head.empty()) << key;
          EXPECT_EQ(lower(v.inSummary.head), v.inSummary.head) << key;
          // The two parts are joined with a space so that a " sau " lying across the seam is found
          // too, as when the head ends in "sau".
          EXPECT_FALSE(contains(v.inSummary.head + " " + v.inSummary.of, " sau ")) << key;
          EXPECT_FALSE(v.inSummary.of.ends_with('.')) << key;
        }
        // This has to stop the test: at() below throws for a key that is not in the table.
        ASSERT_TRUE(kTextCounts.count(key)) << key;
        EXPECT_EQ(v.summary.size(), kTextCounts.at(key).first) << key;
        EXPECT_EQ(v.detailed.size(), kTextCounts.at(key).second) << key;
        shortTexts += v.summary.size();
        detailedTexts += v.detailed.size();
        for (const auto* level : {&v.summary, &v.detailed}) {
          for (const std::string& t : *level) {
            // In the texts only the lower-case placeholder may stand. The check of "{{" below must
            // give the same number, so a "{{discipline}}" or "{{commission}}" inside a text fails.
            const size_t placeholders = count(t, "{{discipline_lc}}");
            (level == &v.summary ? shortPlaceholders : detailedPlaceholders) += placeholders;
            if (placeholders) EXPECT_TRUE(disciplineGroup) << t;
            EXPECT_EQ(count(t, "{{"), placeholders) << t;
            // Lengths are taken on the QString, where "ș" is one unit; in the UTF-8 std::string it
            // takes two bytes and would push texts with diacritics towards the limit.
            const QString q = QString::fromStdString(t);
            EXPECT_GE(q.size(), 64) << t;
            EXPECT_LE(q.size(), 215) << t;
            EXPECT_TRUE(t.ends_with('.')) << t;
            // A full stop, a space and a capital letter mark the start of a second sentence. An
            // abbreviation followed by a small letter or a digit passes.
            EXPECT_FALSE(q.contains(QRegularExpression(QStringLiteral("\\. \\p{Lu}")))) << "one sentence: " << t;
            // These are the letters with a cedilla, which look almost the same as the Romanian
            // ones with a comma below but are different characters, so a search for one misses the
            // other.
            EXPECT_FALSE(q.contains(QRegularExpression(QStringLiteral("[şţŞŢ]")))) << "comma below: " << t;
            // A nominalised verb with its article: "Coordonarea", "Analiza", "Contribuția"...
            const QString first = openingWord(q);
            // "Coordonarea" passes, while "Coordonare" fails for want of the article. The call
            // at(0) needs a word that is not empty.
            EXPECT_TRUE(first.at(0).isUpper() && first.endsWith(QLatin1Char('a'))) << t;
            // The set is shared by all roles and both levels, so a short text may not come back
            // among the detailed ones, even within the same variant.
            EXPECT_TRUE(forms.insert(normalizedText(t)).second) << "repeated: " << t;
          }
        }
      }
    }
  }
  EXPECT_EQ(groups, 7u);
  EXPECT_EQ(roles, 41u);
  EXPECT_EQ(variants, 69u);
  // Each variant's key was found in the table and no key repeats, so equal sizes mean that the
  // table has no entry left over from a variant that is gone.
  EXPECT_EQ(variants, kTextCounts.size());
  // One short text for each of the 69 variants, plus three more for the teacher, three for the
  // homeroom and two for the director, makes 77.
  EXPECT_EQ(shortTexts, 77u);
  EXPECT_EQ(detailedTexts, 330u);
  EXPECT_EQ(titlePlaceholders, 6u);
  EXPECT_EQ(commissionPlaceholders, 2u);
  EXPECT_EQ(shortPlaceholders, 4u);
  EXPECT_EQ(detailedPlaceholders, 3u);
}

// Capacities whose formulations keep a fixed wording, which the rules of free wording below leave
// as they are: every text of the first ones, the short text of the last three.
const std::set<std::string> kFixedWording = {"teacher:teacher",   "homeroom:homeroom",       "methodical:member",
                                             "methodical:responsible", "teachers_council:member", "discipline_exam:yes"};
// A fixed wording is freed only from the 150 limit and from the comparison with another fixed
// text. The sentence rules, the count of opening words and the check of terms still apply to it.
const std::set<std::string> kFixedShortWording = {"discipline_olympiad:yes", "discipline_resources:yes",
                                                  "discipline_projects:yes"};

// The members refer into the catalog, so it must outlive these records. Comparing the addresses of
// two roles therefore tells whether two texts belong to the same role. Reference members also rule
// out assignment, so a vector of these can grow but not be sorted in place.
struct CatalogText {
  const std::string& group;
  const Role& role;
  const RoleVariant& variant;
  bool isShort;
  bool fixed;
  const std::string& text;
};

std::vector<Role> allRolesFlat() {
  std::vector<Role> out;
  for (const CatalogRole& r : allRoles()) out.push_back(r.role);
  return out;
}

// Flattens the catalog in its own order, with a variant's short texts before its detailed ones.
std::vector<CatalogText> catalogTexts() {
  std::vector<CatalogText> out;
  for (const RoleGroup& g : roleCatalog()) {
    for (const Role& r : g.roles) {
      for (const RoleVariant& v : r.variants) {
        const std::string key = r.id + ":" + v.key;
        for (const std::string& t : v.summary) {
          // Either set makes a short text fixed, while a detailed one looks only in the first. For
          // "discipline_olympiad:yes" the short text is fixed and the detailed ones are not.
          out.push_back({g.group, r, v, true, kFixedWording.count(key) + kFixedShortWording.count(key) > 0, t});
        }
        for (const std::string& t : v.detailed) out.push_back({g.group, r, v, false, kFixedWording.count(key) > 0, t});
      }
    }
  }
  return out;
}

// A CV at the short level lists one duty per line: short, and not a column of the same word.
TEST(RoleCatalog, ShortTextsAreShortAndOpenInVariedWays) {
  std::map<std::string, std::map<QString, size_t>> openings;  // group -> opening word -> texts
  std::map<std::string, size_t> shortTexts;
  for (const CatalogText& t : catalogTexts()) {
    if (!t.isShort) continue;
    const QString q = QString::fromStdString(t.text);
    // A fixed text may be longer than this, up to the 215 that the sentence rules allow.
    if (!t.fixed) EXPECT_LE(q.size(), 150) << t.text;
    ++openings[t.group][openingWord(q)];
    ++shortTexts[t.group];
  }
  // Each of the seven groups must have short texts, or the shares below would leave a group
  // unchecked.
  ASSERT_EQ(shortTexts.size(), 7u);
  for (const auto& [group, words] : openings) {
    for (const auto& [word, n] : words) {
      // One word may open at most a quarter of a group's short texts; multiplying avoids the
      // rounding of a division. With 8 texts, 2 may share a word (8 <= 8) but 3 may not (12 > 8).
      // A group with fewer than 4 short texts could not pass at all.
      EXPECT_LE(4 * n, shortTexts[group]) << group << ": " << n << " short texts open with " << word.toStdString();
    }
  }
}

// Two roles never share a formulation nearly word for word: each committee states its own duties.
TEST(RoleCatalog, TextsOfDifferentRolesAreNotAlike) {
  // The pairs are "unu doi", "doi trei" against "unu doi", "doi patru": one shared out of three
  // different ones. Case, punctuation and doubled spaces make no difference, as the third line
  // shows.
  EXPECT_DOUBLE_EQ(wordPairLikeness("Unu doi trei.", "unu doi, patru"), 1.0 / 3);
  EXPECT_DOUBLE_EQ(wordPairLikeness("Unu doi.", "Trei patru."), 0.0);
  EXPECT_DOUBLE_EQ(wordPairLikeness("Unu doi trei.", "UNU  doi trei"), 1.0);
  const std::vector<CatalogText> texts = catalogTexts();
  std::vector<QSet<QString>> pairs;
  // The pairs of each text are built once, ahead of the loops: 407 texts give 82,621 comparisons,
  // and each would otherwise split both texts again.
  for (const CatalogText& t : texts) pairs.push_back(wordPairs(t.text));
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      // Variants of one role, such as member and responsible, may resemble each other, and so may
      // two fixed wordings. A fixed text is still compared with the free ones of other roles.
      if (&texts[i].role == &texts[j].role || (texts[i].fixed && texts[j].fixed)) continue;
      EXPECT_LT(wordPairLikeness(pairs[i], pairs[j]), kMaxLikeness) << texts[i].text << "\n" << texts[j].text;
    }
  }
}

TEST(RoleCatalog, FormulationsUseTheCurrentTerms) {
  // The result is the offending term as it stands in the text, and an empty string means that none
  // was found. The samples include near misses that must pass, such as "regulamentului de ordine
  // interioară" beside "regulamentului intern".
  EXPECT_EQ(outdatedTerm("Raportarea către ISJ."), "ISJ");
  EXPECT_EQ(outdatedTerm("Raportarea către ISJ/ISMB și CJRAE/CMBRAE."), "ISJ");
  EXPECT_EQ(outdatedTerm("Raportarea către inspectoratul școlar și CJRAE/CMBRAE."), "");
  EXPECT_EQ(outdatedTerm("Creditele profesionale transferabile."), "transferabile");
  EXPECT_EQ(outdatedTerm("Revizuirea regulamentului intern."), "regulamentului intern");
  EXPECT_EQ(outdatedTerm("Revizuirea regulamentului de ordine interioară."), "");
  EXPECT_EQ(outdatedTerm("Procesul instructiv-educativ și cadrul PSI."), "instructiv-educativ");
  EXPECT_EQ(outdatedTerm("Platforma ARACIP."), "ARACIP");
  EXPECT_EQ(outdatedTerm("Rapoartele semestriale."), "semestriale");
  EXPECT_EQ(outdatedTerm("Parteneriate cu agenții economici."), "agenții economici");
  EXPECT_EQ(outdatedTerm("Sprijinirea Consiliului școlar al elevilor."), "Consiliului școlar");
  // Without the Unicode option \w matches ASCII letters only, and "disciplină predată" would slip
  // through at the "ă". The pattern stops at "predat" to take in both "predată" and "predate".
  const QRegularExpression subjectTaught(QStringLiteral("disciplin\\w* predat"),
                                         QRegularExpression::UseUnicodePropertiesOption);
  for (const Role& r : allRolesFlat()) EXPECT_EQ(outdatedTerm(r.title + " " + r.source), "") << r.id;
  for (const CatalogText& t : catalogTexts()) {
    // Heading and label are checked along with each text of the variant, so one bad heading is
    // reported once for every text under it.
    EXPECT_EQ(outdatedTerm(t.text + " " + t.variant.groupTitle + " " + t.variant.label), "") << t.text;
    // A heading that names the discipline makes "the subject taught" a repetition.
    if (t.variant.groupTitle.find("{{discipline}}") != std::string::npos) {
      EXPECT_FALSE(QString::fromStdString(t.text).contains(subjectTaught)) << t.text;
    }
  }
}

// Positions are checked at both ends and at index 4, the first role of the second group, where a
// wrong heading at the border between groups would show.
TEST(RoleCatalog, FlatListKeepsCatalogOrderAndGroupHeadings) {
  const std::vector<CatalogRole>& all = allRoles();
  ASSERT_EQ(all.size(), 41u);
  EXPECT_EQ(all.front().role.id, "teacher");
  EXPECT_EQ(all.front().group, "Roluri didactice și de management");
  EXPECT_EQ(all[4].role.id, "admin_board");
  EXPECT_EQ(all[4].group, "Structuri colective și responsabilități instituționale");
  EXPECT_EQ(all.back().role.id, "discipline_projects");
  EXPECT_EQ(all.back().group, "Sugestii adaptate disciplinei");
  EXPECT_EQ(findRole("nope"), nullptr);
  ASSERT_NE(findRole("exam"), nullptr);
  EXPECT_EQ(findVariant(*findRole("exam"), "president")->label, "Președinte / vicepreședinte / responsabil");
  // "teacher" is a valid variant key, but of another role: the lookup must stay inside the role it
  // is given.
  EXPECT_EQ(findVariant(*findRole("exam"), "teacher"), nullptr);
}

TEST(RoleCatalog, LevelsFallBackToTheShortTexts) {
  const RoleVariant& homeroom = findRole("homeroom")->variants.front();
  EXPECT_EQ(variantTexts(homeroom, "summary").size(), 4u);
  EXPECT_EQ(variantTexts(homeroom, "detailed").size(), 10u);
  // A level that is not known is treated as the detailed one.
  EXPECT_EQ(variantTexts(homeroom, "anything").size(), 10u);
  const RoleVariant onlyShort{.key = "k", .label = "l", .groupTitle = "g", .summary = {"Un text."}};
  // With no detailed texts the short ones are given instead; with neither, the list is empty.
  EXPECT_EQ(variantTexts(onlyShort, "detailed"), std::vector<std::string>{"Un text."});
  EXPECT_TRUE(variantTexts(RoleVariant{}, "summary").empty());
}

TEST(RoleCatalog, FillTextUsesTheDisciplineItsDefaultOrWordsThatFitTheSentence) {
  struct Case {
    const char* teachingProfile;
    const char* discipline;
    const char* text;
    const char* expected;
  };
  // The cases keep bare pointers from c_str(), so these strings must be named locals that live as
  // long as the table.
  const std::string exam = findRole("discipline_exam")->variants.front().summary.front();
  const std::string heading = findRole("methodical")->variants.front().groupTitle;
  // With no discipline, the word before the placeholder decides: "disciplinei" is followed by
  // "predate", "de" by "specialitate", "la" goes away together with the placeholder, and elsewhere
  // "disciplina predată" stands. Spaces alone count as no discipline. The vocational and primary
  // profiles bring their own default. The lower-case form changes the first letter but keeps "TIC"
  // as it is, and single braces are left alone.
  const Case cases[] = {
      {"subject_teacher", "", heading.c_str(), "Membru – catedra/comisia metodică de specialitate"},
      {"subject_teacher", "", exam.c_str(),
       "Participarea la evaluări, simulări și examene relevante pentru disciplina predată, "
       "cu aplicarea procedurilor și standardelor de evaluare."},
      {"subject_teacher", "", "Instrumente specifice disciplinei {{discipline_lc}}.", "Instrumente specifice disciplinei predate."},
      {"subject_teacher", "", "Performanță la {{discipline_lc}}; concursuri de {{discipline_lc}}.",
       "Performanță; concursuri de specialitate."},
      {"subject_teacher", "", "{{discipline}} – {{discipline_lc}}", "disciplina predată – disciplina predată"},
      {"subject_teacher", "   ", "Activitate – {{discipline}}", "Activitate – disciplina predată"},
      {"vocational", "", "disciplina {{discipline_lc}}", "disciplina instruire practică"},
      {"primary", "", "{{discipline}} / {{discipline_lc}}", "Învățământ primar / învățământ primar"},
      {"subject_teacher", "  Fizică  ", "de {{discipline}}, {{discipline_lc}}.", "de Fizică, fizică."},
      {"subject_teacher", "Informatică și TIC", "{{discipline_lc}}", "informatică și TIC"},
      {"subject_teacher", "Matematică", "Membru – {{commission}}; al {{commission_of}}",
       "Membru – catedra/comisia metodică de Matematică; al catedrei/comisiei metodice de matematică"},
      {"subject_teacher", "", "Membru – {{commission}}", "Membru – catedra/comisia metodică de specialitate"},
      {"primary", "", "Membru – {{commission}}; al {{commission_of}}",
       "Membru – comisia metodică a profesorilor pentru învățământul primar; al comisiei metodice a "
       "profesorilor pentru învățământul primar"},
      {"subject_teacher", "Istorie", "Fără substituții {discipline}.", "Fără substituții {discipline}."},
      {"subject_teacher", "Istorie", "{{discipline}}{{discipline}}", "IstorieIstorie"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh empty profile, so nothing set by one case reaches the next.
    Json profile = emptyState()["profile"];
    profile["teachingProfile"] = c.teachingProfile;
    profile["discipline"] = c.discipline;
    EXPECT_EQ(fillText(profile, c.text), c.expected) << c.text;
  }
}

// With no discipline, no heading or text of the catalog names "the discipline taught" twice, nor
// in words that do not fit: the placeholder is worded after the word before it.
TEST(RoleCatalog, NoCatalogTextRepeatsTheDisciplineWhenNoneIsKnown) {
  Json profile = emptyState()["profile"];
  profile["discipline"] = "";
  // The last three entries catch what a careless replacement leaves behind: an unfilled
  // placeholder, a doubled space, or a space before the full stop where words were dropped.
  static constexpr const char* kAwkward[] = {"disciplina disciplina", "disciplinei disciplina", "de disciplina predată",
                                             "la disciplina predată", "{{", "  ", " ."};
  size_t filled = 0;
  for (const CatalogRole& entry : allRoles()) {
    for (const RoleVariant& v : entry.role.variants) {
      std::vector<std::string> texts = v.summary;
      texts.insert(texts.end(), v.detailed.begin(), v.detailed.end());
      texts.push_back(v.groupTitle);
      for (const std::string& t : texts) {
        // The search leaves out the closing braces to find both "{{discipline}}" and
        // "{{discipline_lc}}". Headings with only "{{commission}}" are passed over.
        if (t.find("{{discipline") == std::string::npos) continue;
        ++filled;
        const std::string out = fillText(profile, t);
        for (const char* bad : kAwkward) EXPECT_EQ(out.find(bad), std::string::npos) << out;
      }
    }
  }
  // Texts are counted here, not placeholders. The totals in the first test give 6 + 4 + 3 = 13
  // placeholders, and a text that holds two of them counts once, so the bound leaves some room.
  EXPECT_GE(filled, 10u);  // the catalog has such texts: the check sees them
}

}  // namespace
}  // namespace cv
