/*
 * Turns the bytes of a Europass XML into a document plus the portrait's bytes. The XML is parsed
 * under fixed bounds, then the root's name and namespace choose between two readers, one per
 * family of layouts. Each reader walks the tree and hands plain strings to a Builder, which
 * appends records to one state and gathers lists and skill texts on the side. Its finish() comes
 * last: it writes what was gathered, normalizes the state and bounds it. A failed parse, an
 * unknown root, an unreadable or oversized portrait or too many records give nothing at all.
 */
#include "library/europass_reader.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <map>

#include "base/text_rules.h"
#include "content/experience.h"
#include "library/studies.h"
#include "state/cv_state.h"
#include "state/data_file.h"
#include "state/data_url.h"
#include "state/text_bounds.h"
#include "state/xml_tree.h"

namespace cv {

namespace {

using Node = XmlTree::Node;

constexpr std::string_view kCandidateNs = "http://www.europass.eu/1.0";
// A SkillsPassport root must carry exactly this namespace; a learnerinfo root carries it with "/V"
// and more after it.
constexpr std::string_view kCedefopNs = "http://europass.cedefop.europa.eu/Europass";

// One row serves both directions: codes to a name in languageName, a name to its three-letter code
// in languageCode. `two` and `alternative` may be empty, so an empty code must be turned away
// before the rows are compared.
struct Language {
  std::string_view two, three, alternative, name;
};

// The languages of Europe and those most taught; "alternative" is the other three-letter code.
constexpr Language kLanguages[] = {
    {"ro", "ron", "rum", "Română"},    {"en", "eng", "", "Engleză"},     {"fr", "fra", "fre", "Franceză"},
    {"de", "deu", "ger", "Germană"},   {"es", "spa", "", "Spaniolă"},    {"it", "ita", "", "Italiană"},
    {"hu", "hun", "", "Maghiară"},     {"tr", "tur", "", "Turcă"},       {"ru", "rus", "", "Rusă"},
    {"el", "ell", "gre", "Greacă"},    {"la", "lat", "", "Latină"},      {"pt", "por", "", "Portugheză"},
    {"nl", "nld", "dut", "Neerlandeză"}, {"pl", "pol", "", "Poloneză"},  {"uk", "ukr", "", "Ucraineană"},
    {"bg", "bul", "", "Bulgară"},      {"sr", "srp", "", "Sârbă"},       {"hr", "hrv", "", "Croată"},
    {"cs", "ces", "cze", "Cehă"},      {"sk", "slk", "slo", "Slovacă"},  {"sl", "slv", "", "Slovenă"},
    {"sv", "swe", "", "Suedeză"},      {"da", "dan", "", "Daneză"},      {"fi", "fin", "", "Finlandeză"},
    {"no", "nor", "", "Norvegiană"},   {"et", "est", "", "Estonă"},      {"lv", "lav", "", "Letonă"},
    {"lt", "lit", "", "Lituaniană"},   {"ga", "gle", "", "Irlandeză"},   {"mt", "mlt", "", "Malteză"},
    {"sq", "sqi", "alb", "Albaneză"},  {"mk", "mkd", "mac", "Macedoneană"}, {"he", "heb", "", "Ebraică"},
    {"ar", "ara", "", "Arabă"},        {"zh", "zho", "chi", "Chineză"},  {"ja", "jpn", "", "Japoneză"},
    {"ko", "kor", "", "Coreeană"},     {"hi", "hin", "", "Hindi"},       {"", "rom", "", "Romani"},
};

// Nationalities by country code, as the profile writes them.
constexpr std::pair<std::string_view, std::string_view> kNationalities[] = {
    {"ro", "Română"},   {"md", "Moldovenească"}, {"hu", "Maghiară"},  {"de", "Germană"},   {"fr", "Franceză"},
    {"it", "Italiană"}, {"es", "Spaniolă"},      {"bg", "Bulgară"},   {"ua", "Ucraineană"}, {"rs", "Sârbă"},
    {"gr", "Greacă"},   {"at", "Austriacă"},     {"gb", "Britanică"}, {"pt", "Portugheză"}, {"pl", "Poloneză"}};

// The skills of a language by their names in each layout, in LANGUAGE_SKILLS order.
constexpr std::string_view kCedefopSkills[] = {"Listening", "Reading", "SpokenInteraction", "SpokenProduction",
                                               "Writing"};
// Compared letter for letter with the type code of a competency dimension; the index that matches
// is the slot of the level, so the order here must stay that of kCedefopSkills.
constexpr std::string_view kCandidateSkills[] = {"CEF-Understanding-Listening", "CEF-Understanding-Reading",
                                                 "CEF-Speaking-Interaction", "CEF-Speaking-Production",
                                                 "CEF-Writing-Production"};

// Only A to Z change; the bytes of letters with diacritics pass as they are. It suits codes and
// keywords, while titles in words are compared through matchingForm.
std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return out;
}

// An empty line adds nothing, so no blank line arises: "a", then "", then "b" gives "a\nb".
void addLine(std::string& to, const std::string& line) {
  if (line.empty()) return;
  if (!to.empty()) to += '\n';
  to += line;
}

// Blank parts are skipped before the separator is added, so it stands only between two real parts.
// With a missing postal code, {"", "Cluj"} gives "Cluj" without a leading space, which lets calls
// be nested for an address.
std::string joined(std::initializer_list<std::string> parts, std::string_view separator) {
  std::string out;
  for (const std::string& p : parts) {
    const std::string t = trim(p);
    if (t.empty()) continue;
    if (!out.empty()) out += separator;
    out += t;
  }
  return out;
}

// A level outside the CEFR scale becomes "", the same as a level the file does not give.
std::string cefr(std::string_view level) {
  const std::string up = upper(trim(level));
  return isCefrLevel(up) ? up : "";
}

// "2015", "2015-09" or "2015-09-01" (or longer, a time after it) as the month a post or a study
// stores: "2015-09", or "2015" when only the year is known; "" for anything else.
std::string monthOf(std::string_view date) {
  const std::string d = trim(date);
  // The length is tested first, and && stops there, so the iterators are not moved past the end of
  // a short date.
  const auto digits = [&](size_t from, size_t n) {
    return d.size() >= from + n && std::all_of(d.begin() + long(from), d.begin() + long(from + n), [](char c) {
             return c >= '0' && c <= '9';
           });
  };
  if (!digits(0, 4)) return "";
  // The month is taken only as two digits after a dash, so stoi has digits to read. "2015-09-01"
  // gives "2015-09"; "2015-13" gives "", the year being dropped together with a month that cannot
  // be.
  if (d.size() >= 7 && d[4] == '-' && digits(5, 2)) {
    const int month = std::stoi(d.substr(5, 2));
    return month >= 1 && month <= 12 ? d.substr(0, 7) : "";
  }
  // Reached without a readable month: "2015" is kept as a year, while "2015-9" has six characters
  // and gives "".
  return d.size() == 4 ? d : "";
}

// A Cedefop date: attributes year="2015" month="--09" (or children of those names, or a text).
std::string cedefopMonth(const XmlTree& x, const Node* n) {
  if (!n) return "";
  // Attributes win; a child element is asked only for the part whose attribute is empty.
  std::string year = XmlTree::attribute(*n, "year"), month = XmlTree::attribute(*n, "month");
  if (year.empty()) year = x.text(*n, "year");
  if (month.empty()) month = x.text(*n, "month");
  year = trim(year);
  month = trim(month);
  while (!month.empty() && month.front() == '-') month.erase(month.begin());
  // A month without a year says nothing, so the element's own text is tried as a whole date
  // instead.
  if (year.empty()) return monthOf(n->text);
  // monthOf wants two digits after the dash: month "--9" has become "9" by now and is padded to
  // "09", so that year "2015" gives "2015-09".
  if (month.size() == 1) month.insert(month.begin(), '0');
  return monthOf(month.empty() ? year : year + "-" + month);
}

// The birth date as the profile writes it: "12.05.1985", "05.1985" or "1985".
std::string birthDate(std::string year, std::string month, std::string day) {
  // Brings a month or a day to two digits: "--5" becomes "05" and "---12" becomes "12". Anything
  // that is not one or two digits becomes "", which the code below takes as unknown.
  const auto two = [](std::string v) {
    while (!v.empty() && v.front() == '-') v.erase(v.begin());
    if (v.size() == 1) v.insert(v.begin(), '0');
    return v.size() == 2 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }) ? v : "";
  };
  year = trim(year);
  // Without a year of four digits there is no birth date, whatever the month and the day hold.
  if (year.size() != 4 || !std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; })) return "";
  month = two(trim(month));
  day = two(trim(day));
  // A day is of no use without its month, so year "1985" with day "12" alone gives "1985".
  if (month.empty()) return year;
  return day.empty() ? month + "." + year : day + "." + month + "." + year;
}

// A code outside the table is still shown, in capitals: "ro" gives "Română", "se" gives "SE". A
// blank code gives "".
std::string nationalityName(std::string_view code) {
  const std::string c = lowerAscii(trim(code));
  for (const auto& [k, v] : kNationalities) {
    if (k == c) return std::string(v);
  }
  return upper(c);
}

// The label of an element that is either a text or holds a Label (Cedefop) or a name.
std::string labelOf(const XmlTree& x, const Node* n) {
  // Null is accepted and gives "", so callers pass the result of x.child() straight in. The first
  // path with a text that is not blank wins, and the element's own text is the last resort.
  if (!n) return "";
  for (const char* path : {"Label", "Description/Label", "Name"}) {
    const std::string t = trim(x.text(*n, path));
    if (!t.empty()) return t;
  }
  return trim(n->text);
}


// Builds the document as the file is read.
class Builder {
 public:
  Builder() : state_(emptyState()) {}

  Json& profile() { return state_["profile"]; }
  // A blank value leaves the field as it was, so a missing element cannot wipe an earlier one.
  // When several values come for the same key, the last one that is not blank stays.
  void set(const char* key, const std::string& value) {
    const std::string t = trim(value);
    if (!t.empty()) profile()[key] = t;
  }

  // Adds one job and, for each entry of `activities`, one custom activity tied to it by the job's
  // id. The dates must already be in the form monthOf gives, as they are stored unchanged.
  void post(const std::string& role, const std::string& employer, const std::string& city, const std::string& start,
            const std::string& end, bool current, const std::vector<std::string>& activities) {
    Json job = newJob();
    job["role"] = trim(role);
    job["institution"] = trim(employer);
    job["location"] = trim(city);
    job["start"] = start;
    // A current post has no end, even when the file gives one.
    job["end"] = current ? "" : end;
    job["current"] = current;
    job["employmentType"] = "";
    // The id is read before the job is moved into the list; afterwards `job` no longer holds it.
    const std::string id = text(job, "id");
    listRef(state_, "jobs").push_back(std::move(job));
    for (const std::string& a : activities) {
      const std::string activity = addCustomActivity(state_, id);
      // The record is looked up after each addition, because a list that grows can move its
      // elements. The id is compared so that text and source go only into the activity just added,
      // not into an older one that happens to be last.
      Json& record = listRef(state_, "activities").back();
      if (text(record, "id") == activity) {
        record["text"] = a;
        record["source"] = "CV Europass";
      }
    }
    ++cv_.posts;
  }

  // An `eqf` of 0 means that the file gives no usable level. Levels 6 to 8 and an unknown level
  // count as university studies, 1 to 5 as other studies: 4 gives "Alte studii", 0 gives "Studii
  // universitare".
  void study(const std::string& title, const std::string& institution, const std::string& start,
             const std::string& end, const std::string& details, int eqf) {
    addRecord(state_, educationRecords());
    // Relies on addRecord putting the new record at the end of the list; language() and
    // achievement() rely on the same.
    Json& record = listRef(state_, "education").back();
    record["type"] = eqf >= 6 ? "Studii universitare" : (eqf > 0 ? "Alte studii" : "Studii universitare");
    record["title"] = trim(title);
    record["institution"] = trim(institution);
    record["start"] = start;
    record["end"] = end;
    record["details"] = details;
    ++cv_.studies;
  }

  // A language without a name is dropped together with its levels and is not counted. The levels
  // stand in LANGUAGE_SKILLS order, "" for a skill the file does not rate; that list must not grow
  // past the five slots of the array.
  void language(const std::string& name, const std::array<std::string, 5>& levels) {
    if (name.empty()) return;
    const std::string id = addRecord(state_, languageRecords());
    listRef(state_, "languageEntries").back()["language"] = name;
    for (size_t i = 0; i < LANGUAGE_SKILLS.size(); ++i) setLanguageLevel(state_, id, LANGUAGE_SKILLS[i], levels[i]);
    ++cv_.languages;
  }

  // The profile has one field for all mother tongues, as for nationalities and licences, so the
  // names gather here and finish() writes them once.
  void motherTongue(const std::string& name) { addTo(mother_, name); }
  void nationality(const std::string& name) { addTo(nationalities_, name); }

  // An achievement: `type` one of achievementTypes(); `kept` when it stands for a section of the
  // file that has no place of its own in the program.
  void achievement(const std::string& type, const std::string& title, const std::string& date,
                   const std::string& details, bool kept) {
    // A date alone does not make an achievement. The return also comes before the count below, so
    // `keptAsAchievements` covers only records really added.
    if (trim(title).empty() && trim(details).empty()) return;
    addRecord(state_, achievementRecords());
    Json& record = listRef(state_, "achievements").back();
    record["type"] = type;
    record["title"] = trim(title);
    record["date"] = trim(date);
    record["details"] = details;
    if (kept) ++cv_.keptAsAchievements;
  }

  // `other` is a top-level key of the state, not of the profile. Texts sent to the same key become
  // lines of one text, in the order of the calls.
  void skills(const char* other, const std::string& text) { addLine(skillTexts_[other], text); }
  void driving(const std::string& licence) { addTo(driving_, licence); }

  // No portrait is a success; false means only that the bytes pass the limit for a file, and both
  // readers then give up the whole CV.
  bool photo(std::string bytes) {
    if (bytes.empty()) return true;
    if (bytes.size() > std::size_t(MAX_FILE_BYTES)) return false;
    cv_.photo = std::move(bytes);
    return true;
  }

  // To be called once, after all else: it moves the state and the result out, so the Builder is
  // spent afterwards. The gathered strings go in before normalizeState, and the bounds are applied
  // to the normalized document.
  std::optional<EuropassCv> finish() {
    if (!mother_.empty()) profile()["nativeLanguage"] = mother_;
    if (!nationalities_.empty()) profile()["nationality"] = nationalities_;
    if (!driving_.empty()) profile()["drivingLicense"] = driving_;
    for (const auto& [key, value] : skillTexts_) state_[key] = value;
    cv_.document = normalizeState(std::move(state_));
    const BoundsFound bounds = boundDocument(cv_.document);
    // Too many records refuse the whole CV, while texts that are too long are cut and only
    // counted.
    if (!bounds.tooManyRecords.empty()) return std::nullopt;
    cv_.textsCut = bounds.textsCut;
    // `cv_` is a member, so without the move the document and the portrait would be copied.
    return std::move(cv_);
  }

 private:
  // Builds a list such as "Română, Maghiară"; blank items leave no stray comma.
  static void addTo(std::string& list, const std::string& item) {
    const std::string t = trim(item);
    if (t.empty()) return;
    if (!list.empty()) list += ", ";
    list += t;
  }

  Json state_;
  EuropassCv cv_;
  std::string mother_, nationalities_, driving_;
  // Keyed by the state key each text ends under, not by the name of the section it came from.
  std::map<std::string, std::string> skillTexts_;
};

// The achievement type a section's code or title stands for; empty when none does.
std::string achievementTypeOf(std::string_view codeOrTitle) {
  const std::string c = lowerAscii(trim(codeOrTitle));
  // Fixed codes are tried first, without regard to case. A title in words falls through to the
  // loop below.
  if (c == "honors_awards" || c == "honours_awards" || c == "awards") return "Premiu / distincție";
  if (c == "publications") return "Publicație / resursă";
  if (c == "projects") return "Proiect educațional";
  if (c == "conferences" || c == "seminars") return "Conferință / comunicare";
  // Comparing through matchingForm on both sides lets a section titled with the name of one of the
  // program's own types find that type again.
  for (const std::string& t : achievementTypes()) {
    if (matchingForm(t) == matchingForm(codeOrTitle)) return t;
  }
  return "";
}

// ---- the current layout ----

std::optional<EuropassCv> readCandidate(const XmlTree& x) {
  Builder b;
  const Node& root = x.root();
  if (const Node* person = x.child(root, "CandidatePerson")) {
    b.set("fullName", joined({x.text(*person, "PersonName/FamilyName"), x.text(*person, "PersonName/GivenName")}, " "));
    // Each Communication holds one channel, told by its code, but an Address is read whatever the
    // code says.
    for (const Node* comm : x.children(*person, "Communication")) {
      const std::string channel = lowerAscii(trim(x.text(*comm, "ChannelCode")));
      if (channel == "email") b.set("email", x.text(*comm, "URI"));
      if (channel == "web") b.set("website", x.text(*comm, "URI"));
      // Both kinds of number share one field, so the last one in the file that is not blank stays.
      // CountryDialing "40" with DialNumber "21555" gives "+40 21555"; without the country part no
      // "+" is written.
      if (channel == "telephone" || channel == "mobile") {
        const std::string dialing = trim(x.text(*comm, "CountryDialing"));
        b.set("phone", joined({dialing.empty() ? "" : "+" + dialing, x.text(*comm, "DialNumber")}, " "));
      }
      if (const Node* address = x.child(*comm, "Address")) {
        b.set("location", joined({x.text(*address, "AddressLine"),
                                  joined({x.text(*address, "PostalCode"), x.text(*address, "CityName")}, " ")},
                                 ", "));
      }
    }
    for (const Node* n : x.children(*person, "NationalityCode")) b.nationality(nationalityName(n->text));
    const std::string birth = trim(x.text(*person, "BirthDate"));
    // substr throws when it starts past the end of the string, hence the length checks before the
    // month and the day. "1985-05-12" is split into "1985", "05" and "12" and gives "12.05.1985";
    // "1985-05" gives "05.1985".
    b.set("birthDate", birthDate(birth.substr(0, 4), birth.size() >= 7 ? birth.substr(5, 2) : "",
                                 birth.size() >= 10 ? birth.substr(8, 2) : ""));
    for (const Node* n : x.children(*person, "PrimaryLanguageCode")) {
      // The attribute value "normal" marks the text as a language code to be translated; otherwise
      // the text is taken as the name itself.
      const bool code = lowerAscii(XmlTree::attribute(*n, "name")) == "normal";
      b.motherTongue(code ? languageName(n->text) : trim(n->text));
    }
  }
  const Node* profile = x.child(root, "CandidateProfile");
  if (profile) {
    b.set("summary", richTextToPlain(x.text(*profile, "ExecutiveSummary")));
    for (const Node* employer : x.descendants(*profile, "EmployerHistory")) {
      const std::string name = x.text(*employer, "OrganizationName");
      std::string city;
      // The first city found at any depth under the employer serves as the default for its
      // positions; a position with a City of its own overrides it below.
      for (const Node* a : x.descendants(*employer, "Address")) {
        if (city.empty()) city = trim(x.text(*a, "CityName"));
      }
      for (const Node* position : x.children(*employer, "PositionHistory")) {
        const Node* period = x.child(*position, "EmploymentPeriod");
        // Without a period both dates are "", which stands for unknown.
        const auto date = [&](const char* which) {
          return period ? monthOf(x.text(*period, std::string(which) + "/FormattedDateTime")) : std::string();
        };
        // The indicator is looked for in the period when there is one, else directly in the
        // position; "true" and "1" both count as yes.
        const std::string current =
            lowerAscii(trim(period ? x.text(*period, "CurrentIndicator") : x.text(*position, "CurrentIndicator")));
        const std::string place = trim(x.text(*position, "City"));
        b.post(x.text(*position, "PositionTitle"), name, place.empty() ? city : place, date("StartDate"),
               date("EndDate"), current == "true" || current == "1", richTextLines(x.text(*position, "Description")));
      }
    }
    for (const Node* study : x.descendants(*profile, "EducationOrganizationAttendance")) {
      const Node* period = x.child(*study, "AttendancePeriod");
      const auto date = [&](const char* which) {
        return period ? monthOf(x.text(*period, std::string(which) + "/FormattedDateTime")) : std::string();
      };
      const std::string ongoing = lowerAscii(trim(period ? x.text(*period, "Ongoing") : ""));
      std::string details = richTextToPlain(x.text(*study, "EducationDegree/OccupationalSkillsCovered"));
      addLine(details, richTextToPlain(x.text(*study, "Description")));
      int eqf = 0;
      const std::string level = trim(x.text(*study, "EducationLevelCode"));
      // Only a single digit from 1 to 8 is a level, and subtracting '0' turns the character into
      // its number: "6" gives 6. Any other code leaves 0, which study() takes as unknown.
      if (level.size() == 1 && level[0] >= '1' && level[0] <= '8') eqf = level[0] - '0';
      b.study(x.text(*study, "EducationDegree/DegreeName"), x.text(*study, "OrganizationName"), date("StartDate"),
              ongoing == "true" ? "" : date("EndDate"), details, eqf);
    }
    for (const Node* competency : x.descendants(*profile, "PersonCompetency")) {
      const std::string taxonomy = lowerAscii(trim(x.text(*competency, "TaxonomyID")));
      const Node* idNode = x.child(*competency, "CompetencyID");
      const std::string id = idNode ? trim(idNode->text) : "";
      if (taxonomy == "language") {
        // The identifier is a language code unless its scheme name says "freetext". Without an
        // identifier the code is blank, languageName gives "", and language() drops the entry.
        const bool code = !idNode || lowerAscii(XmlTree::attribute(*idNode, "schemeName")) != "freetext";
        std::array<std::string, 5> levels;
        for (const Node* dim : x.children(*competency, "CompetencyDimension")) {
          // Within this loop `code` is the dimension's type and hides the flag above, which is
          // used again after the loop. A dimension of another type matches no slot and is ignored.
          const std::string code = trim(x.text(*dim, "CompetencyDimensionTypeCode"));
          for (size_t i = 0; i < 5; ++i) {
            if (code == kCandidateSkills[i]) levels[i] = cefr(x.text(*dim, "Score/ScoreText"));
          }
        }
        b.language(code ? languageName(id) : id, levels);
      } else {
        // Every other competency is kept as a line of text: under digital skills when the
        // taxonomy's name contains "digital", else under the pedagogical ones.
        b.skills(taxonomy.find("digital") != std::string::npos ? "digitalSkillsOther" : "pedagogicalSkillsOther", id);
      }
    }
    for (const Node* section : x.descendants(*profile, "Others")) {
      const std::string title = trim(x.text(*section, "Title"));
      const std::string type = achievementTypeOf(title);
      const auto is = [&](const char* section) { return matchingForm(title) == matchingForm(section); };
      // Null when the section is none of the three skill sections the export writes; its entries
      // then become achievements, unless they are driving licences.
      const char* skills = is(EUROPASS_DIGITAL_SECTION)      ? "digitalSkillsOther"
                           : is(EUROPASS_MANAGERIAL_SECTION)  ? "managerialSkillsOther"
                           : is(EUROPASS_PEDAGOGICAL_SECTION) ? "pedagogicalSkillsOther"
                                                              : nullptr;
      for (const Node* other : x.children(*section, "Other")) {
        if (is(EUROPASS_DRIVING_SECTION)) {
          b.driving(x.text(*other, "Title"));
          continue;
        }
        if (skills) {
          b.skills(skills, richTextToPlain(x.text(*other, "Description")));
          continue;
        }
        const std::string otherTitle = trim(x.text(*other, "Title"));
        // A section of a known type gives achievements under their own titles. For an unknown one
        // the type is "Altele", the section's title goes in front so that it is not lost, as in
        // "Hobby: Șah", and the record counts as kept.
        b.achievement(type.empty() ? "Altele" : type,
                      type.empty() ? joined({title, otherTitle}, ": ") : otherTitle, x.text(*other, "Date"),
                      richTextToPlain(x.text(*other, "Description")), type.empty());
      }
    }
  }
  for (const Node* attachment : x.descendants(root, "Attachment")) {
    const std::string kind = lowerAscii(trim(x.text(*attachment, "FileType")));
    const std::string use = lowerAscii(trim(x.text(*attachment, "Instructions")));
    // Either mark is enough to make an attachment the portrait; the others are passed over.
    if (kind != "photo" && use != "profilepicture") continue;
    const Node* embedded = x.child(*attachment, "EmbeddedData");
    std::optional<std::string> data = decodeBase64Forgiving(embedded ? std::string_view(embedded->text) : "");
    // A portrait that cannot be decoded refuses the whole CV instead of being left out silently.
    if (!data) return std::nullopt;
    // The photo is the base64 of a data URL.
    if (data->starts_with("data:")) data = decodeDataUrl(*data).bytes;
    if (!b.photo(std::move(*data))) return std::nullopt;
    // Only the first attachment marked as a portrait is read.
    break;
  }
  return b.finish();
}

// ---- the Cedefop layouts (V3.x, and the older V2.0 and V1.x, whose names differ in case) ----

std::optional<EuropassCv> readCedefop(const XmlTree& x) {
  Builder b;
  const Node& root = x.root();
  const Node* learner = x.child(root, "LearnerInfo");
  if (!learner) learner = &root;  // the older layouts: the root is the learner's information
  const Node* id = x.child(*learner, "Identification");
  // With no Identification the personal fields are looked for under the whole learner, so the code
  // below needs no second path.
  if (!id) id = learner;
  // Searches at any depth, which bridges the different nesting of the layouts; null when there is
  // no such element.
  const auto first = [&](const Node& under, std::string_view name) -> const Node* {
    const std::vector<const Node*> all = x.descendants(under, name);
    return all.empty() ? nullptr : all.front();
  };
  // Names are tried in the order given, each through its first element only; a blank label passes
  // on to the next name.
  const auto firstText = [&](const Node& under, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      if (const Node* n = first(under, name)) {
        const std::string t = labelOf(x, n);
        if (!t.empty()) return t;
      }
    }
    return std::string();
  };
  b.set("fullName", joined({firstText(*id, {"Surname", "LastName"}), firstText(*id, {"FirstName"})}, " "));
  // A contact of the V3 layout holds its value in Contact, the older layouts in the element.
  const auto contact = [&](const Node* n) {
    if (!n) return std::string();
    const std::string c = trim(x.text(*n, "Contact"));
    return c.empty() ? labelOf(x, n) : c;
  };
  b.set("email", contact(first(*id, "Email")));
  b.set("website", contact(first(*id, "Website")));
  // The mobile number first, else the first one.
  std::string phone = contact(first(*id, "Mobile"));
  for (const Node* t : x.descendants(*id, "Telephone")) {
    // Any number fills an empty phone, and one marked "mobile" replaces what is there. With a work
    // number first and a mobile second, the mobile stays; in the other order the work number does
    // not displace it.
    if (phone.empty() || lowerAscii(trim(x.text(*t, "Use/Code"))) == "mobile") phone = contact(t);
  }
  b.set("phone", phone);
  if (const Node* address = first(*id, "Address")) {
    // This `contact` is a node and hides the lambda of the same name within the block. The address
    // parts sit under it when it exists, else directly in the address.
    const Node* contact = x.child(*address, "Contact");
    const Node& a = contact ? *contact : *address;
    b.set("location", joined({firstText(a, {"AddressLine"}),
                              joined({firstText(a, {"PostalCode"}), firstText(a, {"Municipality"})}, " ")},
                             ", "));
  }
  if (const Node* birth = first(*id, "Birthdate")) {
    const std::string year = XmlTree::attribute(*birth, "year");
    if (!year.empty()) {
      b.set("birthDate", birthDate(year, XmlTree::attribute(*birth, "month"), XmlTree::attribute(*birth, "day")));
    } else {
      // Without a year attribute the element's text is read by position, as a date like
      // "1985-05-12"; the lengths are checked before each substr for the same reason as in
      // readCandidate.
      const std::string t = trim(birth->text);
      b.set("birthDate", birthDate(t.substr(0, 4), t.size() >= 7 ? t.substr(5, 2) : "", t.size() >= 10 ? t.substr(8, 2) : ""));
    }
  }
  for (const Node* n : x.descendants(*id, "Nationality")) {
    const std::string label = trim(x.text(*n, "Label"));
    // The label is taken first, then the code, then the element's own text, the last two through
    // nationalityName.
    b.nationality(!label.empty() ? label : nationalityName(x.text(*n, "Code").empty() ? n->text : x.text(*n, "Code")));
  }
  if (const Node* photo = first(*id, "Photo")) {
    const Node* data = x.child(*photo, "Data");
    // The base64 is in a Data child when there is one, else in Photo itself. Unlike the current
    // layout, it is decoded once, with no data URL inside.
    std::optional<std::string> bytes = decodeBase64Forgiving(data ? data->text : photo->text);
    if (!bytes || !b.photo(std::move(*bytes))) return std::nullopt;
  }
  // The position applied for: the headline (V3), the application (the older layouts).
  if (const Node* headline = x.child(*learner, "Headline")) {
    b.set("summary", labelOf(x, x.child(*headline, "Description")));
  } else if (const Node* application = x.child(*learner, "Application")) {
    b.set("summary", labelOf(x, application));
  }

  for (const Node* work : x.descendants(*learner, "WorkExperience")) {
    const Node* period = x.child(*work, "Period");
    const std::string current = period ? lowerAscii(trim(x.text(*period, "Current"))) : "";
    const Node* employer = x.child(*work, "Employer");
    std::string city;
    if (employer) {
      if (const Node* m = first(*employer, "Municipality")) city = labelOf(x, m);
    }
    // Missing parts become "" here, by way of labelOf and cedefopMonth or the tests for null, so
    // an incomplete entry still gives a post.
    b.post(labelOf(x, x.child(*work, "Position")), employer ? labelOf(x, x.child(*employer, "Name")) : "", city,
           period ? cedefopMonth(x, x.child(*period, "From")) : "", period ? cedefopMonth(x, x.child(*period, "To")) : "",
           current == "true", richTextLines(x.text(*work, "Activities")));
  }
  for (const Node* study : x.descendants(*learner, "Education")) {
    const Node* period = x.child(*study, "Period");
    const Node* organisation = x.child(*study, "Organisation");
    // The activities come first, then the skills on a new line, both in the one details field a
    // study has.
    std::string details = richTextToPlain(x.text(*study, "Activities"));
    addLine(details, richTextToPlain(x.text(*study, "Skills")));
    int eqf = 0;
    const std::string level = trim(x.text(*study, "Level/Code"));
    if (level.size() == 1 && level[0] >= '1' && level[0] <= '8') eqf = level[0] - '0';
    b.study(labelOf(x, x.child(*study, "Title")), organisation ? labelOf(x, x.child(*organisation, "Name")) : "",
            period ? cedefopMonth(x, x.child(*period, "From")) : "", period ? cedefopMonth(x, x.child(*period, "To")) : "",
            details, eqf);
  }
  // The label in the file wins over the code, which goes through languageName; with neither, the
  // name or the text of the element is taken.
  const auto languageOf = [&](const Node& n) {
    const Node* description = x.child(n, "Description");
    const Node& d = description ? *description : n;
    const std::string label = trim(x.text(d, "Label"));
    if (!label.empty()) return label;
    const std::string code = trim(x.text(d, "Code"));
    return code.empty() ? labelOf(x, &d) : languageName(code);
  };
  for (const Node* mother : x.descendants(*learner, "MotherTongue")) b.motherTongue(languageOf(*mother));
  // Holds pointers into the tree, which must outlive the list. The languages of the older layouts
  // are added below, so one loop reads the levels of both.
  std::vector<const Node*> foreign = x.descendants(*learner, "ForeignLanguage");
  for (const Node* language : x.descendants(*learner, "Language")) {
    // The older layouts: a language with a self-assessment is foreign, one without a mother tongue.
    if (first(*language, "Listening") || first(*language, "Reading")) {
      foreign.push_back(language);
    } else {
      b.motherTongue(languageOf(*language));
    }
  }
  for (const Node* language : foreign) {
    std::array<std::string, 5> levels;
    for (size_t i = 0; i < 5; ++i) {
      // A skill that is absent leaves its slot "", so the others keep their places.
      if (const Node* level = first(*language, kCedefopSkills[i])) levels[i] = cefr(level->text);
    }
    b.language(languageOf(*language), levels);
  }
  // Skill elements and the state keys they feed. Two rows share a key, so their texts become lines
  // of one field, in the order of this table and not of the file.
  static constexpr std::pair<std::string_view, const char*> kSkillTexts[] = {
      {"Computer", "digitalSkillsOther"}, {"Organisational", "managerialSkillsOther"},
      {"Communication", "pedagogicalSkillsOther"}, {"JobRelated", "pedagogicalSkillsOther"}};
  // A skill's rich text sits in its Description (V3), or in the element itself.
  const auto skillText = [&](const Node& s) {
    const Node* d = x.child(s, "Description");
    return richTextToPlain(d ? d->text : s.text);
  };
  const Node* skills = x.child(*learner, "Skills");
  if (skills) {
    for (const auto& [name, other] : kSkillTexts) {
      if (const Node* s = x.child(*skills, name)) b.skills(other, skillText(*s));
    }
    if (const Node* s = x.child(*skills, "Other")) b.achievement("Altele", "Alte competențe", "", skillText(*s), true);
    for (const Node* licence : x.descendants(*skills, "Licence")) b.driving(licence->text);
  }
  for (const Node* achievement : x.descendants(*learner, "Achievement")) {
    // Title may be missing: the code and the label are then "", and the description alone decides
    // whether the achievement is added. The code is tried before the label when the type is
    // chosen.
    const Node* title = x.child(*achievement, "Title");
    const std::string code = title ? x.text(*title, "Code") : "";
    const std::string label = labelOf(x, title);
    std::string type = achievementTypeOf(code);
    if (type.empty()) type = achievementTypeOf(label);
    b.achievement(type.empty() ? "Altele" : type, label, "", richTextToPlain(x.text(*achievement, "Description")),
                  type.empty());
  }
  // Searched from the root, not from the learner, so attachments beside LearnerInfo are found too.
  // Only the name and the description are kept, as in "Anexă: Diplomă".
  for (const Node* attachment : x.descendants(root, "Attachment")) {
    b.achievement("Altele", joined({"Anexă", labelOf(x, x.child(*attachment, "Name"))}, ": "), "",
                  richTextToPlain(x.text(*attachment, "Description")), true);
  }
  return b.finish();
}

}  // namespace

std::optional<EuropassCv> readEuropassXml(std::string_view bytes) {
  XmlBounds bounds;
  bounds.maxBytes = MAX_EUROPASS_XML_BYTES;
  bounds.maxDepth = MAX_EUROPASS_DEPTH;
  bounds.maxElements = MAX_EUROPASS_ELEMENTS;
  bounds.maxTextBytes = MAX_EUROPASS_TEXT_BYTES;
  // The elements named below carry base64, so their text may be as long as the whole file, while
  // other elements keep the smaller text limit.
  bounds.maxDataTextBytes = MAX_EUROPASS_XML_BYTES;
  bounds.dataElements = {"Data", "EmbeddedData", "Photo"};
  const std::optional<XmlTree> tree = XmlTree::parse(bytes, bounds);
  if (!tree) return std::nullopt;
  const Node& root = tree->root();
  if (root.name == "Candidate" && root.ns == kCandidateNs) return readCandidate(*tree);
  // The two Cedefop roots differ in their namespace test: exact for SkillsPassport, a prefix for
  // learnerinfo, so one ending in "/V2.0" passes. The learnerinfo name is compared without case
  // because the older layouts write it differently.
  if ((root.name == "SkillsPassport" && root.ns == kCedefopNs) ||
      (lowerAscii(root.name) == "learnerinfo" && root.ns.starts_with(std::string(kCedefopNs) + "/V"))) {
    return readCedefop(*tree);
  }
  return std::nullopt;
}

// The list is built at the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<std::string>& europassAttachmentNames() {
  static const std::vector<std::string> names = {"attachment.xml", "Europass-XML-Attachment.xml",
                                                 "Europass-CV-XML-Attachment.xml", "CV.xml"};
  return names;
}

std::string languageName(std::string_view code) {
  const std::string c = lowerAscii(trim(code));
  // Needed because a row may have an empty two-letter code: a blank code would match it and name a
  // language nobody gave.
  if (c.empty()) return "";
  for (const Language& l : kLanguages) {
    if (c == l.two || c == l.three || (!l.alternative.empty() && c == l.alternative)) return std::string(l.name);
  }
  // An unknown code is shown in capitals, so the language is not lost.
  return upper(c);
}

// The way back from nationalityName through the same table, compared by matchingForm. The capitals
// given there for an unknown code are no name of the table, so they give "" here.
std::string nationalityCode(std::string_view name) {
  const std::string form = matchingForm(trim(name));
  for (const auto& [code, nationality] : kNationalities) {
    if (matchingForm(nationality) == form) return std::string(code);
  }
  return "";
}

std::string languageCode(std::string_view name) {
  const std::string form = matchingForm(trim(name));
  for (const Language& l : kLanguages) {
    // Gives the main three-letter code, not the alternative one: "Franceză" gives "fra", though
    // languageName reads "fre" as well.
    if (matchingForm(l.name) == form) return std::string(l.three);
  }
  return "";
}

}  // namespace cv
