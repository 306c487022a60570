#pragma once
// Checks shared by the tests of the generated formulations: the opening word, the likeness of two
// formulations and the terms they no longer use.
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <string>
#include <string_view>

#include "base/text_rules.h"

namespace cv {

// The first word, without a comma that may follow it ("Coordonarea", "Participarea,").
inline QString openingWord(const QString& text) {
  return text.section(QRegularExpression(QStringLiteral("[ ,]")), 0, 0);
}

// Likeness: the share of distinct pairs of adjacent words that the two comparison forms have in
// common (the Jaccard index over word pairs), from 0 (none shared) to 1 (the same pairs).
inline QSet<QString> wordPairs(std::string_view text) {
  const QStringList words =
      QString::fromStdString(normalizedText(text)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QSet<QString> pairs;
  for (qsizetype i = 1; i < words.size(); ++i) pairs.insert(words[i - 1] + QLatin1Char(' ') + words[i]);
  return pairs;
}

inline double wordPairLikeness(const QSet<QString>& a, const QSet<QString>& b) {
  const qsizetype all = (a | b).size();
  return all == 0 ? 0.0 : double((a & b).size()) / double(all);
}

inline double wordPairLikeness(std::string_view a, std::string_view b) {
  return wordPairLikeness(wordPairs(a), wordPairs(b));
}

// Two formulations of different roles or criteria stay below this likeness.
inline constexpr double kMaxLikeness = 0.25;

// The first term of `text` that the formulations no longer use, or the empty text: the
// inspectorate by its initials (the texts say "inspectoratul școlar"), the former name of
// companies, the pupils' council written with capitals, the transferable professional credits
// (ECTS credits since OME 3.986/2025), the internal regulation (ROFUIP 2024 names the
// "regulamentul de ordine interioară"), the former quality agency's platform, the dated
// "instructiv-educativ", "PSI", "legislația calității", the semesters of a school year now in
// modules, and ROFUIP articles numbered after the former regulation.
inline std::string outdatedTerm(std::string_view text) {
  static const QRegularExpression outdated(
      QStringLiteral("\\bISJ\\b|agenți\\w* economic\\w*|Consiliu\\w* școlar|consiliu\\w* Școlar|"
                     "\\w*transferabil\\w*|regulament\\w* intern\\b|ARACIP|instructiv-educativ|\\bPSI\\b|"
                     "legislați\\w* calității|\\bsemestr\\w*|ROFUIP, art\\."),
      QRegularExpression::UseUnicodePropertiesOption);
  return outdated.match(QString::fromStdString(std::string(text))).captured().toStdString();
}

}  // namespace cv
