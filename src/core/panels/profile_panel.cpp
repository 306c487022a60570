/*
 * Handles the edits of the CV's profile fields: the teaching profile, the discipline, the target
 * of the CV, and the professional title and summary the program can write itself. An operation
 * works on the document in c.state, puts what the page must show into c.patch, redraws the views
 * that depend on the edit and reports it with c.changed(). The document and the patch are
 * separate, so a text written into one has to be written into the other too, or the field on the
 * page and the CV drift apart.
 */
#include "panels/profile_panel.h"

#include <algorithm>

#include "content/auto_text.h"
#include "content/complete_cv.h"
#include "content/profile_lookup.h"
#include "content/program_texts.h"
#include "panels/criteria_panel.h"
#include "panels/history_panel.h"
#include "panels/library_panel.h"
#include "panels/preview_panel.h"
#include "panels/static_fields.h"
#include "runtime/app_core.h"

namespace cv {

namespace {

// The first entry doubles as the fallback of updateTargetHint, so the general CV has to stay at
// the top.
constexpr Destination kDestinations[] = {
    {"general", "CV didactic general", "CV general",
     "Includeți activitățile relevante pentru parcursul profesional, fără a transforma CV-ul într-un raport exhaustiv."},
    {"merit", "Dosar pentru gradație de merit", "Gradație",
     "Accentul se pune pe rezultate, progres, performanță, inovare, incluziune, proiecte, formare și contribuții instituționale."},
    {"mobility", "Transfer / pretransfer / mobilitate", "Mobilitate",
     "Accentul se pune pe calificare, grade didactice, vechime, formare, rezultate, continuitate și responsabilități profesionale."},
    {"director", "Concurs director / director adjunct", "Conducere",
     "Accentul se pune pe condițiile de eligibilitate, management, legislație, calitate, coordonare, proiecte și rezultate instituționale."},
    {"inspector", "Concurs inspector școlar", "Inspector",
     "Accentul se pune pe experiență didactică și metodică, îndrumare, evaluare, analiză, monitorizare, legislație și integritate."},
    {"teaching_job", "Concurs / selecție pentru post didactic", "Post didactic",
     "Accentul se pune pe specializare, proiectare didactică, evaluare, rezultate, competențe digitale și colaborare educațională."},
};

// Replaces whatever title is there and marks it as the program's own. It does not call
// c.changed(); the caller does.
void writeTitle(OpContext& c, bool notify) {
  const std::string title = autoTitleText(c.state);
  c.state["profile"]["professionalTitle"] = title;
  markTitleProgramWritten(c.state);
  c.patch.value("professionalTitle", title);
  if (notify) c.patch.toast("Titlul profesional a fost adaptat profilului didactic.");
}

void writeSummary(OpContext& c, bool notify) {
  const std::string summary = autoSummaryText(c.state);
  c.state["profile"]["summary"] = summary;
  markSummaryProgramWritten(c.state);
  c.patch.value("summary", summary);
  if (notify) c.patch.toast("Profilul profesional a fost generat și adaptat specializării.");
}

}  // namespace

std::span<const Destination> destinations() { return kDestinations; }

// A value outside the table comes back as it is: "merit" gives "Gradație", while "abc" stays
// "abc".
std::string labelTarget(const std::string& value) {
  for (const Destination& d : kDestinations) {
    if (value == d.value) return d.shortLabel;
  }
  return value;
}

// An empty or unknown target keeps the hint of the first destination.
void updateTargetHint(const Json& state, Patch& patch) {
  const std::string target = text(map(state, "profile"), "targetCv");
  const char* hint = kDestinations[0].hint;
  for (const Destination& d : kDestinations) {
    if (target == d.value) hint = d.hint;
  }
  patch.text("targetHint", hint);
}

// The defaults are applied to the profile in place before the adaptation hint is built, so the
// hint describes the adapted profile. The discipline field is rewritten only when its value
// changed, but its placeholder is sent every time.
void applyProfileDefaults(Json& state, bool force, Patch& patch) {
  Json& profile = mapRef(state, "profile");
  const DisciplineDefaults d = applyTeachingProfileDefaults(profile, text(profile, "discipline"), force);
  if (d.changed) patch.value("discipline", d.discipline);
  patch.attr("discipline", "placeholder", d.placeholder);
  patch.html("profileAdaptationHint", profileAdaptationHintHtml(profile));
}

// The read-back carries the typed text into the document.
void opProfileFieldInput(OpContext&) {}

void opDisciplineInput(OpContext& c) {
  c.patch.html("profileAdaptationHint", profileAdaptationHintHtml(map(c.state, "profile")));
  drawView(c, "library");
  c.changed();
}

// The version is kept first, while the automatic texts are still the old ones; the library is
// drawn last, from the adapted profile.
void opTeachingProfileChanged(OpContext& c) {
  keepVersionBefore(c, "înainte de schimbarea profilului didactic");
  // Another profile asks for the profile's summary when the teacher wrote none.
  if (summaryIsProgramWritten(c.state, c.core.history().before())) markSummaryProgramWritten(c.state);
  applyProfileDefaults(c.state, true, c.patch);
  drawView(c, "library");
  c.changed();
  c.patch.toast("Profilul didactic a fost schimbat; formulările automate au fost adaptate.");
}

// Compares the document with its state before the operation and tells followProgramTexts which of
// the two texts the user has just typed. Only a rewritten text is sent to the page, and without
// one c.changed() is not called.
void followProgramTextsAfterChange(OpContext& c) {
  const auto typed = [&](std::string_view id) {
    return std::find(c.fieldsChanged.begin(), c.fieldsChanged.end(), id) != c.fieldsChanged.end();
  };
  const ProgramTextsWritten written =
      followProgramTexts(c.state, c.core.history().before(), typed("professionalTitle"), typed("summary"));
  const Json& profile = map(c.state, "profile");
  if (written.title) c.patch.value("professionalTitle", text(profile, "professionalTitle"));
  if (written.summary) c.patch.value("summary", text(profile, "summary"));
  if (written.title || written.summary) c.changed();
}

void opTargetChanged(OpContext& c) {
  updateTargetHint(c.state, c.patch);
  drawView(c, "criteria");
  drawView(c, "library");
  c.changed();
}

void opAutoTitle(OpContext& c) {
  writeTitle(c, true);
  c.changed();
}

void opAutoSummary(OpContext& c) {
  writeSummary(c, true);
  c.changed();
}

}  // namespace cv
