/*
 * Converts typed months to the stored form, and stored months to the shown form or to a month some
 * steps away. parseMonth normalises the text, cuts it into runs of digits and letters, and reduces
 * these to a year and a month, which monthOf range-checks before stored writes them. stepMonth
 * goes through parseMonth too, while shownMonth looks only at the shape of its text. Nothing but
 * constant tables is shared, so calls need no order.
 */
#include "base/month_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "base/text_rules.h"

namespace cv {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// The months' names without diacritics (the typed word is compared in its matching form).
constexpr std::array<std::string_view, 12> kNames = {"ianuarie", "februarie", "martie",    "aprilie",
                                                     "mai",      "iunie",     "iulie",     "august",
                                                     "septembrie", "octombrie", "noiembrie", "decembrie"};
constexpr std::array<std::string_view, 12> kRoman = {"i",   "ii", "iii", "iv", "v",  "vi",
                                                     "vii", "viii", "ix", "x", "xi", "xii"};

std::string stored(int year, int month) {
  std::string out = std::to_string(year) + "-";
  if (month < 10) out += '0';
  out += std::to_string(month);
  return out;
}

// The month a word names: a Roman numeral, or the start of one month's name, at least three
// letters long ("sept", "noiem"); "nov" is the usual short form of November too. 0 when none.
int monthOfWord(std::string_view word) {
  // Numerals come before the length test below, which would turn away "i" or "xi".
  for (size_t m = 0; m < kRoman.size(); ++m) {
    if (word == kRoman[m]) return static_cast<int>(m) + 1;
  }
  // "noiembrie" does not begin with "nov", so the prefix search would miss it.
  if (word == "nov") return 11;
  // Two letters can fit two names: "iu" begins both "iunie" and "iulie".
  if (word.size() < 3) return 0;
  int found = 0;
  for (size_t m = 0; m < kNames.size(); ++m) {
    if (kNames[m].substr(0, word.size()) != word) continue;
    if (found) return 0;
    found = static_cast<int>(m) + 1;
  }
  return found;
}

bool isDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Expects digits only and has no overflow check; callers pass at most four digits.
int number(std::string_view digits) {
  int n = 0;
  for (char ch : digits) n = n * 10 + (ch - '0');
  return n;
}

// Month 0, the mark of an unrecognised month part, is turned into no value here.
std::optional<std::string> monthOf(int year, int month) {
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  return stored(year, month);
}

}  // namespace

std::optional<std::string> parseMonth(std::string_view typed) {
  const std::string text = matchingForm(trim(typed));
  // A blank is a valid answer, distinct from nullopt, so callers must tell the two apart.
  if (text.empty()) return std::string();
  if (text.size() > 40) return std::nullopt;
  // The parts: runs of digits and runs of letters; ". / - , and spaces only separate them.
  std::vector<std::string> parts;
  for (size_t i = 0; i < text.size();) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (std::isdigit(ch) || std::isalpha(ch)) {
      // A run also ends where digits meet letters, so "sept2016" gives two parts without a
      // separator.
      size_t j = i;
      const bool digits = std::isdigit(ch);
      while (j < text.size() && (digits ? std::isdigit(static_cast<unsigned char>(text[j]))
                                        : std::isalpha(static_cast<unsigned char>(text[j])))) {
        ++j;
      }
      parts.emplace_back(text.substr(i, j - i));
      i = j;
    } else if (std::string_view(". /-,").find(text[i]) != std::string_view::npos) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  // "092016", "92016": the month's digits, then the year's four.
  if (parts.size() == 1 && isDigits(parts[0]) && (parts[0].size() == 5 || parts[0].size() == 6)) {
    // "92016" splits into 9 and 2016; "201609" would read as month 20 of 1609 and is refused.
    const std::string_view all = parts[0];
    return monthOf(number(all.substr(all.size() - 4)), number(all.substr(0, all.size() - 4)));
  }
  // A day before the month ("01.09.2016") says nothing more about the month.
  if (parts.size() == 3 && isDigits(parts[0]) && parts[0].size() <= 2 && number(parts[0]) >= 1 &&
      number(parts[0]) <= 31 && isDigits(parts[2]) && parts[2].size() == 4) {
    // The day is not checked against its month: "31.02.2016" gives "2016-02".
    parts.erase(parts.begin());
  }
  if (parts.size() != 2) return std::nullopt;
  const auto monthPart = [](const std::string& p) {
    if (isDigits(p)) return p.size() <= 2 ? number(p) : 0;
    return monthOfWord(p);
  };
  if (isDigits(parts[1]) && parts[1].size() == 4) return monthOf(number(parts[1]), monthPart(parts[0]));
  if (isDigits(parts[0]) && parts[0].size() == 4) return monthOf(number(parts[0]), monthPart(parts[1]));
  return std::nullopt;
}

std::string shownMonth(std::string_view value) {
  // Only the shape is tested, so "2016-13" becomes "13.2016".
  if (value.size() == 7 && value[4] == '-' && isDigits(value.substr(0, 4)) && isDigits(value.substr(5, 2))) {
    std::string out;
    out.reserve(7);
    out.append(value.substr(5, 2)).append(".").append(value.substr(0, 4));
    return out;
  }
  return std::string(value);
}

std::string stepMonth(std::string_view value, int count) {
  const std::optional<std::string> month = parseMonth(value);
  // Text that parses but is not already in stored form, such as "09.2016", is refused.
  if (!month || month->empty() || value != *month) return "";
  // Months are counted from zero: "2016-09" is 2016 * 12 + 8 = 24200; four steps on, 24204 gives
  // "2017-01".
  const int index = number(std::string_view(*month).substr(0, 4)) * 12 + number(std::string_view(*month).substr(5, 2)) - 1;
  const int stepped = std::clamp(index + count, kFirstYear * 12, kLastYear * 12 + 11);
  return stored(stepped / 12, stepped % 12 + 1);
}

}  // namespace cv
