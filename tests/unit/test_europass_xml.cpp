// The Europass XML export: well-formed, every element in the layout's namespaces, only valid dates,
// the telephone with its dialing code, the sections listed; and read back by the import with the
// same name, contacts, posts, studies, languages and portrait.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <set>

#include "compose/europass_model.h"
#include "export/europass_xml.h"
#include "library/competences.h"
#include "library/europass_reader.h"
#include "state/data_url.h"
#include "state/xml_tree.h"
#include "word_fixtures.h"

namespace cv {
namespace {

// Both larger tests take their document from here, so the literals they expect (section titles,
// mother tongues, the single achievement) depend on the values set below. Change a value here and
// those expectations change with it.
Json exportedCv() {
  Json s = word_test::fullCv();
  Json& p = s["profile"];
  p["website"] = "https://exemplu.ro";
  p["nationality"] = "Română";
  p["nativeLanguage"] = "Română";
  p["drivingLicense"] = "B";
  // The line break is deliberate input: the round trip compares the whole summary, so both lines
  // must come back with the break between them.
  p["summary"] = "Profesor de limba română.\nDiriginte.";
  s["achievements"][0]["type"] = "Premiu / distincție";
  s["digitalSkillsOther"] = s["digitalSkills"];  // the teacher's own lines, from which the text is drawn
  // Three kinds of entry: one with a level per skill, one with a single level and a language name
  // unlikely to be in a list, and one that is a mother tongue. The mother tongue must stay last,
  // because the round trip test drops it with pop_back.
  s["languageEntries"] = Json::array({{{"id", "l1"}, {"language", "Engleză"}, {"level", ""},
                                       {"levels", {{"listening", "B2"}, {"reading", "C1"}, {"spokenInteraction", "B1"},
                                                   {"spokenProduction", "B1"}, {"writing", "B2"}}}},
                                      {{"id", "l2"}, {"language", "Klingoniană"}, {"level", "A1"}},
                                      {{"id", "l3"}, {"language", "Maghiară"}, {"level", "Limbă maternă"}}});
  s = normalizeState(std::move(s));
  syncSkillsText(s);
  return s;
}

// Each post with its activities; a post's description comes back as its first activity.
std::vector<std::string> posts(const Json& state) {
  std::vector<std::string> out;
  // Keyed by post id and holding pointers into state. A post without activities has no entry,
  // which is why the loop below uses find instead of at.
  const auto byPost = activitiesByPost(state);
  for (const Json* job : sortedJobs(state)) {
    // Empty fields keep their separators, so a value that moves to a neighbouring field shows as a
    // difference.
    std::string line = text(*job, "role") + "|" + text(*job, "institution") + "|" + text(*job, "location") + "|" +
                       text(*job, "start") + "|" + text(*job, "end") + "|" + (flag(*job, "current") ? "current" : "");
    // The overview goes in front of the activities so that both sides give one line: overview O
    // with activities A and B ends in "|O|A|B", and so does a post read back with the activities
    // O, A and B.
    if (!text(*job, "overview").empty()) line += "|" + text(*job, "overview");
    if (const auto it = byPost.find(text(*job, "id")); it != byPost.end()) {
      for (const Json* a : it->second) line += "|" + text(*a, "text");
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> studies(const Json& state) {
  std::vector<std::string> out;
  for (const Json* e : sortedEducation(state)) {
    // Empty lines of the details do not come back.
    std::string details;
    // Both sides pass through the same splitting, so details "a", blank line, "b" become "a;b;"
    // whether or not the blank line survived.
    for (const std::string& line : euroLines(text(*e, "details"))) details += line + ";";
    out.push_back(text(*e, "title") + "|" + text(*e, "institution") + "|" + text(*e, "start") + "|" + text(*e, "end") +
                  "|" + details);
  }
  return out;
}

std::vector<std::string> languages(const Json& state) {
  std::vector<std::string> out;
  for (const Json& l : list(state, "languageEntries")) {
    std::string line = text(l, "language");
    // The entry is const, so this lookup cannot add a missing "levels". Entries given with only
    // "level", such as l2, must have been through normalizeState first.
    for (const char* k : LANGUAGE_SKILLS) line += "|" + text(l["levels"], k);
    out.push_back(line);
  }
  return out;
}

TEST(EuropassXml, WellFormedInTheLayoutsNamespaces) {
  const std::string xml = europassXml(exportedCv());
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  std::set<QString> namespaces;
  // The reader also reports its end after an error, so malformed XML stops the loop instead of
  // hanging it; the hasError check after it tells the two apart.
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement) namespaces.insert(reader.namespaceUri().toString());
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // Sets are compared whole: a missing namespace fails, and so does an element without one, which
  // would add an empty string.
  EXPECT_EQ(namespaces, (std::set<QString>{"http://www.europass.eu/1.0", "http://www.hr-xml.org/3",
                                          "http://www.openapplications.org/oagis/9", "http://www.europass_eures.eu/1.0"}));
  // The two limits of 1u << 26 are 64 MiB each, far more than this small document should need.
  const std::optional<XmlTree> tree = XmlTree::parse(xml, {.maxBytes = 1u << 26, .maxDepth = 64, .maxElements = 100000,
                                                           .maxTextBytes = 1u << 26, .maxDataTextBytes = 0});
  ASSERT_TRUE(tree);
  const XmlTree::Node& root = tree->root();
  EXPECT_EQ(root.name, "Candidate");
  EXPECT_EQ(XmlTree::attribute(*tree->child(root, "DocumentID"), "schemeVersionID"), "4.0");
  // The sections shown by the official editor: those listed, the custom ones marked.
  std::vector<std::string> sections;
  // Custom sections get a star after the title, so one list of strings checks title, order and the
  // custom mark together.
  for (const XmlTree::Node* s : tree->descendants(*tree->at(root, "RenderingInformation/Design/SectionsOrder"), "Section")) {
    sections.push_back(tree->text(*s, "Title") + (tree->text(*s, "Custom") == "true" ? "*" : ""));
  }
  EXPECT_EQ(sections, (std::vector<std::string>{"work-experience", "education-training", "language", "Premiu / distincție*",
                                                "Permis de conducere*", "Competențe digitale*"}));
  // One custom section per entry; activities as an escaped list.
  EXPECT_EQ(tree->descendants(*tree->child(root, "CandidateProfile"), "Others").size(), 3u);
  const XmlTree::Node* position = tree->at(root, "CandidateProfile/EmploymentHistory/EmployerHistory/PositionHistory");
  ASSERT_TRUE(position);
  // The parsed text holds real angle brackets while the raw XML holds entities. Together the two
  // checks show that the list is escaped exactly once and is not written as child elements.
  EXPECT_TRUE(tree->text(*position, "Description").starts_with("<ul><li>")) << tree->text(*position, "Description");
  EXPECT_NE(xml.find("&lt;ul&gt;&lt;li&gt;"), std::string::npos);
  // The telephone with its country's dialing code.
  EXPECT_NE(xml.find("<CountryDialing>40</CountryDialing>"), std::string::npos);
  EXPECT_NE(xml.find("<oa:DialNumber>722000111</oa:DialNumber>"), std::string::npos);
}

TEST(EuropassXml, TheImportReadsTheExportBack) {
  const Json state = exportedCv();
  const std::optional<EuropassCv> back = readEuropassXml(europassXml(state));
  ASSERT_TRUE(back);
  const Json& p = back->document["profile"];
  for (const char* k : {"fullName", "email", "website", "location", "birthDate", "nationality", "drivingLicense",
                        "summary"}) {
    EXPECT_EQ(p[k], state["profile"][k]) << k;
  }
  // Kept out of the loop above because the number comes back in its own form: plus sign, dialing
  // code, one space, then the digits without grouping.
  EXPECT_EQ(p["phone"], "+40 722000111");
  // Ids only serve to match activities to posts inside the helper and are not part of its lines,
  // so the import is free to give new ones.
  EXPECT_EQ(posts(back->document), posts(state));
  EXPECT_EQ(studies(back->document), studies(state));
  // A language listed as a mother tongue comes back among the mother tongues.
  std::vector<std::string> foreign = languages(state);
  // Removes l3, the mother tongue. It reappears two lines below, joined to the profile's own as
  // "Română, Maghiară".
  foreign.pop_back();
  EXPECT_EQ(languages(back->document), foreign);
  EXPECT_EQ(p["nativeLanguage"], "Română, Maghiară");
  // The state keeps the portrait as a data URL and the import returns plain bytes, so the URL is
  // decoded before comparing.
  EXPECT_EQ(back->photo, decodeDataUrl(text(state["profile"], "photo")).bytes);
  // Three custom sections were written, yet only the real achievement may come back as one; the
  // licence, for instance, returns to its profile field.
  ASSERT_EQ(back->document["achievements"].size(), 1u);
  EXPECT_EQ(back->document["achievements"][0]["title"], "Diplomă de excelență");
  EXPECT_EQ(back->keptAsAchievements, 0u);
}

TEST(EuropassXml, OnlyValidDatesAndDialingCodes) {
  struct Case {
    const char *phone, *dialing, *number;
  };
  // A leading 0 means the home country and gives way to 40, a leading 00 counts as a plus sign,
  // and the last case shows that a code may have three digits.
  const Case phones[] = {{"+40 722 000 111", "40", "722000111"},
                         {"0722.000.111", "40", "722000111"},
                         {"0049 30 1234", "49", "301234"},
                         {"+373 22 000 000", "373", "22000000"}};
  for (const Case& c : phones) {
    Json s = emptyState();
    s["profile"]["phone"] = c.phone;
    const std::string xml = europassXml(s);
    // The closing "<" ends the value, so an expected 40 cannot match a longer code such as 401.
    EXPECT_NE(xml.find(std::string("<CountryDialing>") + c.dialing + "<"), std::string::npos) << c.phone;
    EXPECT_NE(xml.find(std::string("<oa:DialNumber>") + c.number + "<"), std::string::npos) << c.phone;
  }
  Json s = emptyState();
  // Both bad dates have the right shape and fail only on the calendar: February has no day 31 and
  // no year has a month 13. The valid end date must survive beside the rejected start.
  s["profile"]["birthDate"] = "31.02.1990";
  s["jobs"] = Json::array({newJob()});
  s["jobs"][0]["start"] = "2015-13";
  s["jobs"][0]["end"] = "2016-02";
  const std::string xml = europassXml(s);
  // Searches for the bare element name, so an empty element left in place of the date would fail
  // too.
  EXPECT_EQ(xml.find("BirthDate"), std::string::npos);
  EXPECT_EQ(xml.find("2015-13"), std::string::npos);
  EXPECT_NE(xml.find("<hr:FormattedDateTime>2016-02</hr:FormattedDateTime>"), std::string::npos);
  EXPECT_EQ(xml.find("Telephone"), std::string::npos);  // no number, no telephone
}

}  // namespace
}  // namespace cv
