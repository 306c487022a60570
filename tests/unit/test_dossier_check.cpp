// What the dossier's check notices, and its place before the first export of a run.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "content/criteria.h"
#include "panels/dossier_check.h"
#include "state/cv_state.h"

namespace {

// A post holding the seven keys given here. The norm defaults to the base one, so two posts whose
// periods meet clash unless a caller passes another.
Json post(const char* id, const char* institution, const char* start, const char* end, bool current,
          const char* norm = "Normă de bază") {
  return Json{{"id", id}, {"role", "Profesor"}, {"institution", institution}, {"start", start}, {"end", end},
              {"current", current}, {"employmentType", norm}};
}

}  // namespace

TEST(DossierCheck, WhatACommissionWouldNotice) {
  Json state = cv::emptyState();
  // An empty document gives one finding for the whole, not one for each missing field.
  EXPECT_EQ(cv::dossierFindings(state).size(), 1u);
  EXPECT_EQ(cv::dossierFindings(state)[0].text, "CV-ul este gol: completați datele personale, experiența și studiile.");

  state["profile"]["fullName"] = "Ionescu Maria";
  state["profile"]["summary"] = "Cadru didactic cu experiență.";
  // Post a starts in 2010-09, inside d's 2008-09 to 2011-06, so the two overlap although a has no
  // end. Post b has an end and is also marked current, and c ends in 2014-06, before its start in
  // 2015-09.
  state["jobs"] = Json::array({post("a", "Școala A", "2010-09", "", false), post("b", "", "", "2012-06", true),
                               post("c", "Liceul C", "2015-09", "2014-06", false),
                               post("d", "Școala D", "2008-09", "2011-06", false)});
  // Activity x keeps an alternative written with a slash. The slashes of y stand inside a web
  // address, and the expected list has no line for it.
  state["activities"] = Json::array(
      {Json{{"id", "x"}, {"jobId", "a"}, {"groupTitle", "Comisia metodică"}, {"text", "Participarea la ședințele catedrei/comisiei."}},
       Json{{"id", "y"}, {"jobId", ""}, {"text", "Resurse la https://exemplu.ro/lectii/clasa a V-a."}}});
  state["education"] = Json::array({Json{{"id", "e"}, {"type", "Studii universitare"}, {"title", "Licență"}}});
  // One ticked criterion with no attachment or evidence note beside it gives the last expected
  // line.
  state["criteria"] = Json{{cv::criteriaKey(cv::criteriaGroups()[0], cv::criteriaGroups()[0].items[0]), true}};

  std::vector<std::string> lines;
  for (const cv::DossierFinding& f : cv::dossierFindings(state)) lines.push_back(f.panel + " " + f.target + " " + f.text);
  // The vectors are compared whole, so the order of the findings counts too. The target is the id
  // of an element, such as job-a-end for the field end of post a. The overlap is told once, at d,
  // and not again at a.
  const std::vector<std::string> expected = {
      "profile email Lipsește adresa de e-mail.",
      "experience job-a-end Experiența „Profesor – Școala A” nu are data încheierii și nu este marcată „În prezent”.",
      "experience job-b-institution Experiența „Profesor – instituție necompletată” nu are unitatea / angajatorul.",
      "experience job-b-start Experiența „Profesor – instituție necompletată” nu are data începerii.",
      "experience job-b-current Experiența „Profesor – instituție necompletată” este marcată „În prezent”, dar are și data încheierii.",
      "experience job-c-end Experiența „Profesor – Liceul C” se încheie înainte de a începe.",
      "experience job-d-employmentType Experiența „Profesor – Școala D” și „Profesor – Școala A” sunt amândouă "
      "normă de bază în aceeași perioadă: precizați tipul normei.",
      "experience jobact-x Activitatea „Comisia metodică” a experienței „Profesor – Școala A” păstrează alternativa "
      "„catedrei/comisiei”: păstrați doar varianta adevărată.",
      "education edu-e-institution Studiile „Licență” nu au instituția.",
      "education edu-e-end Studiile „Licență” nu au perioada.",
      "criteria evidenceNotes Ați bifat 1 criteriu, dar dosarul nu are nicio anexă și nicio dovadă notată.",
  };
  EXPECT_EQ(lines, expected);
}

TEST(DossierCheck, ShownBeforeTheFirstExportOfARunOnly) {
  Core c;
  c.run("startup");
  // The first export is answered with the check. The button keeps the operation's name in
  // data-export, the same name exportAnyway is given below as its export argument.
  const cv::Patch first = c.run("exportWord");
  EXPECT_NE(first.dump().find(R"(["attr","checkExportBtn","data-export","exportWord"])"), std::string::npos);
  EXPECT_TRUE(first.find("html", "checkList").find("CV-ul este gol") != std::string::npos);
  EXPECT_TRUE(first.find("text", "checkPdf").starts_with("Exportul PDF ar avea paginile CV-ului"));
  EXPECT_EQ(first.find("text", "wordBtn"), "");  // the export waits

  const cv::Patch anyway = c.run("exportAnyway", {}, {{"export", "exportWord"}});
  EXPECT_EQ(anyway.find("text", "wordBtn"), "Se generează...");
  // The check shown for Word also counts for PDF: no new list is sent.
  EXPECT_EQ(c.run("exportPdf").find("html", "checkList"), "");  // asked once a run

  // A check asked for counts as the one before the export.
  c.restart();
  // Without the restart above, the export below would pass because of the check already shown, and
  // prove nothing about this one.
  c.run("checkDossier");
  EXPECT_EQ(c.run("exportPdf").find("html", "checkList"), "");
}
