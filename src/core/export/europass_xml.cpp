/*
 * Turns the CV state into a Europass Candidate XML document held in one string. europassXml drives
 * a single Writer through the document in output order: the person first, then jobs, studies,
 * languages, the photo and the custom sections. Every helper appends to that same stream, so each
 * element it opens must be closed before it returns, or whatever follows lands inside the wrong
 * parent. Along the way europassXml gathers the titles of the sections that have content, and that
 * list becomes the section order written at the end.
 */
#include "export/europass_xml.h"

#include <QByteArray>
#include <QDate>
#include <QXmlStreamWriter>

#include "base/text_rules.h"
#include "compose/europass_model.h"
#include "library/europass_reader.h"
#include "state/cv_state.h"

namespace cv {

namespace {

// The same four URIs are declared with their prefixes in europassXml. An element opened in a
// namespace that was not declared there would get a prefix generated by QXmlStreamWriter.
const QString kEuropass = QStringLiteral("http://www.europass.eu/1.0");
const QString kHr = QStringLiteral("http://www.hr-xml.org/3");
const QString kOa = QStringLiteral("http://www.openapplications.org/oagis/9");
const QString kEures = QStringLiteral("http://www.europass_eures.eu/1.0");

// XML 1.0 holds no control character but tab and line breaks.
QString xmlText(std::string_view s) {
  QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
  // Only characters that no escape can carry in XML 1.0 are dropped. Markup characters such as <
  // and & stay, because QXmlStreamWriter escapes them itself when it writes text and attributes.
  q.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
  return q;
}

// "2015-09", "2015-09-01" or "2015" when it is a real date; "" otherwise.
std::string validDate(std::string_view value) {
  const std::string v = trim(value);
  const QString q = QString::fromStdString(v);
  // The length picks the one format to try, so "2015-9" (6 characters) matches none and gives "".
  // A year and month is checked by adding a first day: "2015-13" becomes "2015-13-01" and is
  // rejected.
  if (v.size() == 4 && QDate::fromString(q, u"yyyy").isValid()) return v;
  if (v.size() == 7 && QDate::fromString(q + QStringLiteral("-01"), u"yyyy-MM-dd").isValid()) return v;
  if (v.size() == 10 && QDate::fromString(q, u"yyyy-MM-dd").isValid()) return v;
  return "";
}

// The profile's birth date ("12.05.1985", "05.1985", "1985") as YYYY-MM-DD, YYYY-MM or YYYY.
std::string birthDate(std::string_view value) {
  const QStringList parts = QString::fromStdString(trim(value)).split(u'.');
  QStringList reversed;
  // The last part is the year and is padded to four digits, the others to two: "5.3.1985" becomes
  // "1985-03-05". An empty value pads to "0000", which QDate does not accept as a year, so the
  // result is "".
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) reversed << it->rightJustified(it == parts.rbegin() ? 4 : 2, u'0');
  return validDate(reversed.join(u'-').toStdString());
}

// Rich text of the layout: each line a paragraph.
std::string paragraphs(std::string_view text) {
  std::string out;
  // The tags are plain text to the XML writer, which escapes them again on output. The element
  // therefore holds HTML as a string, not child elements.
  for (const std::string& line : euroLines(text)) out += "<p>" + esc(line) + "</p>";
  return out;
}

// No items give "" and not an empty list, so that writeJobs can leave out the whole description by
// testing for an empty string.
std::string bulleted(const std::vector<std::string>& items) {
  if (items.empty()) return "";
  std::string out = "<ul>";
  for (const std::string& item : items) out += "<li>" + nl2br(item) + "</li>";
  return out + "</ul>";
}

// Adds namespaces and xmlText to QXmlStreamWriter, so callers pass UTF-8 strings and get control
// characters filtered. It writes straight into the caller's byte array, which must outlive it.
// Text written through xml() bypasses the filter unless the caller applies xmlText.
class Writer {
 public:
  explicit Writer(QByteArray& out) : xml_(&out) {
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(1);
  }
  QXmlStreamWriter& xml() { return xml_; }
  void open(const QString& ns, const char* name) { xml_.writeStartElement(ns, QLatin1String(name)); }
  void close() { xml_.writeEndElement(); }
  // An empty value still produces an element. Callers that want it left out test the value first.
  void leaf(const QString& ns, const char* name, std::string_view value) {
    xml_.writeTextElement(ns, QLatin1String(name), xmlText(value));
  }
  // Must follow open() directly: once text or a child has been written, the start tag is finished
  // and takes no more attributes.
  void attr(const char* name, std::string_view value) { xml_.writeAttribute(QLatin1String(name), xmlText(value)); }
  // The outer element is in the eures namespace, the inner one in hr. writeStudies builds its
  // dates by hand because its outer elements belong to the default Europass namespace.
  void formattedDate(const char* name, const std::string& date) {
    if (date.empty()) return;
    open(kEures, name);
    leaf(kHr, "FormattedDateTime", date);
    close();
  }

 private:
  QXmlStreamWriter xml_;
};

void writePerson(Writer& w, const Json& state) {
  const Json& profile = map(state, "profile");
  w.open(kEuropass, "CandidatePerson");
  const std::string name = trim(text(profile, "fullName"));
  const size_t space = name.find(' ');
  w.open(kEuropass, "PersonName");
  // The first word is the family name and the rest the given names: "Popescu Ana Maria" gives
  // "Popescu" and "Ana Maria". A single word becomes the family name, with an empty GivenName.
  w.leaf(kOa, "GivenName", space == std::string::npos ? "" : trim(name.substr(space + 1)));
  w.leaf(kHr, "FamilyName", name.substr(0, space));
  w.close();
  const auto channel = [&](const char* code, const std::string& uri) {
    if (uri.empty()) return;
    w.open(kEuropass, "Communication");
    w.leaf(kEuropass, "ChannelCode", code);
    w.leaf(kOa, "URI", uri);
    w.close();
  };
  channel("Email", trim(text(profile, "email")));
  // The official editor refuses a telephone without its country's dialing code: a number without
  // one is taken as Romanian, its leading 0 dropped.
  std::string digits;
  for (char c : text(profile, "phone")) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::string phone = trim(text(profile, "phone"));
  if (!digits.empty()) {
    // Romania's code and the full digits are the starting values; the branches below replace them
    // when the number says more. "0721" matches the last branch and becomes 40 and "721".
    std::string dialing = "40", number = digits;
    if (phone.starts_with("+")) {
      const size_t end = phone.find_first_of(" -(/.");
      std::string code;
      // The code runs from the plus to the first separator: "+373 22 123" gives "373", leaving
      // "22123". Without a separator the first two digits are taken, so "+40721" gives "40" and
      // "721".
      for (char c : phone.substr(1, end == std::string::npos ? 2 : end - 1)) {
        if (c >= '0' && c <= '9') code += c;
      }
      if (!code.empty() && code.size() <= 3) {
        dialing = code;
        number = digits.substr(code.size());
      }
    } else if (digits.starts_with("00") && digits.size() > 4) {
      // After the 00 the next two digits are the code: "0040721" gives "40" and "721". The length
      // test above ensures that at least one digit is left for the number.
      dialing = digits.substr(2, 2);
      number = digits.substr(4);
    } else if (digits.starts_with("0")) {
      number = digits.substr(1);
    }
    w.open(kEuropass, "Communication");
    w.leaf(kEuropass, "ChannelCode", "Telephone");
    w.leaf(kEuropass, "UseCode", "mobile");
    w.leaf(kEuropass, "CountryDialing", dialing);
    w.leaf(kOa, "DialNumber", number);
    // 40 is the one dialing code tied to a country here, so other numbers go out without a
    // CountryCode.
    if (dialing == "40") w.leaf(kEuropass, "CountryCode", "ro");
    w.close();
  }
  channel("Web", trim(text(profile, "website")));
  if (const std::string location = trim(text(profile, "location")); !location.empty()) {
    w.open(kEuropass, "Communication");
    w.open(kEuropass, "Address");
    w.attr("type", "home");
    w.leaf(kOa, "CityName", location);
    w.close();
    w.close();
  }
  for (const std::string& nationality : euroLines(text(profile, "nationality"))) {
    // Nationalities may be separated by lines or commas. A part for which nationalityCode gives
    // nothing is left out, as this element has no free-text form here.
    for (const QString& part : QString::fromStdString(nationality).split(u',')) {
      if (const std::string code = nationalityCode(part.toStdString()); !code.empty()) {
        w.leaf(kEuropass, "NationalityCode", code);
      }
    }
  }
  if (const std::string birth = birthDate(text(profile, "birthDate")); !birth.empty()) w.leaf(kHr, "BirthDate", birth);
  // The mother tongues: the profile's, and the languages listed with "Limbă maternă" as their level.
  std::vector<std::string> mother;
  const auto addMother = [&](const std::string& language) {
    const std::string t = trim(language);
    if (t.empty()) return;
    for (const std::string& m : mother) {
      // Names are compared by their matching form, and the first spelling met is kept. The
      // profile's languages are added first, so theirs wins over that of a language entry.
      if (matchingForm(m) == matchingForm(t)) return;
    }
    mother.push_back(t);
  };
  for (const QString& part : QString::fromStdString(text(profile, "nativeLanguage")).split(u',')) addMother(part.toStdString());
  for (const Json& entry : list(state, "languageEntries")) {
    if (text(entry, "level") == "Limbă maternă") addMother(text(entry, "language"));
  }
  for (const std::string& language : mother) {
    const std::string code = languageCode(language);
    w.open(kEuropass, "PrimaryLanguageCode");
    // A language without a code is written by name and marked FREE_TEXT. The corresponding mark on
    // a CompetencyID in writeLanguages is spelled FREETEXT.
    w.attr("name", code.empty() ? "FREE_TEXT" : "NORMAL");
    w.xml().writeCharacters(xmlText(code.empty() ? language : code));
    w.close();
  }
  w.close();
}

void writeJobs(Writer& w, const Json& state) {
  const std::vector<const Json*> jobs = sortedJobs(state);
  // With no jobs there is no EmploymentHistory at all. europassXml tests the same list before
  // naming the section, so the two conditions must stay alike.
  if (jobs.empty()) return;
  const auto byPost = activitiesByPost(state);
  w.open(kEuropass, "EmploymentHistory");
  for (const Json* job : jobs) {
    w.open(kEuropass, "EmployerHistory");
    w.leaf(kHr, "OrganizationName", trim(text(*job, "institution")));
    w.leaf(kHr, "IndustryCode", "P");
    w.open(kEuropass, "PositionHistory");
    w.open(kEuropass, "PositionTitle");
    w.attr("typeCode", "FREETEXT");
    w.xml().writeCharacters(xmlText(trim(text(*job, "role"))));
    w.close();
    const bool current = flag(*job, "current");
    w.open(kEures, "EmploymentPeriod");
    w.formattedDate("StartDate", validDate(text(*job, "start")));
    // A current job gets no end date even if the state still holds one, so the period cannot
    // contradict its CurrentIndicator.
    if (!current) w.formattedDate("EndDate", validDate(text(*job, "end")));
    w.leaf(kHr, "CurrentIndicator", current ? "true" : "false");
    w.close();
    std::vector<std::string> items;
    // Activities are joined to their job by its id. A job without any simply has no bullet list,
    // and activities whose text is blank are skipped.
    if (const auto it = byPost.find(text(*job, "id")); it != byPost.end()) {
      for (const Json* a : it->second) {
        if (const std::string t = trim(text(*a, "text")); !t.empty()) items.push_back(t);
      }
    }
    // The overview's paragraphs come first, then the activities as one list, all in a single HTML
    // string.
    const std::string description = paragraphs(text(*job, "overview")) + bulleted(items);
    if (!description.empty()) w.leaf(kOa, "Description", description);
    if (const std::string city = trim(text(*job, "location")); !city.empty()) w.leaf(kEuropass, "City", city);
    w.close();
    w.close();
  }
  w.close();
}

void writeStudies(Writer& w, const Json& state) {
  const std::vector<const Json*> studies = sortedEducation(state);
  if (studies.empty()) return;
  w.open(kEuropass, "EducationHistory");
  for (const Json* study : studies) {
    w.open(kEuropass, "EducationOrganizationAttendance");
    w.leaf(kHr, "OrganizationName", trim(text(*study, "institution")));
    const std::string start = validDate(text(*study, "start")), end = validDate(text(*study, "end"));
    // The period is written when at least one date is valid, and then holds just the valid ones,
    // so no empty AttendancePeriod appears.
    if (!start.empty() || !end.empty()) {
      w.open(kEuropass, "AttendancePeriod");
      if (!start.empty()) {
        w.open(kEuropass, "StartDate");
        w.leaf(kHr, "FormattedDateTime", start);
        w.close();
      }
      if (!end.empty()) {
        w.open(kEuropass, "EndDate");
        w.leaf(kHr, "FormattedDateTime", end);
        w.close();
      }
      w.close();
    }
    w.open(kEuropass, "EducationDegree");
    const std::string title = trim(text(*study, "title"));
    // A study without a title is named by its type, so the degree name is not left blank when a
    // type is known.
    w.leaf(kHr, "DegreeName", title.empty() ? text(*study, "type") : title);
    if (const std::string details = paragraphs(text(*study, "details")); !details.empty()) {
      w.leaf(kEuropass, "OccupationalSkillsCovered", details);
    }
    w.close();
    w.close();
  }
  w.close();
}

// Answers whether any language was written, which decides if europassXml lists the section.
// PersonQualifications is opened at the first usable entry and closed only in that case, so a CV
// without foreign languages gets no empty element.
bool writeLanguages(Writer& w, const Json& state) {
  bool any = false;
  for (const Json& entry : list(state, "languageEntries")) {
    const std::string name = trim(text(entry, "language"));
    // Mother tongues are skipped because writePerson has already written them as
    // PrimaryLanguageCode.
    if (name.empty() || text(entry, "level") == "Limbă maternă") continue;
    if (!any) w.open(kEuropass, "PersonQualifications");
    any = true;
    // Runs parallel to LANGUAGE_SKILLS, by index: the order must match, and a skill added there
    // needs a code here, or the loop below reads past the end.
    static constexpr const char* kDimensions[] = {"CEF-Understanding-Listening", "CEF-Understanding-Reading",
                                                  "CEF-Speaking-Interaction", "CEF-Speaking-Production",
                                                  "CEF-Writing-Production"};
    const std::string code = languageCode(name);
    w.open(kEuropass, "PersonCompetency");
    w.open(kEuropass, "CompetencyID");
    w.attr("schemeName", code.empty() ? "FREETEXT" : "NORMAL");
    w.xml().writeCharacters(xmlText(code.empty() ? name : code));
    w.close();
    w.leaf(kHr, "TaxonomyID", "language");
    const Json levels = skillLevelsOf(entry);
    for (size_t i = 0; i < LANGUAGE_SKILLS.size(); ++i) {
      const std::string level = text(levels, LANGUAGE_SKILLS[i]);
      if (level.empty()) continue;
      w.open(kEures, "CompetencyDimension");
      w.leaf(kHr, "CompetencyDimensionTypeCode", kDimensions[i]);
      w.open(kEures, "Score");
      w.leaf(kHr, "ScoreText", level);
      w.close();
      w.close();
    }
    w.close();
  }
  if (any) w.close();
  return any;
}

// Writes nothing unless the photo is an image data URL. The whole URL, its "data:image/" prefix
// included, is encoded in base64, not just the picture's bytes. fromRawData does not copy, so the
// local string has to live until the encoding is done.
void writePhoto(Writer& w, const Json& profile) {
  const std::string photo = text(profile, "photo");
  if (!photo.starts_with("data:image/")) return;
  w.open(kEures, "Attachment");
  w.leaf(kOa, "EmbeddedData", QByteArray::fromRawData(photo.data(), qsizetype(photo.size())).toBase64().toStdString());
  w.leaf(kOa, "FileType", "photo");
  w.leaf(kHr, "Instructions", "ProfilePicture");
  w.close();
}

// One custom section per entry: the official editor keeps only the last entry of a section.
void writeOthers(Writer& w, const std::string& title, const std::string& entryTitle, const std::string& description,
                 const std::string& date, std::vector<std::string>& sections) {
  w.open(kEuropass, "Others");
  w.leaf(kEuropass, "Title", title);
  w.open(kEuropass, "Other");
  w.leaf(kEuropass, "Title", entryTitle);
  if (!description.empty()) w.leaf(kEuropass, "Description", description);
  if (!date.empty()) w.leaf(kEuropass, "Date", date);
  w.close();
  w.close();
  // A title is recorded once, however many entries share it. The vector keeps the order of first
  // use, which becomes the order of the sections.
  if (std::find(sections.begin(), sections.end(), title) == sections.end()) sections.push_back(title);
}

}  // namespace

std::string europassXml(const Json& state) {
  QByteArray out;
  Writer w(out);
  QXmlStreamWriter& xml = w.xml();
  const Json& profile = map(state, "profile");
  xml.writeStartDocument();
  // The namespaces are declared before the first element is opened, so that they all land on
  // Candidate and its descendants can share the prefixes.
  xml.writeDefaultNamespace(kEuropass);
  xml.writeNamespace(kHr, QStringLiteral("hr"));
  xml.writeNamespace(kOa, QStringLiteral("oa"));
  xml.writeNamespace(kEures, QStringLiteral("eures"));
  w.open(kEuropass, "Candidate");
  w.open(kHr, "DocumentID");
  w.attr("schemeVersionID", "4.0");
  w.close();
  w.open(kEuropass, "CandidateSupplier");
  w.leaf(kHr, "PartyID", "EWA");
  w.leaf(kHr, "PartyName", "Owner");
  w.close();
  writePerson(w, state);

  w.open(kEuropass, "CandidateProfile");
  w.attr("languageCode", "ro");
  if (const std::string summary = paragraphs(text(profile, "summary")); !summary.empty()) {
    w.leaf(kHr, "ExecutiveSummary", summary);
  }
  // Filled in the order the sections are written and used for SectionsOrder below. Moving a
  // section means moving its entry here too.
  std::vector<std::string> sections;
  writeJobs(w, state);
  if (!sortedJobs(state).empty()) sections.push_back("work-experience");
  writeStudies(w, state);
  if (!sortedEducation(state).empty()) sections.push_back("education-training");
  if (writeLanguages(w, state)) sections.push_back("language");
  writePhoto(w, profile);
  // Marks where the custom sections begin. With jobs and languages only it is 2, so indexes 0 and
  // 1 stay unmarked and a "Realizări" section at index 2 gets Custom. Built-in sections must
  // therefore be added before this line.
  const size_t builtIn = sections.size();
  for (const Json* a : sortedAchievements(state)) {
    std::string description = paragraphs(text(*a, "details"));
    // Role, institution and link have no element of their own in a custom entry, so each filled
    // one becomes a labelled paragraph after the details.
    for (const auto& [label, key] : {std::pair{"Rol", "role"}, {"Instituție", "institution"}, {"Link", "link"}}) {
      if (const std::string v = trim(text(*a, key)); !v.empty()) description += "<p>" + esc(std::string(label) + ": " + v) + "</p>";
    }
    const std::string type = trim(text(*a, "type"));
    writeOthers(w, type.empty() ? "Realizări" : type, trim(text(*a, "title")), description, trim(text(*a, "date")), sections);
  }
  if (const std::string licence = trim(text(profile, "drivingLicense")); !licence.empty()) {
    // The licence is the entry's title and the description stays empty, unlike the skill sections
    // below, where the section's title is repeated and the text goes into the description.
    writeOthers(w, EUROPASS_DRIVING_SECTION, licence, "", "", sections);
  }
  for (const auto& [title, key] : {std::pair{EUROPASS_DIGITAL_SECTION, "digitalSkills"},
                                   {EUROPASS_MANAGERIAL_SECTION, "managerialSkills"},
                                   {EUROPASS_PEDAGOGICAL_SECTION, "pedagogicalSkills"}}) {
    if (const std::string lines = paragraphs(text(state, key)); !lines.empty()) {
      writeOthers(w, title, title, lines, "", sections);
    }
  }
  w.close();  // CandidateProfile

  w.open(kEuropass, "RenderingInformation");
  w.open(kEuropass, "Design");
  w.open(kEuropass, "SectionsOrder");
  for (size_t i = 0; i < sections.size(); ++i) {
    w.open(kEuropass, "Section");
    w.leaf(kEuropass, "Title", sections[i]);
    if (i >= builtIn) w.leaf(kEuropass, "Custom", "true");
    w.close();
  }
  // Closes SectionsOrder, Design and RenderingInformation, in that order, before Candidate.
  w.close();
  w.close();
  w.close();
  w.close();  // Candidate
  xml.writeEndDocument();
  return out.toStdString();
}

}  // namespace cv
