// Prints every word the program itself writes into the page, one per line, sorted and without
// repeats: the texts of its catalogs (roles, criteria, activity library, competences, teaching
// and discipline profiles, legal sources, destinations, panels, studies and languages), the
// title and summary it composes for every profile and destination, and the fixed labels of the
// markup files named on the command line (their text and their placeholder, title and aria-label
// attributes). The build merges the words the plain dictionary does not know into the
// spell-checking dictionary, so the program's own vocabulary is never underlined.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <set>
#include <string>

#include "content/auto_text.h"
#include "content/criteria_catalog.h"
#include "content/profile_catalog.h"
#include "content/profile_lookup.h"
#include "content/role_catalog.h"
#include "library/competences.h"
#include "library/legal_sources.h"
#include "library/library_catalog.h"
#include "library/studies.h"
#include "panels/navigation.h"
#include "panels/profile_panel.h"
#include "state/cv_state.h"

namespace {

using namespace cv;

class WordSet {
 public:
  // A word is a run of letters (with their combining marks); an apostrophe or a hyphen between
  // two letters stays inside it, as the engine's spell-checker reads "într-o".
  void addText(const QString& text) {
    QString word;
    auto flush = [&] {
      if (!word.isEmpty()) words_.insert(word.toStdString());
      word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      const bool joiner = c == u'-' || c == u'\'' || c == u'\u2019';
      if (c.isLetter() || c.isMark()) {
        word += c;
      } else if (joiner && !word.isEmpty() && i + 1 < text.size() && text[i + 1].isLetter()) {
        word += c;
      } else {
        flush();
      }
    }
    flush();
  }
  void add(std::string_view text) { addText(QString::fromUtf8(text.data(), qsizetype(text.size()))); }
  void add(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) add(t);
  }
  // The words a reader sees in markup: its text, the titles and labels of its elements, and the
  // placeholders of the controls that are spell-checked.
  void addMarkup(const QString& html) {
    static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b.*?</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression label(QStringLiteral("\\s(?:title|aria-label)=\"([^\"]*)\""));
    static const QRegularExpression placeholder(QStringLiteral("\\splaceholder=\"([^\"]*)\""));
    QString visible = html;
    visible.remove(hidden);
    for (auto tags = tag.globalMatch(visible); tags.hasNext();) {
      const QString t = tags.next().captured();
      for (auto m = label.globalMatch(t); m.hasNext();) addText(decoded(m.next().captured(1)));
      if (!t.contains(QStringLiteral("spellcheck=\"false\"")))
        if (const auto m = placeholder.match(t); m.hasMatch()) addText(decoded(m.captured(1)));
    }
    addText(decoded(visible.replace(tag, QStringLiteral(" "))));
  }
  void print() const {
    for (const std::string& w : words_) std::printf("%s\n", w.c_str());
  }

 private:
  // Character references: the named ones markup uses for text, and numeric ones.
  static QString decoded(QString text) {
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|[a-z]+);"));
    static const QHash<QString, QChar> named{{QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},
                                             {QStringLiteral("gt"), u'>'},   {QStringLiteral("quot"), u'"'},
                                             {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), u' '}};
    QString out;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      out += text.mid(last, m.capturedStart() - last);
      const QString name = m.captured(1);
      bool ok = true;
      const uint code = name.startsWith(u"#x") ? name.mid(2).toUInt(&ok, 16)
                        : name.startsWith(u'#') ? name.mid(1).toUInt(&ok, 10)
                                                : named.value(name, QChar(u' ')).unicode();
      out += ok ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1) : QStringLiteral(" ");
      last = m.capturedEnd();
    }
    return out + text.mid(last);
  }
  std::set<std::string> words_;
};

void addRoles(WordSet& words, const Json& profile) {
  for (const RoleGroup& group : roleCatalog()) {
    words.add(group.group);
    for (const Role& role : group.roles) {
      words.add(role.title);
      words.add(role.source);
      for (const RoleVariant& v : role.variants) {
        for (const std::string* t : {&v.label, &v.groupTitle, &v.inSummary.head, &v.inSummary.of})
          words.add(fillText(profile, *t));
        for (const auto* texts : {&v.summary, &v.detailed})
          for (const std::string& t : *texts) words.add(fillText(profile, t));
      }
    }
  }
}

void addCriteria(WordSet& words) {
  for (const CriteriaGroup& group : criteriaGroups()) {
    words.add(group.title);
    words.add(group.desc);
    for (const Criterion& c : group.items) {
      for (const std::string* t : {&c.label, &c.detail, &c.cvText}) words.add(*t);
      words.add(c.activityTexts);
    }
  }
}

void addLibrary(WordSet& words, const std::vector<LibraryItem>& items) {
  for (const LibraryItem& item : items)
    for (const std::string* t : {&item.cat, &item.title, &item.text, &item.source}) words.add(*t);
}

void addCompetences(WordSet& words) {
  for (const SkillCatalog& catalog : skillCatalogs())
    for (const SkillOption& o : catalog.options())
      for (const std::string* t : {&o.label, &o.detail, &o.cv}) words.add(*t);
}

void addRule(WordSet& words, const DisciplineRule& rule) {
  words.add(rule.lead);
  words.add(rule.whenEmpty);
}

void addProfiles(WordSet& words) {
  for (const TeachingProfile& p : teachingProfileCatalog()) {
    for (const std::string* t : {&p.label, &p.defaultDiscipline, &p.roleLabel, &p.orientation}) words.add(*t);
    for (const DisciplineRule* r : {&p.groupTitle, &p.title, &p.opening, &p.summaryRole}) addRule(words, *r);
    for (const std::string* t : {&p.commission, &p.commissionOf}) words.add(*t);
    for (const auto* texts : {&p.suggestions, &p.detailed, &p.summary}) words.add(*texts);
    for (const ProfileCapacityTexts& own : p.capacityTexts)
      for (const auto* texts : {&own.summary, &own.detailed}) words.add(*texts);
  }
  for (const DisciplineProfile& d : disciplineProfileCatalog()) {
    words.add(d.label);
    for (const auto* texts : {&d.suggestions, &d.detailed, &d.summary}) words.add(*texts);
    for (const DisciplineLibraryRow& row : d.library) {
      words.add(row.title);
      words.add(row.text);
    }
  }
}

// What the program composes from a profile: title, summary, profile rows of the library and the
// adaptation hint, for every teaching profile, every discipline profile and every destination.
void addComposedTexts(WordSet& words) {
  Json state = emptyState();
  Json& profile = state["profile"];
  profile["teachingDegree"] = "Grad didactic I";
  profile["seniority"] = "18 ani";
  for (const TeachingProfile& p : teachingProfileCatalog()) {
    profile["teachingProfile"] = p.key;
    for (const DisciplineProfile& d : disciplineProfileCatalog()) {
      profile["discipline"] = d.label;
      addRoles(words, profile);
      addLibrary(words, profileLibraryData(profile));
      words.addMarkup(QString::fromStdString(profileAdaptationHintHtml(profile)));
      for (const Destination& dest : destinations()) {
        profile["targetCv"] = dest.value;
        words.add(autoTitleText(state));
        words.add(autoSummaryText(state));
      }
    }
  }
}

void addFixedLabels(WordSet& words) {
  // The program's texts name the inspectorate in full; the teacher's own texts use its initials.
  words.add("ISJ ISMB");
  for (const Destination& d : destinations())
    for (const char* t : {d.optionText, d.shortLabel, d.hint}) words.add(t);
  for (const PanelMeta& m : pageMeta()) {
    words.add(m.title);
    words.add(m.subtitle);
  }
  for (const LegalSource& s : legalSources()) {
    words.add(s.title);
    words.add(s.desc);
  }
  words.add(librarySearchSuggestions());
  for (const auto* list : {&educationTypes(), &achievementTypes(), &languageLevels(), &languageSuggestions()})
    words.add(*list);
}

}  // namespace

int main(int argc, char** argv) {
  WordSet words;
  addCriteria(words);
  addLibrary(words, libraryData());
  addCompetences(words);
  addProfiles(words);
  addComposedTexts(words);
  addFixedLabels(words);
  for (int i = 1; i < argc; ++i) {
    QFile file(QString::fromLocal8Bit(argv[i]));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "catalog_words: cannot read %s\n", argv[i]);
      return 1;
    }
    words.addMarkup(QString::fromUtf8(file.readAll()));
  }
  words.print();
  return 0;
}
