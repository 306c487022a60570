// The criteria inventory and its generator: the catalog's shape and sentences, their distance from
// the role texts, ticking, the relevant group, clearing, and the sentences and activities
// generated for a post.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <map>
#include <set>

#include "compose/europass_model.h"
#include "content/criteria.h"
#include "content/experience.h"
#include "content/role_catalog.h"
#include "state/cv_state.h"
#include "base/text_rules.h"
#include "wording.h"

namespace cv {
namespace {

// Criteria per group and those of them that carry an activity sentence.
const std::map<std::string, std::pair<size_t, std::set<std::string>>> kGroups = {
    {"merit", {13, {"progress", "performance", "innovation", "inclusion", "projects", "training", "quality",
                    "curriculum", "exams", "extracurricular", "publications", "prevention"}}},
    {"mobility", {11, {"continuing", "results", "methodical", "management_roles"}}},
    {"director", {11, {"management", "quality", "projects", "human_resources", "communication"}}},
    {"inspector", {10, {"experience", "guidance", "law", "analysis", "curriculum", "coordination", "communication"}}},
    {"teaching_job", {9, {"inspection", "experience", "digital"}}},
};

// Walks the whole catalog once against kGroups, so adding or moving a criterion also means
// changing its group's count there and the total of 54, which is 13 + 11 + 11 + 10 + 9. Keys and
// normalized sentences are collected across all groups, so a repeat is caught even between two
// groups.
TEST(Criteria, CatalogCountsActivitiesAndSentenceRules) {
  std::vector<std::string> order;
  std::set<std::string> keys, forms;
  size_t criteria = 0;
  for (const CriteriaGroup& g : criteriaGroups()) {
    order.push_back(g.id);
    // This check has to be fatal: kGroups.at in the lines below throws for an id the table does
    // not hold.
    ASSERT_TRUE(kGroups.count(g.id)) << g.id;
    EXPECT_EQ(g.items.size(), kGroups.at(g.id).first) << g.id;
    for (const Criterion& c : g.items) {
      ++criteria;
      EXPECT_TRUE(keys.insert(criteriaKey(g, c)).second);
      // A set's count is 0 or 1, so a criterion named in the table must carry exactly one activity
      // sentence and the others none. Merit, for example, has 13 criteria and 12 activity
      // sentences.
      EXPECT_EQ(c.activityTexts.size(), kGroups.at(g.id).second.count(c.key)) << g.id << "/" << c.key;
      std::vector<std::string> sentences = c.activityTexts;
      sentences.push_back(c.cvText);
      for (const std::string& t : sentences) {
        const QString q = QString::fromStdString(t);
        EXPECT_TRUE(q.at(0).isUpper() && t.ends_with('.')) << t;
        // A full stop, a space and a capital letter mean a second sentence. A full stop before a
        // lower-case letter passes, as after an abbreviation.
        EXPECT_FALSE(q.contains(QRegularExpression(QStringLiteral("\\. \\p{Lu}")))) << t;
        // Romanian ș and ț are written with a comma below. The cedilla letters look almost the
        // same but are other code points, so comparisons and searches would miss them.
        EXPECT_FALSE(q.contains(QRegularExpression(QStringLiteral("[şţŞŢ]")))) << t;
        // The limits are measured on the QString, where ă or ș counts as one unit. The std::string
        // holds UTF-8 and would count two bytes for each.
        EXPECT_GE(q.size(), 50) << t;
        EXPECT_LE(q.size(), 215) << t;
        EXPECT_EQ(outdatedTerm(t), "") << t;
        // The two criteria of a teaching degree share their CV sentence on purpose.
        if (criteriaKey(g, c) != "teaching_job_degree") EXPECT_TRUE(forms.insert(normalizedText(t)).second) << t;
      }
      for (const std::string& t : c.activityTexts) {
        // The first word is whatever precedes the first space: "Monitorizarea progresului
        // elevilor" gives "Monitorizarea", which passes.
        const QString first = QString::fromStdString(t).section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(first.endsWith(QLatin1Char('a'))) << "a nominalised verb with its article: " << t;
      }
    }
  }
  // The group order is more than cosmetic, since generated sentences are stored in catalog order
  // whatever the order of ticking.
  EXPECT_EQ(order, (std::vector<std::string>{"merit", "mobility", "director", "inspector", "teaching_job"}));
  EXPECT_EQ(criteria, 54u);
}

// A criterion's sentences land on a post beside the role activities: none restates a role text.
// A CV sentence states what the tick proves: no self-rating a commission cannot verify, no
// alternative of which only one can be true (the capacity choice says which), no outdated term.
TEST(Criteria, SentencesClaimOnlyWhatTheTickProves) {
  // The pattern is anchored, so these words are refused only as the opening of a sentence. The
  // Unicode option is needed for the closing word boundary: without it ă is not a word character,
  // and "Expertiză " would have no boundary after its last letter and slip through.
  const QRegularExpression selfPraise(
      QStringLiteral("^(Capacitate|Abilități|Expertiză|Rigoare|Preocupare|Angajament|Cunoaștere aprofundată|"
                     "Competențe de)\\b"),
      QRegularExpression::UseUnicodePropertiesOption);
  size_t withCapacities = 0;
  for (const CriteriaGroup& g : criteriaGroups()) {
    for (const Criterion& c : g.items) {
      const std::string key = criteriaKey(g, c);
      // cvText is the sentence used while no capacity is chosen, cvTextWith the template used once
      // there is one. The template is empty for a criterion that offers no capacities, hence the
      // skip.
      for (const std::string& t : {c.cvText, c.cvTextWith}) {
        if (t.empty()) continue;
        EXPECT_FALSE(QString::fromStdString(t).contains(selfPraise)) << t;
        EXPECT_FALSE(contains(t, " sau ")) << t;
        EXPECT_EQ(outdatedTerm(t), "") << t;
      }
      // Capacities and template come together or not at all: choices without a template would have
      // nowhere to go, and a template without choices would never be filled.
      EXPECT_EQ(c.capacities.empty(), c.cvTextWith.empty()) << key;
      if (c.capacities.empty()) continue;
      ++withCapacities;
      // The phrases of the chosen capacities replace this placeholder, so it must stand in the
      // template exactly once.
      EXPECT_EQ(QString::fromStdString(c.cvTextWith).count(QStringLiteral("{{capacities}}")), 1) << key;
      // The set is fresh for each criterion, because a capacity key need only be unique within its
      // own: "mentor" belongs to both merit_training and inspector_curriculum.
      std::set<std::string> capacityKeys;
      for (const CriterionCapacity& cap : c.capacities) {
        EXPECT_TRUE(capacityKeys.insert(cap.key).second) << key << ":" << cap.key;
        EXPECT_FALSE(cap.label.empty() || cap.phrase.empty()) << key << ":" << cap.key;
      }
    }
  }
  // A fixed count keeps the capacity checks above from passing on a catalog that has lost its
  // capacities.
  EXPECT_EQ(withCapacities, 11u);
}

// Covers both the choice of sentence and the joining of phrases. With nothing chosen the plain
// sentence is used. Otherwise the phrases follow the catalog's order, not the order of ticking:
// "european" then "local" gives "locale și europene", and three phrases are joined as "a, b și c".
TEST(Criteria, TheSentenceStatesTheChosenCapacitiesOnly) {
  struct Case {
    std::string key;
    std::vector<std::string> chosen;  // in the order she ticked them
    std::string sentence;
  };
  const std::vector<Case> cases = {
      {"merit_projects", {}, "Implicarea în proiecte educaționale și în parteneriate care apropie școala de comunitate."},
      {"merit_projects", {"european", "local"},
       "Implicarea în proiecte educaționale locale și europene și în parteneriate care apropie școala de comunitate."},
      {"merit_exams", {"evaluator"},
       "Participarea în comisiile examenelor naționale și ale concursurilor școlare, în calitate de profesor evaluator."},
      {"mobility_degrees", {},
       "Evoluție în cariera didactică atestată prin documentele privind definitivarea și, după caz, gradele "
       "didactice obținute."},
      {"mobility_degrees", {"tenure"}, "Evoluție în cariera didactică atestată prin definitivarea în învățământ."},
      {"inspector_curriculum", {"responsible", "mentor", "methodologist"},
       "Aplicarea curriculumului național și evaluarea calității procesului didactic prin asistențe la ore, "
       "efectuate în calitate de profesor metodist, profesor mentor și responsabil al catedrei/comisiei metodice."},
      {"merit_training", {"mentor"},
       "Participarea la programe de formare continuă, diseminarea bunelor practici în cercurile pedagogice și "
       "activitatea de mentorat."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case starts from an empty document, so the only ticked criterion is its own and its
    // sentence is found at index 0.
    Json state = emptyState();
    ASSERT_TRUE(toggleCriterion(state, c.key, true));
    for (const std::string& cap : c.chosen) ASSERT_TRUE(toggleCriterionCapacity(state, c.key, cap, true));
    ASSERT_TRUE(generateCriteriaContent(state, ""));
    EXPECT_EQ(state["generatedCriteria"][0]["text"], c.sentence);
  }
  Json state = emptyState();
  // Three refusals: a capacity the criterion does not offer, a criterion that has no capacities,
  // and an unknown criterion.
  EXPECT_FALSE(toggleCriterionCapacity(state, "merit_projects", "planetary", true));
  EXPECT_FALSE(toggleCriterionCapacity(state, "merit_progress", "local", true));
  EXPECT_FALSE(toggleCriterionCapacity(state, "nothing", "local", true));
  // A refused choice must not even leave an empty map behind. The empty document has no such key,
  // so it appears only with a real choice.
  EXPECT_FALSE(state.contains("criteriaCapacities"));
}

// An edited sentence is the teacher's: a choice of capacity or another generation leaves it,
// unticking takes it away, and ticked again it is generated anew.
TEST(Criteria, AnEditedSentenceStaysWhileItsCriterionIsTicked) {
  // The second criterion, merit_progress, is never edited or unticked. It shows that the changes
  // to merit_projects leave its neighbour in place.
  Json state = emptyState();
  toggleCriterion(state, "merit_projects", true);
  toggleCriterion(state, "merit_progress", true);
  generateCriteriaContent(state, "");
  // Captures the document by reference, so each call reads the sentences as they stand at that
  // moment. The "(none)" result tells a removed sentence from an empty one.
  const auto textOf = [&](const std::string& key) {
    for (const Json& g : state["generatedCriteria"])
      if (g["id"] == key) return std::string(g["text"]);
    return std::string("(none)");
  };
  toggleCriterionCapacity(state, "merit_progress", "local", true);  // no capacities: refused
  // No generation follows this choice, yet the sentence below already names it: choosing a
  // capacity rewrites a sentence that was generated before and not edited.
  toggleCriterionCapacity(state, "merit_projects", "local", true);
  EXPECT_EQ(textOf("merit_projects"),
            "Implicarea în proiecte educaționale locale și în parteneriate care apropie școala de comunitate.");
  ASSERT_TRUE(editCriterionText(state, "merit_projects", "Proiectul local „Citim împreună” (2024–2026)."));
  toggleCriterionCapacity(state, "merit_projects", "european", true);
  generateCriteriaContent(state, "");
  EXPECT_EQ(textOf("merit_projects"), "Proiectul local „Citim împreună” (2024–2026).");
  // Still two entries: generating again replaces the earlier result and does not append to it.
  EXPECT_EQ(state["generatedCriteria"].size(), 2u);
  toggleCriterion(state, "merit_projects", false);
  EXPECT_EQ(textOf("merit_projects"), "(none)");
  // With the criterion unticked its entry is gone, so there is nothing to edit and the call
  // reports false.
  EXPECT_FALSE(editCriterionText(state, "merit_projects", "Alt text."));
  toggleCriterion(state, "merit_projects", true);
  generateCriteriaContent(state, "");
  // Both capacities are back although neither was chosen again. The choices outlive the unticking,
  // and "european" was recorded even while the edited sentence hid its effect.
  EXPECT_EQ(textOf("merit_projects"),
            "Implicarea în proiecte educaționale locale și europene și în parteneriate care apropie școala de comunitate.");
}

// Compares every activity and CV sentence with every role text by the word pairs they share. The
// pairs of the role texts are worked out once up front, since each of them is needed again for
// every criterion sentence.
TEST(Criteria, SentencesAreNotAlikeToRoleTexts) {
  // The pointers refer to strings inside the catalog and serve only the failure message, so the
  // catalog must stay in place while the list is used.
  std::vector<std::pair<const std::string*, QSet<QString>>> roleTexts;
  for (const RoleGroup& g : roleCatalog()) {
    for (const Role& r : g.roles) {
      for (const RoleVariant& v : r.variants) {
        for (const auto* level : {&v.summary, &v.detailed}) {
          for (const std::string& t : *level) roleTexts.emplace_back(&t, wordPairs(t));
        }
      }
    }
  }
  for (const CriteriaGroup& g : criteriaGroups()) {
    for (const Criterion& c : g.items) {
      std::vector<std::string> sentences = c.activityTexts;
      sentences.push_back(c.cvText);
      for (const std::string& s : sentences) {
        const QSet<QString> pairs = wordPairs(s);
        for (const auto& [text, rolePairs] : roleTexts) {
          // The bound is strict: a likeness equal to kMaxLikeness already fails.
          EXPECT_LT(wordPairLikeness(pairs, rolePairs), kMaxLikeness) << s << "\n" << *text;
        }
      }
    }
  }
}

// The target is written straight into the profile, which is where selectRelevantCriteria looks for
// the group to tick. "general" has no group of its own.
Json documentWithPosts(size_t posts, const std::string& target = "general") {
  Json state = emptyState();
  state["profile"]["targetCv"] = target;
  for (size_t i = 0; i < posts; ++i) addJob(state);
  return state;
}

// Each comparison adds 0 or 1. The document is const, so the lookup cannot create a key, and every
// activity must hold both "origin" and "jobId". An empty jobId counts the activities attached to
// no post.
size_t criteriaActivities(const Json& state, const std::string& jobId) {
  size_t n = 0;
  for (const Json& a : state["activities"]) n += a["origin"] == "criteria" && a["jobId"] == jobId;
  return n;
}

TEST(Criteria, TheRelevantGroupFollowsTheDestination) {
  Json state = documentWithPosts(1);
  // For a general CV there is no relevant group: the call reports false and ticks nothing.
  EXPECT_FALSE(selectRelevantCriteria(state));
  EXPECT_TRUE(state["criteria"].empty());
  ASSERT_TRUE(toggleCriterion(state, "merit_progress", true));
  EXPECT_FALSE(toggleCriterion(state, "merit_nope", true));
  state["profile"]["targetCv"] = "director";
  ASSERT_TRUE(selectRelevantCriteria(state));
  // Selecting adds to what is ticked already: the 11 director criteria and the one from merit make
  // 12.
  EXPECT_EQ(selectedCriteriaItems(state).size(), 12u);
  ASSERT_TRUE(toggleCriterion(state, "merit_progress", false));
  // Unticking stores false and does not erase the key, so code that reads the ticks must look at
  // the value, not at whether the key exists.
  EXPECT_EQ(state["criteria"]["merit_progress"], false);  // the entry stays
  EXPECT_EQ(selectedCriteriaItems(state).size(), 11u);
  EXPECT_EQ(selectedCriteriaItems(state).front().group->id, "director");
}

// Follows one document through several generations. Each call rebuilds the result from the current
// ticks, so the counts it returns are totals for that call and not additions to the previous one.
TEST(Criteria, GenerationWritesSentencesAndActivitiesOnTheChosenPost) {
  Json state = documentWithPosts(2, "merit");
  const std::string first = state["jobs"][0]["id"], second = state["jobs"][1]["id"];
  EXPECT_FALSE(generateCriteriaContent(state, ""));  // nothing ticked: nothing happens
  // This criterion has a CV sentence but no activity sentence, hence one formulation and no
  // activity.
  toggleCriterion(state, "mobility_qualification", true);
  std::optional<CriteriaGeneration> g = generateCriteriaContent(state, "");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->formulations, 1u);
  EXPECT_EQ(g->activitiesAdded, 0u);
  EXPECT_EQ(criteriaGenerationNote(*g),
            "Au fost generate 1 formulări pentru secțiunea de criterii și 0 activități profesionale asociate experienței selectate.");

  toggleCriterion(state, "merit_progress", true);
  state["criteria"]["ghost_key"] = true;  // from an older document: ignored
  // Two criteria are now ticked, and the unknown key adds nothing. Only merit_progress carries an
  // activity, so one lands on the second post.
  g = generateCriteriaContent(state, second);
  EXPECT_EQ(g->formulations, 2u);
  EXPECT_EQ(g->activitiesAdded, 1u);
  ASSERT_EQ(state["generatedCriteria"].size(), 2u);
  EXPECT_EQ(state["generatedCriteria"][0]["id"], "merit_progress");  // catalog order, not tick order
  EXPECT_EQ(state["generatedCriteria"][0]["groupTitle"], "Gradație de merit – activități și rezultate");
  EXPECT_EQ(state["generatedCriteria"][0]["label"], "Rezultate și progres al elevilor");
  // This refers to an element inside the activities array. It may be used up to the edit below,
  // but not after the next generation, which takes that activity out.
  const Json& a = state["activities"].back();
  EXPECT_EQ(a["jobId"], second);
  EXPECT_EQ(a["title"], "Rezultate și progres al elevilor");
  // The group title is cut at its dash: "Gradație de merit – activități și rezultate" gives
  // "Gradație de merit", put after the common prefix.
  EXPECT_EQ(a["groupTitle"], "Conținut relevant – Gradație de merit");
  EXPECT_EQ(a["tags"], Json::array({"general", "merit"}));
  EXPECT_EQ(a["source"], "Criteriu bifat; verificare prin documente");
  // The key is built from the origin, the group, the criterion and the index of the sentence
  // within its criterion, which starts at 0.
  EXPECT_EQ(a["generatedKey"], "criteria:merit:progress:0");
  EXPECT_EQ(a["text"], "Monitorizarea progresului elevilor și analiza rezultatelor la evaluări și examene, cu "
                       "adaptarea strategiilor didactice și a intervențiilor de sprijin.");

  // Another post chosen: the earlier activities leave, even when edited.
  updateActivity(state, a["id"].get<std::string>(), "text", "Editat.");
  // Unlike an edited CV sentence, an edited activity is not kept: generation first removes the
  // activities that came from criteria, whatever their text.
  generateCriteriaContent(state, first);
  EXPECT_EQ(criteriaActivities(state, second), 0u);
  EXPECT_EQ(criteriaActivities(state, first), 1u);
  // "Fără asociere": no post; a post that went: the default post, which is the first one.
  generateCriteriaContent(state, "");
  EXPECT_EQ(criteriaActivities(state, first), 0u);
  EXPECT_EQ(criteriaActivities(state, ""), 1u);
  generateCriteriaContent(state, "gone");
  EXPECT_EQ(criteriaActivities(state, first), 1u);
  EXPECT_EQ(criteriaActivities(state, ""), 0u);
}

TEST(Criteria, ASentenceThePostAlreadyHoldsIsNotAddedTwice) {
  Json state = documentWithPosts(1);
  const std::string job = state["jobs"][0]["id"];
  // This role activity begins in lower case, has no final full stop and contains a double space,
  // while catalog sentences begin with a capital and end with a full stop. The match therefore has
  // to be made on normalized text.
  state["activities"].push_back(Json{{"id", "r"}, {"origin", "role"}, {"jobId", job}, {"period", ""},
                                     {"text", "asumarea și exercitarea responsabilităților de dirigenție  coordonare și "
                                              "participare la structurile și comisiile unității"}});
  toggleCriterion(state, "mobility_management_roles", true);
  toggleCriterion(state, "mobility_results", true);
  const std::optional<CriteriaGeneration> g = generateCriteriaContent(state, job);
  // Both ticked criteria carry an activity, but the one from mobility_management_roles is already
  // on the post in the role's wording. Only mobility_results adds its own.
  EXPECT_EQ(g->activitiesAdded, 1u);
  EXPECT_EQ(criteriaActivities(state, job), 1u);
}

TEST(Criteria, EqualSentencesAreShownOnceAndClearingRemovesEverything) {
  Json state = documentWithPosts(1);
  toggleCriterion(state, "mobility_degrees", true);
  toggleCriterion(state, "teaching_job_degree", true);
  toggleCriterion(state, "director_management", true);
  generateCriteriaContent(state, "");
  EXPECT_EQ(state["generatedCriteria"].size(), 3u);
  // In catalog order the entries are mobility, director and teaching_job, so the two degree
  // criteria with the same sentence stand at 0 and 2.
  EXPECT_EQ(state["generatedCriteria"][0]["text"], state["generatedCriteria"][2]["text"]);
  const std::vector<EuropassItem> model = europassData(state);
  const auto criteria = std::find_if(model.begin(), model.end(), [](const EuropassItem& i) { return i.kind == "list"; });
  ASSERT_NE(criteria, model.end());
  // The document keeps all three entries, one for each tick. The repeat is dropped only when the
  // Europass model is built.
  EXPECT_EQ(criteria->items.size(), 2u);

  clearCriteria(state);
  EXPECT_TRUE(state["criteria"].empty());
  EXPECT_TRUE(state["generatedCriteria"].empty());
  EXPECT_EQ(criteriaActivities(state, state["jobs"][0]["id"]), 0u);
}

TEST(Criteria, WithoutPostsTheActivitiesStayUnattached) {
  Json state = emptyState();
  toggleCriterion(state, "inspector_law", true);
  // No post exists to fall back on, so the activity is still added, with an empty jobId.
  EXPECT_EQ(generateCriteriaContent(state, "")->activitiesAdded, 1u);
  EXPECT_EQ(state["activities"][0]["jobId"], "");
  // A title without the dash is returned whole, and a slash does not count as a separator.
  EXPECT_EQ(criteriaShortTitle("Fără liniuță"), "Fără liniuță");
  EXPECT_EQ(criteriaShortTitle("Transfer / pretransfer / mobilitate"), "Transfer / pretransfer / mobilitate");
}

}  // namespace
}  // namespace cv
