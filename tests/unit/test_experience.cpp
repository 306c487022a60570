// Posts and the activities generated from the roles ticked on them, as functions of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compose/europass_model.h"
#include "content/experience.h"
#include "content/role_catalog.h"
#include "state/cv_state.h"

namespace cv {
namespace {

using Strings = std::vector<std::string>;

// The discipline decides which extra teaching texts a post gets and fills the headings, so each
// test picks one to suit its expected counts and titles.
Json teacherOf(const std::string& discipline, const std::string& teachingProfile = "subject_teacher") {
  Json state = emptyState();
  state["profile"]["teachingProfile"] = teachingProfile;
  state["profile"]["discipline"] = discipline;
  return state;
}

// The activities of a post in document order (origin filter optional).
std::vector<const Json*> activitiesOf(const Json& state, const std::string& jobId, const std::string& origin = "") {
  std::vector<const Json*> out;
  for (const Json& a : state["activities"]) {
    // The origin field is read only when a filter is given. Some tests add activities without that
    // field, and a lookup on a const object cannot create it.
    if (a["jobId"] == jobId && (origin.empty() || a["origin"] == origin)) out.push_back(&a);
  }
  return out;
}

// Group titles in order of first appearance among the post's activities.
Strings groupsOf(const Json& state, const std::string& jobId) {
  Strings groups;
  for (const Json* a : activitiesOf(state, jobId)) {
    const std::string g = (*a)["groupTitle"];
    // Compares with the last title only, so the activities A, A, B, A give A, B, A. An expected
    // list without repeats therefore also proves that each group's activities stand together.
    if (groups.empty() || groups.back() != g) groups.push_back(g);
  }
  return groups;
}

// The key has the form role:variant and is split at its first colon. A failed ASSERT leaves only
// this helper, not the calling test, which goes on and may then fail on its counts as well.
void tick(Json& state, const std::string& job, const std::string& key, bool on = true) {
  const size_t colon = key.find(':');
  ASSERT_TRUE(toggleJobRole(state, job, key.substr(0, colon), key.substr(colon + 1), on));
}

// Returns the keys in stored order. Tests expect the order of ticking, for example
// "teacher:teacher" before "homeroom:homeroom", so Json must keep insertion order and not sort its
// keys.
Strings roleKeys(const Json& job) {
  Strings keys;
  for (auto it = job["roles"].begin(); it != job["roles"].end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(Experience, ANewPostHasTheDefaultValuesAndBecomesTheDefaultPost) {
  Json state = emptyState();
  const std::string first = addJob(state);
  const std::string second = addJob(state);
  const Json& job = state["jobs"][0];
  EXPECT_EQ(job["role"], "Profesor");
  EXPECT_EQ(job["employmentType"], "Normă de bază");
  EXPECT_EQ(job["current"], false);
  EXPECT_EQ(job["detail"], "detailed");
  EXPECT_TRUE(job["roles"].empty());
  EXPECT_TRUE(state["activities"].empty());
  EXPECT_EQ(defaultJobId(state), first);
  // A stored default that names no post counts as empty and is replaced by the first post.
  state["roleBuilder"]["jobId"] = "gone";
  // Reading the default does not repair it: the dangling id is only reported as empty. The next
  // addJob does the repair, and it picks the first post, not the one just added.
  EXPECT_EQ(defaultJobId(state), "");
  addJob(state);
  EXPECT_EQ(state["roleBuilder"]["jobId"], first);
  EXPECT_NE(first, second);
}

TEST(Experience, MathematicsTeacherGetsThirtyOneDetailedAndTwelveShortActivities) {
  Json state = teacherOf("Matematică");
  const std::string job = addJob(state);
  for (const char* key : {"teacher:teacher", "homeroom:homeroom", "methodical:member", "teachers_council:member"}) {
    tick(state, job, key);
  }
  // The sum is 13 for teaching mathematics, 10 for the homeroom teacher, 4 for the methodical
  // committee and 4 for the teachers' council.
  EXPECT_EQ(activitiesOf(state, job).size(), 31u);
  const Strings groups = {"Activitate didactică – Matematică", "Profesor diriginte",
                          "Membru – catedra/comisia metodică de Matematică", "Membru – Consiliul profesoral"};
  EXPECT_EQ(groupsOf(state, job), groups);

  const Json& first = *activitiesOf(state, job).front();
  EXPECT_EQ(first["title"], "Profesor / cadru didactic de predare");
  EXPECT_EQ(first["source"], "Legea nr. 198/2023; fișa postului");
  EXPECT_EQ(first["origin"], "role");
  EXPECT_EQ(first["period"], "");
  EXPECT_EQ(first["libraryId"], "");
  // The key joins role, variant, post id, teaching profile label, discipline key and the text's
  // index. The index starts again at 0 for each role, as the homeroom key below shows.
  EXPECT_EQ(first["generatedKey"], "role:teacher:teacher:" + job + ":Profesor de specialitate:mathematics:0");
  // The second tag follows the profile's targetCv. Without a particular destination it is
  // "general" too, hence the repetition.
  EXPECT_EQ(first["tags"], Json::array({"general", "general"}));
  // The 13 teaching activities fill positions 0 to 12, so position 13 is the first homeroom one.
  const Json& homeroom = *activitiesOf(state, job)[13];
  EXPECT_EQ(homeroom["title"], "Profesor diriginte");
  EXPECT_EQ(homeroom["source"], "ROFUIP (OME nr. 5.726/2024)");
  EXPECT_EQ(homeroom["generatedKey"], "role:homeroom:homeroom:" + job + ":Profesor de specialitate:mathematics:0");

  // Changing the detail regenerates the post by itself, without another tick. The ticked roles
  // stay as they are, so the groups keep their order while the texts shrink from 31 to 12.
  ASSERT_TRUE(setJobDetail(state, job, "summary"));
  EXPECT_EQ(activitiesOf(state, job).size(), 12u);
  EXPECT_EQ(groupsOf(state, job), groups);
}

TEST(Experience, AnotherVariantReplacesTheFormerAndItsGroupComesLast) {
  Json state = teacherOf("Matematică");
  const std::string job = addJob(state);
  for (const char* key : {"teacher:teacher", "methodical:member", "homeroom:homeroom"}) tick(state, job, key);
  const std::string memberGroup = "Membru – catedra/comisia metodică de Matematică";
  const std::string responsibleGroup = "Responsabil – catedra/comisia metodică de Matematică";
  // Captures state by reference and fetches the activities on each call, so it can be used before
  // and after a tick.
  const auto inGroup = [&](const std::string& g) {
    size_t n = 0;
    for (const Json* a : activitiesOf(state, job)) n += (*a)["groupTitle"] == g;
    return n;
  };
  EXPECT_EQ(inGroup(memberGroup), 4u);
  // A role holds one variant at a time: ticking "responsible" drops "member" and its 4 texts
  // without a separate untick.
  tick(state, job, "methodical:responsible");
  EXPECT_EQ(inGroup(memberGroup), 0u);
  EXPECT_EQ(inGroup(responsibleGroup), 6u);
  // The former key is removed and the new one appended, so the methodical role moves from second
  // place to last, and its group with it.
  EXPECT_EQ(roleKeys(state["jobs"][0]), (Strings{"teacher:teacher", "homeroom:homeroom", "methodical:responsible"}));
  EXPECT_EQ(groupsOf(state, job).back(), responsibleGroup);
  EXPECT_EQ(activitiesOf(state, job).size(), 13u + 10u + 6u);
}

TEST(Experience, GroupOrderFollowsTickOrderAndARetickMovesAGroupLast) {
  Json state = teacherOf("Fizică");
  const std::string job = addJob(state);
  tick(state, job, "homeroom:homeroom");
  tick(state, job, "teacher:teacher");
  EXPECT_EQ(groupsOf(state, job), (Strings{"Profesor diriginte", "Activitate didactică – Fizică"}));
  // Unticking removes the key and its group. Ticking again appends the key as new, so the former
  // first place is not remembered.
  tick(state, job, "homeroom:homeroom", false);
  EXPECT_EQ(groupsOf(state, job), (Strings{"Activitate didactică – Fizică"}));
  tick(state, job, "homeroom:homeroom");
  EXPECT_EQ(groupsOf(state, job), (Strings{"Activitate didactică – Fizică", "Profesor diriginte"}));
}

TEST(Experience, RegenerationKeepsEditedRoleTextsWhileTheirCapacityIsTicked) {
  Json state = teacherOf("Istorie");
  const std::string job = addJob(state);
  const std::string other = addJob(state);
  tick(state, job, "homeroom:homeroom");
  tick(state, other, "ceac:member");
  // The text and id are copied as strings because the ticks below rebuild the activities and would
  // leave pointers into them dangling.
  const std::string original = (*activitiesOf(state, job).front())["text"];
  const std::string roleId = (*activitiesOf(state, job).front())["id"];
  ASSERT_TRUE(updateActivity(state, roleId, "text", "Text schimbat de mine."));
  const std::string custom = addCustomActivity(state, job);
  ASSERT_TRUE(updateActivity(state, custom, "text", "Activitate scrisă de mână."));
  const size_t otherCount = activitiesOf(state, other).size();

  tick(state, job, "class_council:member");  // any box of the same post regenerates it
  // Fetched again after the regeneration. The edited text and the handwritten one keep the first
  // two places, and the newly generated ones follow them.
  auto texts = activitiesOf(state, job);
  EXPECT_EQ((*texts[0])["id"], roleId);  // kept as she wrote it, not written again beside it
  EXPECT_EQ((*texts[0])["text"], "Text schimbat de mine.");
  EXPECT_EQ((*texts[1])["text"], "Activitate scrisă de mână.");
  EXPECT_EQ((*texts[1])["origin"], "custom");
  // 10 homeroom texts plus 4 for the class council. The edited text counts among the 10; writing
  // its original again beside it would give 15.
  EXPECT_EQ(activitiesOf(state, job, "role").size(), 10u + 4u);
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [&](const Json* a) { return (*a)["text"] == original; }));
  // Regeneration is limited to one post, so the ticked activities of the other post are not
  // touched.
  EXPECT_EQ(activitiesOf(state, other).size(), otherCount);

  // Unticking its capacity takes the edited text away; what she wrote by hand stays.
  tick(state, job, "homeroom:homeroom", false);
  texts = activitiesOf(state, job);
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [&](const Json* a) { return (*a)["id"] == roleId; }));
  EXPECT_EQ(activitiesOf(state, job, "custom").size(), 1u);
}

TEST(Experience, ACustomActivityHasItsFixedFields) {
  Json state = emptyState();
  state["profile"]["targetCv"] = "director";
  const std::string job = addJob(state);
  const std::string id = addCustomActivity(state, job);
  const Json& a = state["activities"][0];
  EXPECT_EQ(a["id"], id);
  EXPECT_EQ(a["title"], "Activitate");
  EXPECT_EQ(a["groupTitle"], "Alte activități");
  EXPECT_EQ(a["text"], "");
  EXPECT_EQ(a["tags"], Json::array({"general", "director"}));
  EXPECT_EQ(a["source"], "Formulare personalizată");
  EXPECT_EQ(a["origin"], "custom");
  // Only texts generated from a role carry this key, so its absence sets a handwritten activity
  // apart.
  EXPECT_FALSE(a.contains("generatedKey"));
  // An unknown post gives an empty id instead of an activity without a post.
  EXPECT_EQ(addCustomActivity(state, "gone"), "");
}

TEST(Experience, AnActivityOfTheSamePostAndPeriodWithTheSameComparisonFormIsNotRepeated) {
  // The homeroom role has 10 detailed texts. A count of 9 below means that the library activity
  // kept one of them out, and 10 means that both were accepted.
  const std::string roleText = findRole("homeroom")->variants.front().detailed.front();
  struct Case {
    std::string libraryText;
    std::string period;
    size_t roleActivities;
  };
  std::string shouted = roleText;
  // toupper is undefined for negative values, and the bytes of Romanian letters in UTF-8 can be
  // negative as plain char, hence the cast. In the default C locale only the ASCII letters change,
  // so those bytes stay intact.
  for (char& ch : shouted) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  const Case cases[] = {
      {roleText, "", 9},                                    // same text: kept out
      {roleText.substr(0, roleText.size() - 1), "", 9},     // without the final period
      {"  " + shouted + " ", "", 9},                        // letter case and blanks
      {roleText, "2020–2022", 10},                          // another period: added
      {roleText + " Adăugat.", "", 10},                     // another text
  };
  for (const Case& c : cases) {
    Json state = emptyState();
    const std::string job = addJob(state);
    // Added before the tick, because generation compares each role text with what the post already
    // holds.
    state["activities"].push_back(Json{{"id", "lib1"}, {"text", c.libraryText}, {"jobId", job},
                                       {"period", c.period}, {"origin", "library"}});
    tick(state, job, "homeroom:homeroom");
    EXPECT_EQ(activitiesOf(state, job, "role").size(), c.roleActivities) << c.libraryText << " / " << c.period;
  }
  // The direct call reports whether it added.
  Json state = emptyState();
  const std::string job = addJob(state);
  const GeneratedActivity a{"Coordonarea {{discipline_lc}}.", "", "", job, "", "Sursa", "criteria", "k"};
  // The title and group title are passed empty, so defaults take their place, and with no
  // discipline in the profile the placeholder becomes "disciplina predată". The second call passes
  // the unfilled text again and must still be recognised as a repeat.
  EXPECT_TRUE(addGeneratedActivity(state, a));
  EXPECT_FALSE(addGeneratedActivity(state, a));
  EXPECT_EQ(state["activities"][0]["text"], "Coordonarea disciplina predată.");
  EXPECT_EQ(state["activities"][0]["title"], "Activitate profesională");
  EXPECT_EQ(state["activities"][0]["groupTitle"], "Responsabilități profesionale");
}

TEST(Experience, DeletingAPostKeepsItsActivitiesWithoutAPost) {
  Json state = teacherOf("Chimie");
  const std::string first = addJob(state);
  const std::string second = addJob(state);
  tick(state, first, "homeroom:homeroom");
  tick(state, second, "ceac:member");
  EXPECT_EQ(defaultJobId(state), first);
  ASSERT_TRUE(deleteJob(state, first));
  EXPECT_EQ(state["jobs"].size(), 1u);
  // The deleted post was the default, so the default passes to the one that remains.
  EXPECT_EQ(defaultJobId(state), second);
  const auto orphans = activitiesOf(state, "");
  // These are the 10 homeroom texts, now with an empty jobId. They keep their origin and group
  // title, so they can still be told apart and shown under their heading.
  ASSERT_EQ(orphans.size(), 10u);
  EXPECT_EQ((*orphans[0])["origin"], "role");
  EXPECT_EQ((*orphans[0])["groupTitle"], "Profesor diriginte");
  // Regenerating another post must not sweep up role texts that have no post, though their origin
  // is also "role".
  tick(state, second, "ceac:responsible");
  tick(state, second, "ceac:responsible", false);
  EXPECT_EQ(activitiesOf(state, "").size(), 10u);
  EXPECT_FALSE(deleteJob(state, first));
  ASSERT_TRUE(deleteJob(state, second));
  // With no post left to take over, the default is cleared and does not keep the id of a deleted
  // post.
  EXPECT_EQ(state["roleBuilder"]["jobId"], "");
}

TEST(Experience, DestinationTagsOrderThePostsActivitiesUntilRegeneration) {
  Json state = teacherOf("Biologie");
  const std::string job = addJob(state);
  tick(state, job, "homeroom:homeroom");
  EXPECT_EQ((*activitiesOf(state, job).front())["tags"], Json::array({"general", "general"}));
  // Written straight into the profile, so the existing role texts keep their old tags. Only the
  // library activity matches "merit", and it comes first although it was added last.
  state["profile"]["targetCv"] = "merit";
  state["activities"].push_back(Json{{"id", "lib"}, {"text", "Participarea la proiectul X."}, {"jobId", job},
                                     {"tags", Json::array({"general", "merit", "director"})}, {"origin", "library"}});
  std::vector<const Json*> ordered = orderedActivities(state, job);
  ASSERT_EQ(ordered.size(), 11u);
  EXPECT_EQ((*ordered.front())["id"], "lib");
  // The detail is already "detailed", yet the call still regenerates the post. That is how the
  // role texts pick up the new destination here.
  ASSERT_TRUE(setJobDetail(state, job, "detailed"));  // regenerated: now tagged for merit as well
  ordered = orderedActivities(state, job);
  EXPECT_EQ((*ordered.front())["id"], "lib");
  EXPECT_EQ((*ordered[1])["tags"], Json::array({"general", "merit"}));

  // Every post's list at once is the same as one post's, and a post without activities has none.
  const std::string other = addJob(state);
  state["activities"].push_back(Json{{"id", "o1"}, {"text", "Alt text."}, {"jobId", other}, {"tags", Json::array()}});
  state["activities"].push_back(Json{{"id", "none"}, {"text", "Fără post."}, {"jobId", ""}});
  // Taken after the last additions, since growing the array may move its elements and spoil
  // pointers collected earlier.
  const auto byPost = activitiesByPost(state);
  // The lists hold pointers, so equality means the very same activities in the same order, not
  // merely equal texts.
  EXPECT_EQ(byPost.at(job), orderedActivities(state, job));
  EXPECT_EQ(byPost.at(other), orderedActivities(state, other));
  // Only the two posts have entries; the activity with an empty jobId does not form a group of its
  // own.
  EXPECT_EQ(byPost.size(), 2u);
}

TEST(Experience, BaseRoleTextCountsPerTeachingProfile) {
  struct Case {
    const char* teachingProfile;
    const char* discipline;
    size_t detailed;
    size_t summary;
  };
  // A subject teacher has 9 detailed and 4 short texts. A known discipline adds 4 and 2, giving 13
  // and 6, while an unknown one such as "Dans contemporan" adds nothing and is no error.
  const Case cases[] = {
      {"subject_teacher", "", 9, 4},          {"subject_teacher", "Dans contemporan", 9, 4},
      {"subject_teacher", "Matematică", 13, 6}, {"subject_teacher", "Limba engleză", 13, 6},
      {"primary", "", 8, 2},                  {"preschool", "", 8, 2},
      {"special_education", "", 5, 2},        {"vocational", "", 5, 2},
      {"counselor", "", 5, 2},
  };
  for (const Case& c : cases) {
    // The profile is copied out into a value because teacherOf returns a temporary; a reference
    // into it would dangle after this line.
    const Json profile = teacherOf(c.discipline, c.teachingProfile)["profile"];
    EXPECT_EQ(profileTeacherTexts(profile).size(), c.detailed) << c.teachingProfile << " " << c.discipline;
    EXPECT_EQ(profileTeacherTexts(profile, "summary").size(), c.summary) << c.teachingProfile;
  }
  // The subject teacher's own texts come first, the discipline's after them.
  const Strings maths = profileTeacherTexts(teacherOf("Matematică")["profile"], "summary");
  EXPECT_EQ(maths.front(), findRole("teacher")->variants.front().summary.front());
}

TEST(Experience, APrimaryTeacherPostUsesTheProfileHeadings) {
  Json state = teacherOf("", "primary");
  const std::string job = addJob(state);
  tick(state, job, "teacher:teacher");
  tick(state, job, "discipline_exam:yes");
  const auto acts = activitiesOf(state, job);
  // 8 texts of the primary profile and 3 for the exams, so position 8 is the first exam activity.
  ASSERT_EQ(acts.size(), 8u + 3u);
  EXPECT_EQ((*acts[0])["title"], "Profesor pentru învățământ primar / învățător");
  EXPECT_EQ((*acts[0])["groupTitle"], "Activitate didactică – învățământul primar");
  EXPECT_EQ((*acts[8])["groupTitle"], "Evaluare și examene – Învățământ primar");
  // No discipline is set, so the profile's own name stands in for it: capitalised in the group
  // title, in lower case inside the sentence.
  EXPECT_EQ((*acts[8])["text"], "Elaborarea și aplicarea instrumentelor de evaluare specifice disciplinei învățământ primar.");
}

TEST(Experience, UnknownKeysAreSkippedAndRemovedWithTheirRole) {
  Json state = emptyState();
  const std::string job = addJob(state);
  // Set directly, because these entries could not come from ordinary ticking: a known role with an
  // unknown variant, an unknown role, and a known one switched off. None of them may produce a
  // text.
  state["jobs"][0]["roles"] = Json{{"exam:observer", true}, {"ghost:member", true}, {"homeroom:homeroom", false}};
  regenJob(state, job);
  EXPECT_TRUE(activitiesOf(state, job).empty());
  tick(state, job, "exam:assistant");
  // Ticking "exam:assistant" clears the other keys of the exam role, so the unknown variant
  // "exam:observer" goes too. Keys of other roles stay, even the unknown "ghost:member".
  EXPECT_EQ(roleKeys(state["jobs"][0]), (Strings{"ghost:member", "homeroom:homeroom", "exam:assistant"}));
  EXPECT_EQ(activitiesOf(state, job).size(), 4u);
  EXPECT_FALSE(toggleJobRole(state, "gone", "exam", "member", true));
  regenJob(state, "gone");  // nothing to do, nothing thrown
}

TEST(Experience, EditingMovingAndTheCurrentFlag) {
  Json state = emptyState();
  const std::string a = addJob(state), b = addJob(state), c = addJob(state);
  const auto order = [&] { Strings ids; for (const Json& j : state["jobs"]) ids.push_back(j["id"]); return ids; };
  // A move past either end is refused and changes nothing, so the order is still a, b, c when the
  // first real move is made.
  EXPECT_FALSE(moveJob(state, a, -1));
  EXPECT_FALSE(moveJob(state, c, +1));
  EXPECT_TRUE(moveJob(state, c, -1));
  EXPECT_EQ(order(), (Strings{a, c, b}));
  EXPECT_TRUE(moveJob(state, a, +1));
  // This order matters below: b ends up at index 2, where its fields are read, and c at index 0.
  EXPECT_EQ(order(), (Strings{c, a, b}));

  EXPECT_TRUE(updateJob(state, b, "end", "2024-06"));
  EXPECT_TRUE(updateJob(state, b, "institution", "Școala Gimnazială nr. 1"));
  // Only certain fields can be edited this way. Replacing the roles object with a string, or
  // changing the id that activities refer to, would break the document.
  EXPECT_FALSE(updateJob(state, b, "roles", "x"));  // not a text field of a post
  EXPECT_FALSE(updateJob(state, b, "id", "x"));
  EXPECT_FALSE(updateJob(state, "gone", "role", "x"));
  // Marking a post as current clears its end date, here "2024-06". Switching the flag off again
  // does not bring the date back.
  EXPECT_TRUE(updateJobCurrent(state, b, true));
  EXPECT_EQ(state["jobs"][2]["end"], "");
  EXPECT_EQ(state["jobs"][2]["current"], true);
  EXPECT_TRUE(updateJobCurrent(state, b, false));
  EXPECT_EQ(state["jobs"][2]["end"], "");

  const std::vector<JobOption> options = jobOptions(state);
  // Three posts plus the leading option for no post, which puts b at index 3.
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0].value, "");
  EXPECT_EQ(options[0].text, "Fără asociere / alte activități");
  EXPECT_EQ(options[3].text, "Profesor – Școala Gimnazială nr. 1");
  updateJob(state, c, "role", "");
  // Passing false leaves out the option for no post, so index 0 is now c. Its role was just
  // emptied and its institution never set, so both placeholders appear.
  EXPECT_EQ(jobOptions(state, false)[0].text, "Funcție – instituție necompletată");
}

TEST(Experience, SharedActivityOperationsTouchOnlyEditableFields) {
  Json state = emptyState();
  const std::string job = addJob(state);
  const std::string id = addCustomActivity(state, job);
  EXPECT_TRUE(updateActivity(state, id, "period", "2021"));
  // The origin must not be editable: a handwritten activity passed off as "role" would lose the
  // protection that keeps it through regeneration.
  EXPECT_FALSE(updateActivity(state, id, "origin", "role"));
  EXPECT_FALSE(updateActivity(state, id, "tags", "x"));
  EXPECT_FALSE(updateActivity(state, "gone", "text", "x"));
  EXPECT_EQ(state["activities"][0]["origin"], "custom");
  // An unknown id deletes nothing, so the activity is still there for the successful deletion that
  // follows.
  EXPECT_FALSE(deleteActivity(state, "gone"));
  EXPECT_TRUE(deleteActivity(state, id));
  EXPECT_TRUE(state["activities"].empty());
}

}  // namespace
}  // namespace cv
