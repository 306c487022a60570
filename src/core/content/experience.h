#pragma once
// Employers and posts, the roles ticked on each post and the activities generated from them.
// Pure functions of the document: each changes `state` in place and says whether it did.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/json.h"

namespace cv {

// The post with that id, or null.
Json* findJob(Json& state, std::string_view id);
const Json* findJob(const Json& state, std::string_view id);

// The default post (`roleBuilder.jobId`) when it names an existing post, otherwise empty.
std::string defaultJobId(const Json& state);

// Appends a post with the values of a new post; an empty default post becomes the first post.
// Returns the new post's id.
std::string addJob(Json& state);
// Sets one text field of a post (role, institution, location, start, end, employmentType,
// overview); any other field, or an unknown post, changes nothing.
bool updateJob(Json& state, std::string_view id, std::string_view field, const std::string& value);
// Sets `current`; setting it empties `end`.
bool updateJobCurrent(Json& state, std::string_view id, bool current);
// Removes the post; its activities stay with an empty jobId; the default post moves to the first
// remaining post (or empty) when it was this one.
bool deleteJob(Json& state, std::string_view id);
// Swaps the post with its neighbour above (-1) or below (+1); nothing at either end.
bool moveJob(Json& state, std::string_view id, int direction);
// Removes every ticked variant of the role and, when `ticked`, adds role:variant last; then
// regenerates the post.
bool toggleJobRole(Json& state, std::string_view jobId, std::string_view roleId,
                   std::string_view variantKey, bool ticked);
// Sets the level ("detailed" or "summary") and regenerates the post.
bool setJobDetail(Json& state, std::string_view id, const std::string& level);
// Appends an empty hand-written activity to the post; returns its id (empty for no post).
std::string addCustomActivity(Json& state, std::string_view jobId);

// Replaces the post's role activities by the texts of its ticked capacities, in tick order.
void regenJob(Json& state, std::string_view jobId);

struct GeneratedActivity {
  std::string text;
  std::string title;
  std::string groupTitle;
  std::string jobId;
  std::string period;
  std::string source;
  std::string origin;
  std::string generatedKey;
};
// A generated activity the teacher changed by hand: kept as she wrote it when its source is
// generated again while still chosen (only unticking its source takes it away).
bool isEditedGenerated(const Json& activity);
// What a generated activity's key names whatever profile its text was written for: its source
// (the capacity and post, or the criterion) and its place among that source's texts.
std::string generatedSource(std::string_view generatedKey);

// Appends the activity (placeholders filled) unless the post already holds, for the same
// period, an activity whose text has the same comparison form. Returns whether it was added.
bool addGeneratedActivity(Json& state, const GeneratedActivity& activity);
// The texts a post holds, by period and comparison form: taken once for a run of additions to one
// post (a regeneration, the criteria's texts), which then checks each text without walking and
// comparing every activity again; the additions keep it up to date.
using HeldTexts = std::set<std::string>;
HeldTexts heldTexts(const Json& state, std::string_view jobId);
bool addGeneratedActivity(Json& state, const GeneratedActivity& activity, HeldTexts& held);

// The base teaching role's texts at a level, for the document's teaching and discipline profile.
std::vector<std::string> profileTeacherTexts(const Json& profile, std::string_view level = "detailed");

// The choices of a post selector: with `allowNone`, first the empty value "Fără asociere / alte
// activități", then one per post in list order ("Funcție – instituție").
struct JobOption {
  std::string value;
  std::string text;
};
std::vector<JobOption> jobOptions(const Json& state, bool allowNone = true);
// "Profesor – Școala X" as the post selectors and the activity editor name a post.
std::string jobOptionText(const Json& job);

// The shared activity operations: set one editable field of an activity (text, title,
// groupTitle, period, jobId, source), or remove it whatever its origin.
bool updateActivity(Json& state, std::string_view id, std::string_view field, const std::string& value);
bool deleteActivity(Json& state, std::string_view id);

}  // namespace cv
