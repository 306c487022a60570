#include "content/program_texts.h"

#include <tuple>

#include "base/text_rules.h"
#include "content/auto_text.h"
#include "content/profile_catalog.h"

namespace cv {

namespace {

constexpr const char* kTitleFlag = "titleByProgram";
constexpr const char* kSummaryFlag = "summaryByProgram";

const Json* storedFlag(const Json& profile, const char* key) {
  const auto it = profile.find(key);
  return it != profile.end() && it->is_boolean() ? &*it : nullptr;
}

}  // namespace

std::string programTitle(const Json& state) {
  const Json& profile = map(state, "profile");
  if (text(profile, "teachingProfile") == kSubjectTeacher && trim(text(profile, "discipline")).empty())
    return {};
  return autoTitleText(state);
}

bool titleIsProgramWritten(const Json& state, const Json& before) {
  const Json& profile = map(state, "profile");
  if (const Json* flag = storedFlag(profile, kTitleFlag)) return flag->get<bool>();
  const std::string title = text(profile, "professionalTitle");
  return disciplineEditRefillsTitle(title, map(before, "profile")) || trim(title) == trim(autoTitleText(state));
}

bool summaryIsProgramWritten(const Json& state, const Json& before) {
  const Json& profile = map(state, "profile");
  if (const Json* flag = storedFlag(profile, kSummaryFlag)) return flag->get<bool>();
  const std::string summary = trim(text(profile, "summary"));
  return summary.empty() || summary == trim(autoSummaryText(before)) || summary == trim(autoSummaryText(state));
}

ProgramTextsWritten followProgramTexts(Json& state, const Json& before, bool titleTyped, bool summaryTyped) {
  ProgramTextsWritten written;
  Json& profile = mapRef(state, "profile");
  // A text the teacher typed is hers; emptied, it is nobody's again (as in a new document).
  for (const auto& [typed, field, flag] : {std::tuple{titleTyped, "professionalTitle", kTitleFlag},
                                           std::tuple{summaryTyped, "summary", kSummaryFlag}}) {
    if (!typed) continue;
    if (trim(text(profile, field)).empty()) {
      profile.erase(flag);
    } else {
      profile[flag] = false;
    }
  }
  // Only a change that alters what the program would write rewrites its text: typing a name
  // changes nothing, and a text of an earlier wording stays until something changes it. An empty
  // summary nobody wrote waits for a request (its button, the complete CV, another profile).
  if (!titleTyped && titleIsProgramWritten(state, before)) {
    std::string title = programTitle(state);
    if (title != programTitle(before) && title != text(profile, "professionalTitle")) {
      profile["professionalTitle"] = std::move(title);
      profile[kTitleFlag] = written.title = true;
    }
  }
  const bool summaryNobodys = !storedFlag(profile, kSummaryFlag) && trim(text(profile, "summary")).empty();
  if (!summaryTyped && !summaryNobodys && summaryIsProgramWritten(state, before)) {
    std::string summary = autoSummaryText(state);
    if (summary != autoSummaryText(before) && summary != text(profile, "summary")) {
      profile["summary"] = std::move(summary);
      profile[kSummaryFlag] = written.summary = true;
    }
  }
  return written;
}

void markTitleProgramWritten(Json& state) { mapRef(state, "profile")[kTitleFlag] = true; }
void markSummaryProgramWritten(Json& state) { mapRef(state, "profile")[kSummaryFlag] = true; }

}  // namespace cv
