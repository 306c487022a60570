// Automatic title and summary: the degree in text, the title, the summary's sentences, the
// destination sentence and when an edit of the discipline refills the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/auto_text.h"
#include "state/cv_state.h"

namespace cv {
namespace {

using Strings = std::vector<std::string>;

// Expected in the summary of a subject teacher, whether or not a discipline is set. The primary
// profile has an orientation sentence of its own, spelled out where it is tested.
const std::string kSubjectOrientation =
    "Activitatea este centrată pe formarea competențelor specifice disciplinei, progresul "
    "elevilor și adaptarea demersului didactic la nevoile reale de învățare.";
// Closes the summary when the state keeps the destination from emptyState(), and also for an
// unknown destination.
const std::string kGeneralSentence =
    "Activitatea profesională este susținută prin colaborare instituțională și dezvoltare "
    "profesională continuă.";

// Overrides four profile fields of an empty state and leaves the rest at their defaults, the
// destination among them. An empty degree or seniority must leave its part out of the texts.
Json stateWith(const std::string& teachingProfile, const std::string& discipline,
               const std::string& degree = "", const std::string& seniority = "") {
  Json state = emptyState();
  state["profile"]["teachingProfile"] = teachingProfile;
  state["profile"]["discipline"] = discipline;
  state["profile"]["teachingDegree"] = degree;
  state["profile"]["seniority"] = seniority;
  return state;
}

// Activities are appended, so the order of calls is the document order that the role sentence
// follows. The summary tests vary the origin, the group title and the post; the text is filler.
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
  Strings letters;
  for (unsigned char c : s) {
    // Bytes of the form 10xxxxxx continue a letter, and any other byte opens a new one. "ă" is C4
    // 83: C4 starts a string and 83 joins it. The text must begin with a lead byte, since back()
    // on an empty list is undefined.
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
  // Without a discipline a subject teacher gets "de specialitate". The primary and counselor
  // titles are fixed: "Istorie" does not appear in the counselor's. A degree follows after a
  // comma, in the form checked by DegreeInText.
  const std::vector<Case> cases = {
      {"subject_teacher", "Matematică", "", "Profesor de matematică"},
      {"subject_teacher", "Matematică", "Grad didactic I",
       "Profesor de matematică, grad didactic I"},
      {"subject_teacher", "", "", "Profesor de specialitate"},
      {"primary", "", "Definitivat", "Profesor pentru învățământ primar, definitivat"},
      {"counselor", "Istorie", "Grad didactic II", "Profesor consilier școlar, grad didactic II"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(autoTitleText(stateWith(c.teachingProfile, c.discipline, c.degree)), c.title)
        << c.teachingProfile << " / " << c.discipline << " / " << c.degree;
}

TEST(AutoText, SummaryOfTheCompleteCvExample) {
  // Thirteen activities yield four names. The library, criteria and custom ones do not count, the
  // role with an empty group title is skipped, and the repeats of "Profesor diriginte" are named
  // once, at their first place. Lower-casing reaches the discipline inside the group title as
  // well.
  Json state = stateWith("subject_teacher", "Matematică");
  addActivity(state, "library", "Specific disciplinei");
  addActivity(state, "criteria", "Rezultate deosebite");
  for (int round = 0; round < 3; ++round) {
    addActivity(state, "role", "Activitate didactică – Matematică");
    addActivity(state, "role", "Profesor diriginte");
  }
  addActivity(state, "role", "");
  addActivity(state, "custom", "Alte activități");
  addActivity(state, "role", "Membru – catedra/comisia metodică de Matematică");
  addActivity(state, "role", "Profesor diriginte");
  addActivity(state, "role", "Membru – Consiliul profesoral");
  EXPECT_EQ(autoSummaryText(state),
            "Cadru didactic specializat în matematică. Parcursul profesional include "
            "responsabilități de activitate didactică – matematică, profesor diriginte, membru – "
            "catedra/comisia metodică de matematică, membru – consiliul profesoral. " +
                kSubjectOrientation + " " + kGeneralSentence);
}

TEST(AutoText, SummaryWithDegreeAndSeniority) {
  // Seniority extends the first sentence, while the degree adds a sentence of its own. With no
  // activities the role sentence is absent and the orientation follows directly.
  const Json state = stateWith("subject_teacher", "Matematică", "Grad didactic I", "18 ani");
  EXPECT_EQ(autoSummaryText(state),
            "Cadru didactic specializat în matematică, cu 18 ani de experiență în învățământ. "
            "Deține grad didactic I și experiență în proiectarea, desfășurarea și evaluarea "
            "activităților educaționale. " +
                kSubjectOrientation + " " + kGeneralSentence);
  // A degree without seniority: the first sentence ends after the profile name, and the degree
  // sentence still appears.
  EXPECT_EQ(autoSummaryText(stateWith("primary", "", "Definitivat")),
            "Profesor pentru învățământ primar. Deține definitivat și experiență în proiectarea, "
            "desfășurarea și evaluarea activităților educaționale. Activitatea este orientată "
            "spre formarea achizițiilor fundamentale, dezvoltarea armonioasă a elevilor, "
            "învățarea integrată și colaborarea constantă cu familia. " +
                kGeneralSentence);
}

TEST(AutoText, SummaryHasNoRoleSentenceWithoutRoleActivities) {
  Json state = stateWith("subject_teacher", "");
  addActivity(state, "library", "Specific disciplinei");
  // The origin has to equal "role" exactly; "custom-role" must not be taken for one by a partial
  // match.
  addActivity(state, "custom-role", "Responsabil cu orarul");
  EXPECT_EQ(autoSummaryText(state), "Cadru didactic specializat în disciplina predată. " +
                                        kSubjectOrientation + " " + kGeneralSentence);
}

TEST(AutoText, SummaryNamesTheFirstFourRoleGroupsInDocumentOrder) {
  struct Case {
    std::string name;
    Strings groups;  // group titles of the role activities, in document order
    std::string named;
  };
  // Repeats are removed on the titles as written, and only then are they lower-cased, so two
  // spellings of one group both stay and read the same. In the first case the second "Membru –
  // CEAC" takes no place, which makes "Coordonator de proiecte" the fifth distinct group and
  // leaves it out.
  const std::vector<Case> cases = {
      {"five groups, only four named",
       {"Membru – CEAC", "Profesor diriginte", "Membru – CEAC", "Responsabil – Comisia SSM",
        "Membru – Consiliul profesoral", "Coordonator de proiecte"},
       "membru – ceac, profesor diriginte, responsabil – comisia ssm, membru – consiliul "
       "profesoral"},
      {"distinct before lower-casing",
       {"Profesor diriginte", "PROFESOR DIRIGINTE"},
       "profesor diriginte, profesor diriginte"},
      {"one group", {"Activitate didactică – disciplina predată"},
       "activitate didactică – disciplina predată"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json state = stateWith("subject_teacher", "");
    // The first activity has an empty post id and must still be named, so the sentence does not
    // depend on the post existing.
    for (size_t i = 0; i < c.groups.size(); ++i)
      addActivity(state, "role", c.groups[i], i == 0 ? "" : "job1");  // the first lost its post
    EXPECT_EQ(autoSummaryText(state),
              "Cadru didactic specializat în disciplina predată. Parcursul profesional include "
              "responsabilități de " +
                  c.named + ". " + kSubjectOrientation + " " + kGeneralSentence);
  }
}

TEST(AutoText, SummaryClosesWithTheDestinationSentence) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"general", kGeneralSentence},
      {"merit",
       "Rezultatele, proiectele, contribuțiile metodice și instituționale sunt selectate în "
       "raport cu dovezile profesionale disponibile."},
      {"mobility",
       "Profilul profesional evidențiază continuitatea, formarea, rezultatele și "
       "responsabilitățile relevante pentru postul solicitat."},
      {"director",
       "Experiența include coordonare, planificare, asigurarea calității, managementul echipelor "
       "și aplicarea cadrului normativ."},
      {"inspector",
       "Experiența include activități metodice, îndrumare, evaluare, analiză și raportare "
       "educațională."},
      {"teaching_job",
       "Competențele și experiența sunt prezentate în raport cu specificul postului didactic "
       "vizat."},
      {"unknown", kGeneralSentence},
  };
  // Each destination is checked twice: the sentence alone, then as the end of a whole summary, so
  // that a wrong sentence can be told from one that is not appended.
  for (const auto& [target, sentence] : cases) {
    SCOPED_TRACE(target);
    EXPECT_EQ(destinationSentence(target), sentence);
    Json state = stateWith("counselor", "");
    state["profile"]["targetCv"] = target;
    const std::string summary = autoSummaryText(state);
    // The sizes are unsigned, so with a shorter summary the subtraction below would wrap and
    // substr would throw. The assertion ends the test before that.
    ASSERT_GE(summary.size(), sentence.size() + 1);
    // The leading space is part of the comparison, which proves that the sentence is joined to the
    // text before it by a space.
    EXPECT_EQ(summary.substr(summary.size() - sentence.size() - 1), " " + sentence);
  }
}

TEST(AutoText, RefillRuleOfTheDisciplineEdit) {
  struct Case {
    std::string title, disciplineBefore, degreeBefore;
    bool refills;
  };
  // A title may be replaced when it is blank, when it is the "de specialitate" placeholder in any
  // case and with a degree after it, or when it matches the automatic title of the profile before
  // the edit. With "M" before, "Profesor de m" matches and refills; with "Ma" the automatic title
  // is "Profesor de ma", so it stays. The degree counts too: the same title without the stored
  // degree is treated as written by hand.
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
    // Copies the profile out of the temporary state, so it remains valid after this statement.
    const Json before = stateWith("subject_teacher", c.disciplineBefore, c.degreeBefore)["profile"];
    EXPECT_EQ(disciplineEditRefillsTitle(c.title, before), c.refills)
        << "'" << c.title << "' after '" << c.disciplineBefore << "'";
  }
  // The primary title ignores the discipline, so it still counts as automatic although
  // "Matematică" is set.
  const Json primary = stateWith("primary", "Matematică")["profile"];
  EXPECT_TRUE(disciplineEditRefillsTitle("Profesor pentru învățământ primar", primary));
}

// Types a discipline letter by letter, applying the refill rule at every keystroke as the
// discipline field does, and returns the title left at the end.
std::string titleAfterTyping(Json state, const std::string& discipline,
                             const std::vector<std::pair<size_t, std::string>>& userTitles = {}) {
  std::string typed;
  size_t keystroke = 0;
  // Going letter by letter, not byte by byte, keeps the discipline valid UTF-8 after every step,
  // even in the middle of "română".
  for (const std::string& letter : lettersOf(discipline)) {
    // The key is the zero-based keystroke before which the user's title is put in place. It goes
    // in ahead of the snapshot, so the rule below judges that title.
    for (const auto& [when, title] : userTitles)
      if (when == keystroke) state["profile"]["professionalTitle"] = title;
    // The snapshot must come before the discipline changes. At the second letter of "Matematică"
    // it holds "M" and "Profesor de m", which match, so the title becomes "Profesor de ma". Taken
    // later it would hold "Ma", the old title would look handwritten, and refilling would stop
    // there.
    const Json before = state["profile"];
    typed += letter;
    state["profile"]["discipline"] = typed;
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
  // An empty title and the placeholder are replaced at the first letter, and the title then
  // follows to the last one. The degree is in every snapshot, so the title with its degree goes on
  // matching. A handwritten title survives even though it contains the discipline.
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
  // Keystroke 4 comes after "Mate". The title set there differs from the automatic "Profesor de
  // mate", so the remaining six letters leave it alone.
  EXPECT_EQ(titleAfterTyping(state, "Matematică", {{4, "Profesor titular"}}), "Profesor titular");
}

}  // namespace
}  // namespace cv
