// Automatic title and summary: the degree in text, the title, the summary's sentences, the
// destination sentence and when an edit of the discipline refills the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/auto_text.h"
#include "base/text_rules.h"
#include "content/profile_lookup.h"
#include "wording.h"
#include "state/cv_state.h"

namespace cv {
namespace {

using Strings = std::vector<std::string>;

// Written out as a literal, so the complete example below checks the actual wording; the table
// test further down takes its closing sentence from profileSummaryOrientation instead.
const std::string kSubjectOrientation =
    "Activitatea este centrată pe formarea competențelor specifice disciplinei, progresul "
    "elevilor și adaptarea demersului didactic la nevoile reale de învățare.";

// Starts from emptyState and overwrites just these four profile fields, so the destination stays
// at its default until a test sets targetCv itself. An empty degree or seniority means none is
// given.
Json stateWith(const std::string& teachingProfile, const std::string& discipline,
               const std::string& degree = "", const std::string& seniority = "") {
  Json state = emptyState();
  state["profile"]["teachingProfile"] = teachingProfile;
  state["profile"]["discipline"] = discipline;
  state["profile"]["teachingDegree"] = degree;
  state["profile"]["seniority"] = seniority;
  return state;
}

// The heading serves as both title and groupTitle, and each activity gets a fresh id. The default
// jobId need not match a post in the state, since tick gives its posts ids of their own.
void addActivity(Json& state, const std::string& origin, const std::string& groupTitle,
                 const std::string& jobId = "job1") {
  state["activities"].push_back(Json{{"id", uid()},
                                     {"title", groupTitle},
                                     {"groupTitle", groupTitle},
                                     {"text", "Text."},
                                     {"jobId", jobId},
                                     {"origin", origin}});
}

// The letters of a UTF-8 text, each as its own string.
Strings lettersOf(const std::string& s) {
  // The text must be empty or begin with a whole letter: a continuation byte at the very start
  // would reach back() on an empty vector.
  Strings letters;
  for (unsigned char c : s) {
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them and
    // something else for a byte that opens a letter. For "ă", bytes C4 83, C4 opens a new string
    // and 83 is appended to it.
    if ((c & 0xC0) != 0x80) letters.emplace_back();
    letters.back() += char(c);
  }
  return letters;
}

TEST(AutoText, DegreeInText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Debutant", "debutant"},
      {"Definitivat", "definitivat"},
      {"Grad didactic II", "grad didactic II"},
      {"Grad didactic I", "grad didactic I"},
      {"Doctorat echivalat cu gradul I", "doctorat echivalat cu gradul I"},
      {"GRAD DIDACTIC III", "grad didactic III"},
      {"Gradul I/II.", "gradul I/II."},
      {"Gradul IIII", "gradul iiii"},
      {"Grad_I", "grad_i"},
      {"Grad I–II", "grad I–II"},  // the en dash bounds both numerals
      {"Ii", "II"},
      {"", ""},
  };
  for (const auto& [degree, expected] : cases) EXPECT_EQ(degreeLc(degree), expected) << degree;
}

TEST(AutoText, TitleAddsTheDegree) {
  struct Case {
    std::string teachingProfile, discipline, degree, title;
  };
  // The degree follows the title after a comma. Without a discipline the subject teacher's title
  // falls back to "de specialitate", while the titles for primary and counselor leave the
  // discipline out: the last row passes "Istorie" and it does not appear.
  const std::vector<Case> cases = {
      {"subject_teacher", "Matematică", "", "Profesor de matematică"},
      {"subject_teacher", "Matematică", "Grad didactic I",
       "Profesor de matematică, grad didactic I"},
      {"subject_teacher", "", "", "Profesor de specialitate"},
      {"primary", "", "Definitivat", "Profesor pentru învățământul primar, definitivat"},
      {"counselor", "Istorie", "Grad didactic II", "Profesor consilier școlar, grad didactic II"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(autoTitleText(stateWith(c.teachingProfile, c.discipline, c.degree)), c.title)
        << c.teachingProfile << " / " << c.discipline << " / " << c.degree;
}

// Ticks the capacities on a post of its own, in the order given.
void tick(Json& state, const Strings& keys) {
  // A key given twice stays one entry. Each call adds a separate post, so a capacity repeated
  // across posts needs two calls.
  Json roles = Json::object();
  for (const std::string& key : keys) roles[key] = true;
  state["jobs"].push_back(Json{{"id", uid()}, {"roles", roles}});
}

// The sentences of a summary: each ends at a full stop followed by a space and a capital.
Strings sentencesOf(const std::string& summary) {
  // Starting with one empty string keeps back() valid from the first character; an empty summary
  // therefore gives one empty sentence, not an empty list.
  Strings out{""};
  for (size_t i = 0; i < summary.size(); ++i) {
    out.back() += summary[i];
    // The bound i + 2 keeps the lookahead inside the text and also stops the final full stop from
    // opening an empty last sentence.
    if (summary[i] == '.' && i + 2 < summary.size() && summary[i + 1] == ' ' &&
        std::string_view(summary).substr(i + 2, 1) != " ") {
      // Two bytes are taken because a Romanian letter with a diacritic fills two bytes in UTF-8
      // and upper needs it whole. For "Pa" the first byte of the result is "P", equal to the text,
      // so a sentence starts; for "pa" it is "P" against "p", so the sentence runs on.
      const std::string next = upper(summary.substr(i + 2, 2)).substr(0, 1);
      if (next == summary.substr(i + 2, 1)) {
        out.emplace_back();
        // Skips the space, so the new sentence begins at its first letter and the full stop stays
        // with the one before.
        ++i;
      }
    }
  }
  return out;
}

TEST(AutoText, SummaryOfTheCompleteCvExample) {
  Json state = stateWith("subject_teacher", "Matematică");
  addActivity(state, "role", "Membru – CEAC");  // headings of activities are not what is ticked
  // CEAC is not among these ticks, so it must be missing from the summary although an activity is
  // headed with it. The two memberships share one "calitatea de membru", joined by "și al".
  tick(state, {"teacher:teacher", "homeroom:homeroom", "methodical:member", "teachers_council:member"});
  EXPECT_EQ(autoSummaryText(state),
            "Cadru didactic specializat în matematică. Parcursul profesional include activitatea "
            "didactică la matematică, funcția de profesor diriginte și calitatea de membru al "
            "catedrei/comisiei metodice de matematică și al Consiliului profesoral. " +
                kSubjectOrientation);
}

TEST(AutoText, SummaryNamesTheTickedCapacitiesAsASentence) {
  struct Case {
    std::string name, teachingProfile, discipline, target;
    std::vector<Strings> posts;  // ticks per post
    std::string roles;           // the sentence(s) after the opening, before the orientation
  };
  // In the row on the first four there are six ticks but five different capacities, because
  // ceac:member comes twice; projects:member is the fifth and is left out. The director and
  // inspector rows move leading or guiding capacities into a second sentence, which disappears
  // when none of them is ticked, as with a plain CEAC member.
  const std::vector<Case> cases = {
      {"nothing ticked", "subject_teacher", "", "general", {}, ""},
      {"acronyms keep their capitals", "subject_teacher", "Informatică și TIC", "general",
       {{"teacher:teacher", "ceac:member", "ssm:member"}},
       "Parcursul profesional include activitatea didactică la informatică și TIC și calitatea "
       "de membru al CEAC și al Comisiei SSM și pentru situații de urgență."},
      {"only the first four, across posts, each once", "subject_teacher", "", "merit",
       {{"teacher:teacher", "ceac:member"}, {"ceac:member", "curriculum:responsible",
                                            "scim:responsible", "projects:member"}},
       "Parcursul profesional include activitatea didactică la disciplina predată, calitatea de "
       "membru al CEAC și coordonarea Comisiei pentru curriculum și a Comisiei pentru controlul "
       "managerial intern."},
      {"primary's commission", "primary", "", "general", {{"teacher:teacher", "methodical:member"}},
       "Parcursul profesional include activitatea didactică în învățământul primar și calitatea "
       "de membru al comisiei metodice a profesorilor pentru învățământul primar."},
      {"a director's file names the leading capacities apart", "subject_teacher", "Istorie",
       "director", {{"teacher:teacher", "ceac:responsible", "teachers_council:member", "management:deputy"}},
       "Parcursul profesional include activitatea didactică la istorie și calitatea de membru al "
       "Consiliului profesoral. Experiența relevantă pentru funcția de conducere include "
       "coordonarea CEAC și funcția de director adjunct."},
      {"a director's file with no leading capacity claims none", "subject_teacher", "Istorie",
       "director", {{"teacher:teacher", "ceac:member"}},
       "Parcursul profesional include activitatea didactică la istorie și calitatea de membru al "
       "CEAC."},
      {"an inspector's file adds guidance", "preschool", "", "inspector",
       {{"teacher:teacher", "mentor:mentor", "exam:assistant"}},
       "Parcursul profesional include activitatea didactică în educația timpurie și calitatea de "
       "profesor asistent la examenele și evaluările naționale. Experiența relevantă pentru "
       "inspecția școlară include activitatea de mentorat și îndrumare profesională."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json state = stateWith(c.teachingProfile, c.discipline);
    // Must come before the summary is built, because the destination decides both the split of the
    // capacities and the closing sentence.
    state["profile"]["targetCv"] = c.target;
    for (const Strings& post : c.posts) tick(state, post);
    const Json& profile = state["profile"];
    const Strings sentences = sentencesOf(autoSummaryText(state));
    // An assertion that stops the test, since the code below relies on an opening and an
    // orientation being two different sentences.
    ASSERT_GE(sentences.size(), 2u);
    std::string middle;
    // Leaves out the first and last sentences and puts back the single space that sentencesOf
    // dropped. With nothing ticked there are two sentences, so the result is empty; a director's
    // file with leading capacities has four, and the middle two are joined.
    for (size_t i = 1; i + 1 < sentences.size(); ++i) middle += (middle.empty() ? "" : " ") + sentences[i];
    EXPECT_EQ(middle, c.roles);
    // Computed from the same profile, destination included, so the rows need not repeat the
    // closing text.
    EXPECT_EQ(sentences.back(), profileSummaryOrientation(profile));
  }
}

// Every teaching profile × degree × destination, with the usual capacities ticked: one sentence
// per degree, every sentence ends with a full stop, no two consecutive sentences open alike,
// nothing is said about the document itself and no leading capacity is claimed unticked.
TEST(AutoText, SummaryOfEveryProfileDegreeAndDestination) {
  // Pairs each degree with its complete sentence in the summary; the empty degree has none. The
  // wording is irregular, so it is listed here and not assembled from the degree's name.
  const std::vector<std::pair<std::string, std::string>> degrees = {
      {"", ""},
      {"Debutant", "Se află la debutul carierei didactice, cu atribuții de proiectare, desfășurare "
                   "și evaluare a activităților educaționale."},
      {"Definitivat", "Deține definitivarea în învățământ și experiență în proiectarea, "
                      "desfășurarea și evaluarea activităților educaționale."},
      {"Grad didactic II", "Deține gradul didactic II și experiență în proiectarea, desfășurarea "
                           "și evaluarea activităților educaționale."},
      {"Grad didactic I", "Deține gradul didactic I și experiență în proiectarea, desfășurarea și "
                          "evaluarea activităților educaționale."},
      {"Doctorat echivalat cu gradul I",
       "Deține titlul științific de doctor, echivalat cu gradul didactic I, și experiență în "
       "proiectarea, desfășurarea și evaluarea activităților educaționale."},
  };
  const Strings profiles = {"subject_teacher", "primary", "preschool", "special_education", "vocational",
                            "counselor"};
  // Six profiles, six degrees, six destinations and two seniorities make 432 summaries.
  const Strings targets = {"general", "merit", "mobility", "director", "inspector", "teaching_job"};
  for (const std::string& teachingProfile : profiles)
    for (const auto& [degree, degreeSentence] : degrees)
      for (const std::string& target : targets)
        for (const std::string& seniority : {"", "18 ani"}) {
          SCOPED_TRACE(teachingProfile + " / " + degree + " / " + target + " / " + seniority);
          // An acronym is used as the discipline so that wrongly lowered capitals show up in the
          // search for " tic" below.
          Json state = stateWith(teachingProfile, "TIC", degree, seniority);
          state["profile"]["targetCv"] = target;
          // Teaching and two memberships: none of them leads or guides, so the "Experiența
          // relevantă" sentence must be absent even for the director and inspector destinations.
          tick(state, {"teacher:teacher", "teachers_council:member", "ceac:member"});
          const std::string summary = autoSummaryText(state);
          const Strings sentences = sentencesOf(summary);
          // Three sentences are the opening, the capacities and the orientation; a degree adds a
          // fourth, placed directly after the opening.
          EXPECT_EQ(sentences.size(), degree.empty() ? 3u : 4u) << summary;
          if (!degree.empty()) EXPECT_EQ(sentences[1], degreeSentence);
          for (size_t i = 0; i < sentences.size(); ++i) {
            EXPECT_EQ(sentences[i].back(), '.') << sentences[i];
            // The first sentence has no predecessor, so the comparison of opening words starts
            // with the second. openingWord takes a QString, hence the conversion.
            if (i > 0)
              EXPECT_NE(openingWord(QString::fromStdString(trim(sentences[i]))),
                        openingWord(QString::fromStdString(trim(sentences[i - 1]))))
                  << summary;
          }
          // The leading space in " tic" and " ceac" ties the match to the start of a word; without
          // it "tic" would be found inside "didactică". The space after "Deține grad " likewise
          // lets the correct "Deține gradul" pass.
          for (const char* word : {"Experiența relevantă", "dovezile", "selectate", "prezentate",
                                   " ceac", " tic", "Deține debutant", "Deține definitivat", "Deține grad "})
            EXPECT_EQ(summary.find(word), std::string::npos) << word << " in: " << summary;
          EXPECT_NE(summary.find("CEAC"), std::string::npos);
          // The discipline is required just for the subject teacher, as other profiles may
          // describe their teaching without it, for example "în învățământul primar".
          if (teachingProfile == "subject_teacher") EXPECT_NE(summary.find("TIC"), std::string::npos);
        }
}

TEST(AutoText, RefillRuleOfTheDisciplineEdit) {
  struct Case {
    std::string title, disciplineBefore, degreeBefore;
    bool refills;
  };
  // A title is refilled when it is blank, when it is the general "de specialitate" form in any
  // case, or when it equals, apart from case and outer spaces, the automatic title for the profile
  // before the edit. With "Ma" before the edit that title is "Profesor de ma", so "Profesor de m"
  // is kept. The degree counts too: "Profesor de ma" does not match when the profile holds one.
  const std::vector<Case> cases = {
      {"", "Matematică", "", true},
      {"   ", "Matematică", "", true},
      {"profesor de SPECIALITATE, grad didactic I", "Matematică", "", true},
      {"Profesor de m", "M", "", true},
      {" Profesor de m ", "M", "", true},
      {"Profesor de m", "Ma", "", false},
      {"Profesor de ma, grad didactic I", "Ma", "Grad didactic I", true},
      {"Profesor de ma", "Ma", "Grad didactic I", false},
      {"Profesoară de matematică", "Matematică", "", false},
  };
  for (const Case& c : cases) {
    // A copy of the profile, needed because the state returned by stateWith ends with this
    // statement.
    const Json before = stateWith("subject_teacher", c.disciplineBefore, c.degreeBefore)["profile"];
    EXPECT_EQ(disciplineEditRefillsTitle(c.title, before), c.refills)
        << "'" << c.title << "' after '" << c.disciplineBefore << "'";
  }
  // The automatic title for primary does not contain the discipline, so it still matches while
  // "Matematică" is in the profile.
  const Json primary = stateWith("primary", "Matematică")["profile"];
  EXPECT_TRUE(disciplineEditRefillsTitle("Profesor pentru învățământul primar", primary));
}

// Types a discipline letter by letter, applying the refill rule at every keystroke as the
// discipline field does, and returns the title left at the end.
std::string titleAfterTyping(Json state, const std::string& discipline,
                             const std::vector<std::pair<size_t, std::string>>& userTitles = {}) {
  // The state came in by value, so the caller's own is untouched. Keystrokes are counted from 0,
  // and a user title whose number is not reached is not applied.
  std::string typed;
  size_t keystroke = 0;
  for (const std::string& letter : lettersOf(discipline)) {
    // The user's title goes in before the letter and before the profile is copied, so the rule
    // judges it against the discipline typed so far.
    for (const auto& [when, title] : userTitles)
      if (when == keystroke) state["profile"]["professionalTitle"] = title;
    // Has to be a copy: a reference would already show the new letter, and the title "Profesor de
    // m" would be compared with "Profesor de ma" and wrongly taken for the user's own.
    const Json before = state["profile"];
    typed += letter;
    state["profile"]["discipline"] = typed;
    // With "M" typed the title is "Profesor de m"; on "a" it still matches the old profile and
    // becomes "Profesor de ma". One missed match would freeze the title at that point.
    if (disciplineEditRefillsTitle(text(before, "professionalTitle"), before))
      state["profile"]["professionalTitle"] = autoTitleText(state);
    ++keystroke;
  }
  return text(state["profile"], "professionalTitle");
}

TEST(AutoText, TypingTheDisciplineKeepsTheAutomaticTitleCurrent) {
  struct Case {
    std::string discipline, degree, startTitle, title;
  };
  // The discipline with spaces passes through states such as "Limba ", ending in a space, where
  // the title and the rule must still agree. A general start title is replaced at the first
  // letter, while a feminine title written by the user survives all of them.
  const std::vector<Case> cases = {
      {"Matematică", "", "", "Profesor de matematică"},
      {"Limba și literatura română", "", "", "Profesor de limba și literatura română"},
      {"Matematică", "Grad didactic I", "", "Profesor de matematică, grad didactic I"},
      {"Fizică", "", "Profesor de specialitate", "Profesor de fizică"},
      {"Matematică", "", "Profesoară de matematică și informatică",
       "Profesoară de matematică și informatică"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discipline + " / '" + c.startTitle + "'");
    Json state = stateWith("subject_teacher", "", c.degree);
    state["profile"]["professionalTitle"] = c.startTitle;
    EXPECT_EQ(titleAfterTyping(state, c.discipline), c.title);
  }
}

TEST(AutoText, ATitleWrittenWhileTypingIsKept) {
  const Json state = stateWith("subject_teacher", "");
  // Keystroke 4 is the second "m", with "Mate" already typed; the title must then survive the six
  // letters from there to the end.
  EXPECT_EQ(titleAfterTyping(state, "Matematică", {{4, "Profesor titular"}}), "Profesor titular");
}

}  // namespace
}  // namespace cv
