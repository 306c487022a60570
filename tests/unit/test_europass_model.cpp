// The Europass CV model: rows of a new document, ordering of posts, studies and achievements,
// activity groups per post, language lines, supplementary information and the annexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/month_text.h"
#include "compose/europass_model.h"
#include "state/cv_state.h"

namespace cv {
namespace {

using Strings = std::vector<std::string>;

// Empty parts keep their separators, so an empty text in a list stays visible: "a" and "" joined
// by ";" give "a;".
std::string join(const Strings& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// One line per item, so a whole model compares as a list of strings.
std::string describe(const EuropassItem& item) {
  // The form is the kind, then its texts after bars. Flags are added only when set, so comparing
  // with an expected string also fails on a flag that should not be there.
  std::string d = item.kind;
  // Shows just whether there is a portrait; the header's title and compact flag are checked by a
  // test of their own.
  if (item.kind == "header") return item.photo.empty() ? d : d + "|photo";
  if (item.kind == "section") return d + "|" + item.title;
  if (item.kind == "field") {
    return d + "|" + item.label + "|" + item.value + (item.strong ? "|strong" : "") +
           (item.multiline ? "|multiline" : "");
  }
  if (item.kind == "activities") {
    d += "|" + item.label;
    // A group reads as name[text;text], in the order the model gives.
    for (const EuropassGroup& g : item.groups) d += "|" + g.name + "[" + join(g.items, ";") + "]";
    return d;
  }
  if (item.kind == "langgrid") {
    d += "|" + item.label;
    // One level when the five skills agree, else the five.
    for (const EuropassLang& l : item.langs) {
      // Compares the levels with the first one, so a language without levels has five equal empty
      // texts and ends in a bare colon.
      const bool same = std::all_of(l.levels.begin(), l.levels.end(), [&](const std::string& v) { return v == l.levels[0]; });
      d += "|" + l.name + ":" + (same ? l.levels[0] : join({l.levels.begin(), l.levels.end()}, "/"));
    }
    return d;
  }
  if (item.kind == "list") return d + "|" + item.label + "|" + join(item.items, ";");
  // The value is left out here; the test of the settings compares it directly.
  if (item.kind == "note") return d;
  if (item.kind == "annexpages") {
    for (const EuropassPage& p : item.pages) {
      // The version is part of the line, so a page tied to other stored bytes than expected is
      // noticed.
      d += "|" + std::to_string(p.no) + ":" + p.id + ":" + p.caption + ":" + p.version;
    }
  }
  // Kinds without content of their own, such as the separator, are described by the kind alone.
  return d;
}

Strings describeAll(const std::vector<EuropassItem>& items) {
  Strings out;
  for (const EuropassItem& item : items) out.push_back(describe(item));
  return out;
}

// The described items from the first one equal to `from` up to (not including) the next section.
Strings sectionOf(const Json& state, const std::string& title) {
  // Builds the model afresh on each call, so a test can change the state and ask again.
  const Strings all = describeAll(europassData(state));
  Strings out;
  bool inside = false;
  for (const std::string& d : all) {
    // A section line switches collecting on or off and is not returned itself. Items before the
    // first section are skipped, while a note or annex pages after the last section count as part
    // of it. A section that is absent gives an empty list.
    if (d.rfind("section|", 0) == 0) inside = d == "section|" + title;
    else if (inside) out.push_back(d);
  }
  return out;
}

Json job(const std::string& id, const std::string& start, const std::string& end,
         bool current = false) {
  // Starts from a new post, so the defaults stay in place: the role Profesor and the employment
  // type Normă de bază appear in the expected rows although no test sets them.
  Json j = newJob();
  j["id"] = id;
  j["start"] = start;
  j["end"] = end;
  j["current"] = current;
  return j;
}

Json activity(const std::string& text, const std::string& jobId, const std::string& group = "",
              const Strings& tags = {}) {
  // Text, post, group and tags are what the tests vary. The other members are fixed fillers, apart
  // from the id, which is new each time.
  return Json{{"id", uid()}, {"libraryId", ""}, {"title", "T"},      {"groupTitle", group},
              {"text", text}, {"jobId", jobId},   {"period", "2020"}, {"tags", tags},
              {"source", "S"}, {"origin", "custom"}};
}

// The sorted lists hold pointers to records inside the state, so the state must stay alive and
// unchanged while they are read.
Strings idsOf(const std::vector<const Json*>& records) {
  Strings ids;
  for (const Json* r : records) ids.push_back(text(*r, "id"));
  return ids;
}

// Compares the complete model, so it also fixes what a new document must not show: no
// supplementary information, no annexes and no legal note.
TEST(EuropassModel, NewDocumentRows) {
  Json state = emptyState();
  // One untouched post. Its period and employer rows appear though empty, and education shows an
  // empty period row without having any record.
  state["jobs"].push_back(newJob());
  const Strings expected = {
      "header",
      "section|Informații personale",
      "field|Nume / Prenume||strong",
      "field|Naționalitate(-tăți)|Română",
      "field|Locul de muncă vizat / Domeniul ocupațional|Cadru didactic|strong",
      "section|Experiența profesională",
      "field|Perioada|",
      "field|Funcția sau postul ocupat|Profesor|strong",
      "field|Numele și adresa angajatorului|",
      "field|Tipul activității sau sectorul de activitate|Învățământ preuniversitar – Normă de bază",
      "section|Educație și formare",
      "field|Perioada|",
      "section|Aptitudini și competențe personale",
      "field|Limba(i) maternă(e)|Română",
  };
  EXPECT_EQ(describeAll(europassData(state)), expected);
}

TEST(EuropassModel, PersonalRowsInOrderWhenPresent) {
  Json state = emptyState();
  // A reference into the state, so the change of the summary further down reaches the next call
  // without storing it back.
  Json& p = state["profile"];
  p["fullName"] = "Popescu Ana";
  p["location"] = "Iași";
  p["phone"] = "0700";
  p["email"] = "a@b.ro";
  p["website"] = "ana.ro";
  // An empty nationality removes its row, unlike the native language, which falls back to a
  // default in the skills section.
  p["nationality"] = "";
  p["birthDate"] = "1 mai 1980";
  p["sex"] = "F";
  p["photo"] = "data:image/jpeg;base64,AAAA";
  p["summary"] = "Profesoară de matematică.\nMentor.";
  p["discipline"] = "Matematică";
  const Strings expected = {
      "field|Nume / Prenume|Popescu Ana|strong", "field|Adresă(e)|Iași",
      "field|Telefon(oane)|0700",                "field|E-mail(uri)|a@b.ro",
      "field|Pagină web|ana.ro",                 "field|Data nașterii|1 mai 1980",
      "field|Sex|F",
      "field|Locul de muncă vizat / Domeniul ocupațional|Cadru didactic|strong",
      "field|Despre mine|Profesoară de matematică.\nMentor.|multiline",
  };
  EXPECT_EQ(sectionOf(state, "Informații personale"), expected);
  // A summary of blanks shows no row.
  p["summary"] = " \n ";
  EXPECT_EQ(sectionOf(state, "Informații personale").back(),
            "field|Locul de muncă vizat / Domeniul ocupațional|Cadru didactic|strong");

  // The items refer to text in the state, so the state has to outlive them and the portrait must
  // not be replaced while they are in use.
  const auto items = europassData(state);
  ASSERT_EQ(items.front().kind, "header");
  // The portrait is borrowed from the document, not copied.
  EXPECT_EQ(items.front().photo.data(), p["photo"].get_ref<const std::string&>().data());
}

// Each case gives one line of precedence: a typed target role wins over the chosen destination,
// and a destination without its own role gives a fixed text.
TEST(EuropassModel, TargetRow) {
  struct Case {
    std::string targetRole, targetCv, title, institution, expected;  // "" = no row
  };
  // The inspector case also shows the target institution appended after a dash. An unknown
  // destination gives no row, even when there is a professional title.
  const std::vector<Case> cases = {
      {"Director adjunct", "merit", "Profesor", "", "Director adjunct"},
      {"", "merit", "Profesor", "", "Gradație de merit"},
      {"", "inspector", "", "ISJ Iași", "Inspector școlar – ISJ Iași"},
      {"", "mobility", "", "", "Transfer / pretransfer"},
      {"", "director", "", "", "Director / director adjunct"},
      {"", "teaching_job", "", "", "Post didactic"},
      {"", "unknown", "Profesor de matematică", "", ""},  // the title has its row under the name
      {"", "unknown", "", "", ""},
  };
  for (const Case& c : cases) {
    Json state = emptyState();
    state["profile"]["targetRole"] = c.targetRole;
    state["profile"]["targetCv"] = c.targetCv;
    state["profile"]["professionalTitle"] = c.title;
    state["profile"]["targetInstitution"] = c.institution;
    const Strings rows = sectionOf(state, "Informații personale");
    const std::string row =
        "field|Locul de muncă vizat / Domeniul ocupațional|" + c.expected + "|strong";
    // The complete line is compared, so a row with the right label and another text does not count
    // as shown.
    const bool shown = std::find(rows.begin(), rows.end(), row) != rows.end();
    EXPECT_EQ(shown, !c.expected.empty()) << c.targetCv << " " << c.title;
    // The name, the title under it, the nationality, the target.
    EXPECT_EQ(rows.size(), 2u + !c.title.empty() + !c.expected.empty()) << c.targetCv;
    if (!c.title.empty()) EXPECT_EQ(rows[1], "field|Titlu profesional|" + c.title) << c.targetCv;
  }
}

TEST(EuropassModel, MonthAndPeriodFormats) {
  // Only the exact form of four digits, a hyphen and two digits is turned round. Anything else is
  // shown as typed, including 2015-9 with its single digit and a full date.
  const std::vector<std::pair<std::string, std::string>> months = {
      {"2015-09", "09.2015"}, {"", ""},           {"2015", "2015"},
      {"09/2015", "09/2015"}, {"2015-9", "2015-9"}, {"2015-09-01", "2015-09-01"},
      {"abcd-ef", "abcd-ef"}, {"sept. 2015", "sept. 2015"},
  };
  for (const auto& [value, shown] : months) EXPECT_EQ(shownMonth(value), shown) << value;

  struct Period {
    std::string start, end;
    bool current;
    std::string expected;
  };
  // A current post ends in "prezent" whatever end date is stored. The dash appears only when both
  // sides have text, and a start typed in words passes through beside a formatted end.
  const std::vector<Period> periods = {
      {"2015-09", "2021-06", false, "09.2015 – 06.2021"},
      {"2015-09", "", true, "09.2015 – prezent"},
      {"2015-09", "2021-06", true, "09.2015 – prezent"},
      {"2015-09", "", false, "09.2015"},
      {"", "", true, "prezent"},
      {"", "", false, ""},
      {"", "2021-06", false, "06.2021"},
      {"toamna 2015", "2021-06", false, "toamna 2015 – 06.2021"},
  };
  for (const Period& p : periods) {
    EXPECT_EQ(fmtPeriod(p.start, p.end, p.current), p.expected) << p.start << "|" << p.end;
  }
}

TEST(EuropassModel, PostOrder) {
  Json state = emptyState();
  // The input is deliberately mixed: undated posts stand at both ends, and the older current post
  // comes before the newer one.
  for (const Json& j : {job("none1", "", ""), job("a", "2015-09", "2023-06"),
                        job("oldCurrent", "2010-09", "", true), job("c", "2019-09", "2023-06"),
                        job("startOnly", "2024-01", ""), job("none2", "", ""),
                        job("newCurrent", "2020-01", "", true)}) {
    state["jobs"].push_back(j);
  }
  // Current posts come first, the later start leading. The others go by their end, or by their
  // start when there is no end, so 2024-01 precedes 2023-06. Posts a and c share an end and keep
  // their input order, although c started later. Undated posts come last, also in input order.
  const Strings expected = {"newCurrent", "oldCurrent", "startOnly", "a", "c", "none1", "none2"};
  EXPECT_EQ(idsOf(sortedJobs(state)), expected);

  // The CV follows the same order: the first "Perioada" is the newest current post.
  const Strings rows = sectionOf(state, "Experiența profesională");
  EXPECT_EQ(rows.front(), "field|Perioada|01.2020 – prezent");
  // Seven posts have six separators between them, and none follows the last.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "sep"), 6);
}

TEST(EuropassModel, StudiesAndAchievementsOrder) {
  Json state = emptyState();
  state["education"] = Json::array({
      Json{{"id", "none"}, {"type", "Alte studii"}, {"start", ""}, {"end", ""}},
      Json{{"id", "old"}, {"start", "2000-10"}, {"end", "2004-07"}, {"current", true}},
      Json{{"id", "startOnly"}, {"start", "2022-10"}, {"end", ""}},
      Json{{"id", "old2"}, {"start", "2001-10"}, {"end", "2004-07"}},
  });
  // The current flag does not lift a study: "old" has it and still sorts by its end of 2004-07,
  // below the 2022-10 of the one without an end. It ties with old2, and the input order decides.
  EXPECT_EQ(idsOf(sortedEducation(state)), (Strings{"startOnly", "old", "old2", "none"}));

  state["achievements"] = Json::array({
      Json{{"id", "undated"}, {"date", ""}},
      Json{{"id", "2019"}, {"date", "2019"}},
      Json{{"id", "2021"}, {"date", "2021"}},
      Json{{"id", "2019b"}, {"date", "2019"}},
  });
  // Newest year first; the two of 2019 keep their input order and the undated one goes last.
  EXPECT_EQ(idsOf(sortedAchievements(state)), (Strings{"2021", "2019", "2019b", "undated"}));
}

TEST(EuropassModel, StudyRows) {
  Json state = emptyState();
  state["education"] = Json::array({
      Json{{"type", "Grad didactic"}, {"title", ""}, {"institution", "Universitatea X"},
           {"start", "2010-10"}, {"end", "2012-06"}, {"details", "Didactică\nPedagogie"}},
      Json{{"type", ""}, {"title", ""}, {"institution", ""}, {"start", ""}, {"end", ""},
           {"details", ""}},
  });
  // The second study is blank throughout. It keeps its period, qualification and institution rows,
  // but has no row for the subjects. Neighbouring literals without a comma between them form one
  // expected line.
  const Strings expected = {
      "field|Perioada|10.2010 – 06.2012",
      "field|Calificarea / diploma obținută|Grad didactic|strong",
      "field|Disciplinele principale studiate / competențe profesionale dobândite|"
      "Didactică\nPedagogie|multiline",
      "field|Numele și tipul instituției de învățământ / furnizorului de formare|Universitatea X",
      "sep",
      "field|Perioada|",
      "field|Calificarea / diploma obținută||strong",
      "field|Numele și tipul instituției de învățământ / furnizorului de formare|",
  };
  EXPECT_EQ(sectionOf(state, "Educație și formare"), expected);
}

TEST(EuropassModel, PostRowsOverviewVersusActivities) {
  Json state = emptyState();
  // Has both an overview and an activity; the activity's row replaces the overview.
  Json both = job("both", "2020-09", "2021-06");
  both["overview"] = "Descriere";
  both["institution"] = "Școala 1";
  both["location"] = "Iași";
  // With an empty employment type the sector row ends after its first part, without the dash.
  both["employmentType"] = "";
  Json overviewOnly = job("ov", "2019-09", "2020-06");
  overviewOnly["overview"] = "Rând 1\nRând 2";
  overviewOnly["location"] = "Vaslui";
  Json neither = job("none", "2018-09", "2019-06");
  state["jobs"] = Json::array({both, overviewOnly, neither});
  state["activities"].push_back(activity("Predare.", "both"));

  const std::string type = "field|Tipul activității sau sectorul de activitate|";
  // The employer row joins institution and address with a comma and shows the address alone when
  // there is no institution. The third post, with neither overview nor activities, has no row for
  // responsibilities.
  const Strings expected = {
      "field|Perioada|09.2020 – 06.2021",
      "field|Funcția sau postul ocupat|Profesor|strong",
      "activities|Activități și responsabilități principale|Responsabilități principale[Predare.]",
      "field|Numele și adresa angajatorului|Școala 1, Iași",
      type + "Învățământ preuniversitar",
      "sep",
      "field|Perioada|09.2019 – 06.2020",
      "field|Funcția sau postul ocupat|Profesor|strong",
      "field|Activități și responsabilități principale|Rând 1\nRând 2|multiline",
      "field|Numele și adresa angajatorului|Vaslui",
      type + "Învățământ preuniversitar – Normă de bază",
      "sep",
      "field|Perioada|09.2018 – 06.2019",
      "field|Funcția sau postul ocupat|Profesor|strong",
      "field|Numele și adresa angajatorului|",
      type + "Învățământ preuniversitar – Normă de bază",
  };
  EXPECT_EQ(sectionOf(state, "Experiența profesională"), expected);
}

TEST(EuropassModel, ActivitiesWithoutAPostEndTheExperienceUnderTheirOwnLabel) {
  Json state = emptyState();
  state["profile"]["targetCv"] = "merit";
  state["jobs"].push_back(job("j1", "", ""));
  // The first activity names a post that does not exist, the second no post at all. Both count as
  // being without a post.
  state["activities"] = Json::array({activity("Orfană.", "deleted"), activity("Fără post.", "", "Proiecte"),
                                     activity("Păstrată.", "j1"), activity("Gradație.", "", "Merit", {"merit"})});
  const Strings rows = sectionOf(state, "Experiența profesională");
  // Five rows for the post, one separator and one row for the remaining activities. Stopping on
  // another count keeps the indexes below within range.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows.at(2),
            "activities|Activități și responsabilități principale|"
            "Responsabilități principale[Păstrată.]");
  EXPECT_EQ(rows.at(5), "sep");
  // Those of no post and those of a post that went; the destination's first, as under a post.
  EXPECT_EQ(rows.at(6), "activities|Alte activități relevante|Merit[Gradație.]|Responsabilități principale[Orfană.]|"
                        "Proiecte[Fără post.]");
  // Asking with an empty id returns nothing, so activities without a post cannot be fetched as if
  // they belonged to one.
  EXPECT_TRUE(orderedActivities(state, "").empty());
  // Without any post: after the empty period row.
  state["jobs"] = Json::array();
  // With the posts gone, the activity of j1 has no post either. It joins the unnamed group after
  // the one already there.
  EXPECT_EQ(sectionOf(state, "Experiența profesională"),
            (Strings{"field|Perioada|", "sep",
                     "activities|Alte activități relevante|Merit[Gradație.]|Responsabilități principale[Orfană.;Păstrată.]|"
                     "Proiecte[Fără post.]"}));
}

TEST(EuropassModel, ParagraphStyleJoinsEachGroupIntoOneParagraph) {
  Json state = emptyState();
  // One setting for the whole document; the row under the post and the one without a post must
  // both follow it.
  state["settings"]["descriptionStyle"] = "paragraph";
  state["jobs"].push_back(job("j1", "", ""));
  state["activities"] = Json::array({activity("Coordonarea clasei", "j1", "Diriginte"),
                                     activity("Consilierea elevilor.", "j1", "Diriginte"),
                                     activity("Fără post", "", "Proiecte")});
  // Kept in a variable because the list below points into it.
  const std::vector<EuropassItem> items = europassData(state);
  std::vector<const EuropassItem*> activities;
  for (const EuropassItem& item : items) {
    if (item.kind == "activities") activities.push_back(&item);
  }
  ASSERT_EQ(activities.size(), 2u);
  for (const EuropassItem* a : activities) EXPECT_TRUE(a->paragraphs);
  // The first sentence had no full stop and gets one, the second keeps its own, and the two become
  // a single text in the group.
  EXPECT_EQ(describe(*activities[0]),
            "activities|Activități și responsabilități principale|Diriginte[Coordonarea clasei. Consilierea elevilor.]");
  EXPECT_EQ(describe(*activities[1]), "activities|Alte activități relevante|Proiecte[Fără post.]");
  state["settings"]["descriptionStyle"] = "bullets";
  for (const EuropassItem& item : europassData(state)) EXPECT_FALSE(item.paragraphs);
}

TEST(EuropassModel, JoinedSentencesEachEndInOneFullStop) {
  // Outer blanks are trimmed and blank texts dropped. A closing semicolon, comma or colon gives
  // way to a full stop, while a question mark, exclamation mark or ellipsis stays. A line break
  // becomes one space: "Rând unu\r\n  rând doi ;" loses its semicolon and the blank before it and
  // ends as "Rând unu rând doi."
  const std::pair<Strings, std::string> cases[] = {
      {{"Una", "Două."}, "Una. Două."},
      {{"  Una  ", "", "   ", "Două!"}, "Una. Două!"},
      {{"Una;", "Două,", "Trei:", "Patru?"}, "Una. Două. Trei. Patru?"},
      {{"Rând unu\nrând doi", "Și așa mai departe…"}, "Rând unu rând doi. Și așa mai departe…"},
      {{"Rând unu\r\n  rând doi ;"}, "Rând unu rând doi."},
      {{}, ""},
      {{"", " "}, ""},
  };
  for (const auto& [texts, joined] : cases) EXPECT_EQ(joinSentences(texts), joined) << join(texts, "|");
}

TEST(EuropassModel, TheSettingsGiveTheHeadingTheDensityAndTheLegalNote) {
  // First the defaults: a plain heading, no compact look and no note.
  Json state = emptyState();
  std::vector<EuropassItem> items = europassData(state);
  EXPECT_EQ(items.front().title, "Curriculum vitae");
  EXPECT_FALSE(items.front().compact);
  EXPECT_NE(items.back().kind, "note");
  EXPECT_EQ(cvDocumentTitle(state), "Curriculum vitae Europass");

  // The blanks around the title and the name must be gone in the results below.
  state["settings"]["documentTitle"] = "  CV didactic – gradație de merit ";
  state["settings"]["compactMode"] = true;
  state["profile"]["fullName"] = " Ana Pop ";
  state["profile"]["showLegalFootnote"] = true;
  state["profile"]["targetCv"] = "merit";
  items = europassData(state);
  EXPECT_EQ(items.front().title, "CV didactic – gradație de merit");
  EXPECT_TRUE(items.front().compact);
  // The document title adds the word Europass and then the name. The header item above holds the
  // heading without either, and without a name the title ends at Europass.
  EXPECT_EQ(cvDocumentTitle(state), "CV didactic – gradație de merit Europass – Ana Pop");
  // The note is the last item here because there are no attachments yet.
  EXPECT_EQ(describe(items.back()), "note");
  EXPECT_EQ(items.back().value,
            "Surse legislative: Legea învățământului preuniversitar nr. 198/2023, forma consolidată; "
            "ROFUIP – OME nr. 5.726/2024, cu modificările și completările ulterioare; "
            "OMEC nr. 3.919/2026 – gradația de merit, sesiunea 2026.");

  // Each destination names the law, the regulation and its own methodology; no guide.
  const std::pair<const char*, const char*> own[] = {
      {"general", nullptr},        {"merit", "OMEC nr. 3.919/2026"}, {"mobility", "OMEC nr. 6.695/2025"},
      {"director", "OMEC nr. 4.155/2026"}, {"inspector", nullptr}, {"teaching_job", "OMEC nr. 6.695/2025"},
  };
  for (const auto& [target, methodology] : own) {
    state["profile"]["targetCv"] = target;
    // Copied into a string, since the list it comes from is gone after this statement.
    const std::string note = europassData(state).back().value;
    EXPECT_NE(note.find("Legea învățământului preuniversitar"), std::string::npos) << target;
    EXPECT_NE(note.find("ROFUIP"), std::string::npos) << target;
    EXPECT_EQ(note.find("Europass"), std::string::npos) << target;
    // Compares two yes or no answers, so it fails both when a methodology is missing and when one
    // appears for a destination that has none.
    EXPECT_EQ(note.find("OMEC") != std::string::npos, methodology != nullptr) << target;
    if (methodology) EXPECT_NE(note.find(methodology), std::string::npos) << target;
  }

  // The note ends the rows, before the image annex pages.
  state["attachments"] = Json::array({Json{{"id", "a1"}, {"name", "Diplomă.png"}, {"type", "image/png"},
                                           {"includeInCv", true}, {"showImage", true}, {CONTENT_VERSION_KEY, "v1"}}});
  items = europassData(state);
  // Stops on a shorter list, because the next line counts back from the end.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[items.size() - 2].kind, "note");
  EXPECT_EQ(items.back().kind, "annexpages");
  state["profile"]["showLegalFootnote"] = false;
  for (const EuropassItem& item : europassData(state)) EXPECT_NE(item.kind, "note");
}

TEST(EuropassModel, ActivityGroupsFollowDestinationTags) {
  Json state = emptyState();
  state["jobs"].push_back(job("j1", "", ""));
  state["jobs"].push_back(job("j2", "", ""));
  // Covers groups under both cases of a letter, an empty group name, an empty text, and one
  // activity of another post, which must not appear for j1.
  state["activities"] = Json::array({
      activity("a1", "j1", "G1"),
      activity("a2", "j1", "G2", {"merit"}),
      activity("other", "j2", "G1", {"merit"}),
      activity("a3", "j1", "G1", {"merit"}),
      activity("a4", "j1", ""),
      activity("a5", "j1", "G2", {"general"}),
      activity("", "j1", "G1"),
      activity("a6", "j1", "g1"),
  });
  // Activities tagged for the destination move to the front, the rest follow in input order, and a
  // group stands where its first activity does. For merit the order is a2, a3, a1, a4, a5, the
  // empty text, a6; so G2 opens with a2 and takes a5, and G1 gets a3 and a1. For mobility nothing
  // matches and the input order stays. G1 and g1 are separate groups, and the empty text shows as
  // a trailing semicolon.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"general", "|G2[a5;a2]|G1[a1;a3;]|Responsabilități principale[a4]|g1[a6]"},
      {"merit", "|G2[a2;a5]|G1[a3;a1;]|Responsabilități principale[a4]|g1[a6]"},
      {"mobility", "|G1[a1;a3;]|G2[a2;a5]|Responsabilități principale[a4]|g1[a6]"},
  };
  for (const auto& [target, groups] : cases) {
    state["profile"]["targetCv"] = target;
    EuropassItem item;
    // The label stays empty, hence the two bars in a row: one here and one at the start of the
    // expected groups.
    item.kind = "activities";
    item.groups = euroActivityGroups(orderedActivities(state, "j1"));
    EXPECT_EQ(describe(item), "activities|" + groups) << target;
  }
}

TEST(EuropassModel, LanguageLines) {
  struct Case {
    std::string line, name, level;
  };
  // The level is found anywhere in the line and shown in capitals. A3 is not a level, so the Greek
  // line takes B1. The name ends at the dash, colon, comma or bracket; when nothing stands before
  // the dash, the whole line is the name.
  const std::vector<Case> cases = {
      {"Engleză — B2", "Engleză", "B2"},
      {"Franceză (DELF) — C1", "Franceză", "C1"},
      {"Germană — Limbă maternă", "Germană", ""},
      {"  Italiană: a1  ", "Italiană", "A1"},
      {"Spaniolă, nivel b2", "Spaniolă", "B2"},
      {"Rusă - c2", "Rusă", "C2"},
      {"Greacă – A3 B1", "Greacă", "B1"},
      {"— B1", "— B1", "B1"},
  };
  for (const Case& c : cases) {
    const std::vector<EuropassLang> langs = euroLangs(c.line);
    ASSERT_EQ(langs.size(), 1u) << c.line;
    EXPECT_EQ(langs[0].name, c.name) << c.line;
    // A line states one level, which fills all five skills.
    EXPECT_EQ(langs[0].levels, (std::array<std::string, 5>{c.level, c.level, c.level, c.level, c.level})) << c.line;
  }
  // Blank lines are dropped and the others trimmed, including the carriage return of Windows line
  // ends.
  EXPECT_EQ(euroLines("Engleză — B2\n\n   \r\n Franceză \r\n"), (Strings{"Engleză — B2", "Franceză"}));
  EXPECT_TRUE(euroLines("").empty());
}

TEST(EuropassModel, SkillRows) {
  Json state = emptyState();
  // Even when emptied, the native language is shown with its default.
  state["profile"]["nativeLanguage"] = "";
  state["profile"]["drivingLicense"] = "B";
  // One language per line; the second has no level and still gets its place in the grid.
  state["languages"] = "Engleză — B2\nGermană";
  state["pedagogicalSkills"] = "Comunicare\nEmpatie";
  state["digitalSkills"] = "Google Classroom";
  const Strings expected = {
      "field|Limba(i) maternă(e)|Română",
      "langgrid|Limba(i) străină(e) cunoscută(e)|Engleză:B2|Germană:",
      "field|Competențe pedagogice și abilități sociale|Comunicare\nEmpatie|multiline",
      "field|Competențe și aptitudini de utilizare a calculatorului|Google Classroom|multiline",
      "field|Permis(e) de conducere|B",
  };
  EXPECT_EQ(sectionOf(state, "Aptitudini și competențe personale"), expected);
}

TEST(EuropassModel, SupplementaryInformation) {
  Json state = emptyState();
  // The records are a full one, one with just a type, one without title or type, and one with just
  // details.
  state["achievements"] = Json::array({
      Json{{"type", "Proiect educațional"}, {"title", "Eco"}, {"role", "coordonator"},
           {"institution", "Școala 1"}, {"date", "2022"}, {"details", "Coordonarea proiectului."},
           {"link", "https://x.ro"}},
      Json{{"type", "Premiu / distincție"}, {"title", ""}, {"role", ""}, {"institution", ""},
           {"date", ""}, {"details", ""}},
      Json{{"type", ""}, {"title", ""}, {"role", ""}, {"institution", "ISJ"}, {"date", "2021"},
           {"details", ""}},
      Json{{"type", ""}, {"title", ""}, {"role", ""}, {"institution", ""}, {"date", ""},
           {"details", "Doar detalii"}},
  });
  // Of the five sentences two remain. The second matches the first once case, spacing and
  // punctuation are ignored, the fifth matches the fourth in the same way, and the third is empty.
  state["generatedCriteria"] = Json::array({
      Json{{"id", "g_a"}, {"text", "Coordonarea proiectului."}},
      Json{{"id", "g_b"}, {"text", "coordonarea   PROIECTULUI!"}},
      Json{{"id", "g_c"}, {"text", ""}},
      Json{{"id", "g_d"}, {"text", "Mentorat; îndrumare."}},
      Json{{"id", "g_e"}, {"text", "Mentorat îndrumare?"}},
  });
  state["evidenceNotes"] = "De cerut adeverința.\r\n\n  Și decizia.  ";
  // Achievements come first, dated ones leading: the 2022 entry and its details as two items, then
  // 2021. A type stands in for a missing title, and the link is not shown. The criterion equal to
  // the details of the first achievement is still listed, so duplicates are removed among the
  // criteria and not across sources. The notes follow, one item per line.
  const std::string expected =
      "list||Eco — coordonator, Școala 1, 2022;Coordonarea proiectului.;"
      "ISJ, 2021;Premiu / distincție;Doar detalii;"
      "Coordonarea proiectului.;Mentorat; îndrumare.;De cerut adeverința.;Și decizia.";
  EXPECT_EQ(sectionOf(state, "Informații suplimentare"), Strings{expected});

  // Without criteria the sentences go, while criteria activities of a post stay.
  state["settings"]["includeCriteria"] = false;
  // Emptying achievements and notes leaves the criteria as the one possible source for this
  // section, so its absence shows that the setting works.
  state["achievements"] = Json::array();
  state["evidenceNotes"] = "";
  state["jobs"].push_back(job("j1", "", ""));
  Json generated = activity("Coordonarea proiectului.", "j1", "Criterii");
  // This marks the activity as coming from the criteria, which must not remove it from its post.
  generated["origin"] = "criteria";
  state["activities"].push_back(generated);
  const Strings all = describeAll(europassData(state));
  // A section without any entry leaves out its title as well.
  EXPECT_EQ(std::count(all.begin(), all.end(), "section|Informații suplimentare"), 0);
  EXPECT_EQ(sectionOf(state, "Experiența profesională").at(2),
            "activities|Activități și responsabilități principale|Criterii[Coordonarea proiectului.]");
}

TEST(EuropassModel, AnnexInventoryAndPages) {
  Json state = emptyState();
  // `version` stands for bytes in the annex store; an empty one for a record without content.
  auto attachment = [](const std::string& id, const std::string& type, const std::string& desc,
                       const std::string& version) {
    Json a{{"id", id},          {"name", id + ".file"}, {"type", type}, {"size", 10},
           {"description", desc}, {"includeInCv", true},  {"showImage", true}};
    // The key is left out entirely when the version is empty, so the record looks like one without
    // stored content.
    if (!version.empty()) a[CONTENT_VERSION_KEY] = version;
    return a;
  };
  Json excluded = attachment("x", "application/pdf", "Exclusă", "v0");
  excluded["includeInCv"] = false;
  Json hidden = attachment("h", "image/png", "Ascunsă", "v1");
  hidden["showImage"] = false;
  // Missing flags count as set: this one is listed and also gets a page.
  Json noFlags = attachment("n", "image/jpeg", "", "v2");
  noFlags.erase("includeInCv");
  noFlags.erase("showImage");
  Json legacy = attachment("d", "image/png", "Doar dataUrl", "");
  legacy["dataUrl"] = "data:image/png;base64,AA";  // bytes only count once they are in the store
  // A PDF with stored content is listed but has no picture page. The blanks around its evidence
  // are trimmed in the inventory.
  Json proof = attachment("p", "application/pdf", "Adeverință", "v4");
  proof["evidence"] = " coordonarea proiectului „Lectura” ";
  state["attachments"] = Json::array({
      attachment("a", "image/png", "Diplomă", "v3"),
      excluded,
      hidden,
      attachment("u", "image/png", "Neîncărcată", ""),
      proof,
      attachment("q", "application/PDF", "Scan", "v5"),
      noFlags,
      legacy,
  });
  // The excluded record takes no number, so the seven others count from 1 without a gap. Pages
  // keep these numbers, hence 1 and then 6: the ones between are hidden, without stored content,
  // or not of an image type. An empty description falls back to the file name, in the inventory
  // and in the caption.
  const Strings expected = {
      "list||Anexa 1: Diplomă (imagine);Anexa 2: Ascunsă (imagine);"
      "Anexa 3: Neîncărcată (imagine);Anexa 4: Adeverință (PDF), dovadă pentru: coordonarea proiectului „Lectura”;"
      "Anexa 5: Scan (imagine);"
      "Anexa 6: n.file (imagine);Anexa 7: Doar dataUrl (imagine)",
      "annexpages|1:a:Diplomă:v3|6:n:n.file:v2",
  };
  EXPECT_EQ(sectionOf(state, "Anexe"), expected);

  // With nothing but an excluded attachment, both the section title and the pages must go.
  state["attachments"] = Json::array({excluded});
  for (const std::string& d : describeAll(europassData(state))) {
    EXPECT_NE(d, "section|Anexe");
    EXPECT_NE(d.rfind("annexpages", 0), 0u);
  }
}

// The labels and sections the model writes are spelled with ș and ț like every other text (a
// search for "Experiența" finds the section in the PDF); what the teacher stored is left as it is.
TEST(EuropassModel, LabelsAreSpelledWithCommaBelow) {
  // Fills as many fields as possible, because a label can only be checked if its row appears.
  Json state = emptyState();
  for (const char* key : {"fullName", "phone", "email", "location", "website", "birthDate", "sex",
                          "drivingLicense", "summary", "targetRole", "employmentStatus"})
    state["profile"][key] = "x";
  state["profile"]["targetCv"] = "inspector";
  // The last letter has a cedilla, as older keyboards type it, and must come through unchanged.
  state["profile"]["nationality"] = "Română, Moldovenească ş";
  state["jobs"].push_back(job("j1", "2020-09", ""));
  state["activities"].push_back(activity("Predarea.", "j1", "Activitate"));
  state["education"].push_back(Json{{"id", "e1"}, {"title", "Licență"}, {"institution", "U"}, {"details", "d"}});
  state["languageEntries"].push_back(Json{{"id", "l1"}, {"language", "Engleză"}, {"level", "B2"}});
  for (const char* key : {"pedagogicalSkills", "managerialSkills", "digitalSkills"}) state[key] = "x";
  state["evidenceNotes"] = "x";
  const Strings all = describeAll(europassData(state));
  // One text for the whole model, so a section can be searched for without knowing its position.
  const std::string model = join(all, "\n");
  for (const char* section : {"Informații personale", "Experiența profesională", "Educație și formare",
                              "Aptitudini și competențe personale", "Informații suplimentare"})
    EXPECT_NE(model.find(std::string("section|") + section), std::string::npos) << section;
  EXPECT_NE(model.find("Competențe pedagogice și abilități sociale"), std::string::npos);
  for (const std::string& line : all) {
    // Cuts the line at its second bar, so "field|Perioada|09.2020" leaves "field|Perioada" and the
    // stored value is not examined. A line with fewer bars is kept whole; for "sep" the inner
    // search gives npos, and adding 1 wraps to 0.
    const std::string label = line.substr(0, line.find('|', line.find('|') + 1));
    // The cedilla letters look almost the same as those with a comma below but are different
    // characters, so the comparison has to be made on the text itself.
    for (const char* cedilla : {"ş", "ţ", "Ş", "Ţ"}) EXPECT_EQ(label.find(cedilla), std::string::npos) << line;
  }
  EXPECT_NE(model.find("Română, Moldovenească ş"), std::string::npos);  // a stored value stays as typed
}

}  // namespace
}  // namespace cv
