// Months typed as teachers write them, shown as the CV prints them, stepped by the arrow keys.
#include <gtest/gtest.h>

#include "base/month_text.h"

TEST(MonthText, TypedForms) {
  struct Case {
    const char* typed;
    // An empty string is a result of its own: blank input is accepted as no month, not rejected.
    const char* stored;  // nullptr: not a month
  };
  // With no separator the last four digits are the year, so "92016" splits into 9 and 2016, while
  // seven digits are refused. A leading day is checked, then dropped: "01.09.2016" passes and
  // "32.09.2016" does not. "ma" and "iu" fail because each begins two month names. Years run from
  // 1900 to 2100.
  const Case cases[] = {
      {"09.2016", "2016-09"},   {"9.2016", "2016-09"},        {"092016", "2016-09"},
      {"92016", "2016-09"},     {"09/2016", "2016-09"},       {"9-2016", "2016-09"},
      {"2016-09", "2016-09"},   {"2016-9", "2016-09"},        {"2016.09", "2016-09"},
      {"septembrie 2016", "2016-09"}, {"Septembrie, 2016", "2016-09"}, {"sept. 2016", "2016-09"},
      {"sep 2016", "2016-09"},  {"IX 2016", "2016-09"},       {"01.09.2016", "2016-09"},
      {"mai 2020", "2020-05"},  {"mart. 2020", "2020-03"},    {"iun 2020", "2020-06"},
      {"iul. 2020", "2020-07"}, {"noiem. 2019", "2019-11"},   {"nov 2019", "2019-11"},
      {"FEBRUARIE 2001", "2001-02"}, {"  12.1999  ", "1999-12"}, {"2016 septembrie", "2016-09"},
      {"", ""},                 {"   ", ""},
      {"13.2016", nullptr},     {"00.2016", nullptr},         {"09.16", nullptr},
      {"2016", nullptr},        {"09", nullptr},              {"ma 2016", nullptr},
      {"iu 2016", nullptr},     {"09.1899", nullptr},         {"09.2101", nullptr},
      {"septembrie", nullptr},  {"32.09.2016", nullptr},      {"09.2016.1", nullptr},
      {"09_2016", nullptr},     {"0920165", nullptr},         {"abc 2016", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> month = cv::parseMonth(c.typed);
    // Tests the pointer, not the text: "" goes into this branch, and a null pointer must not reach
    // the std::string built here.
    if (c.stored) {
      EXPECT_EQ(month, std::optional<std::string>(c.stored)) << c.typed;
    } else {
      EXPECT_FALSE(month) << c.typed << " read as " << month.value_or("");
    }
  }
}

TEST(MonthText, ShownAndStepped) {
  EXPECT_EQ(cv::shownMonth("2016-09"), "09.2016");
  EXPECT_EQ(cv::shownMonth(""), "");
  EXPECT_EQ(cv::shownMonth("sept. 2015"), "sept. 2015");  // an older document's own text
  struct Step {
    const char* from;
    int count;
    const char* to;
  };
  // Steps carry across the year: 2016-12 plus 1 gives 2017-01. At 2100-12 and 1900-01 a step
  // outwards leaves the month as it is. Text not in the stored form, such as "09.2016", gives an
  // empty string, whereas shownMonth passes such text through.
  const Step steps[] = {
      {"2016-09", 1, "2016-10"}, {"2016-12", 1, "2017-01"},  {"2016-01", -1, "2015-12"},
      {"2016-09", -12, "2015-09"}, {"2100-12", 1, "2100-12"}, {"1900-01", -1, "1900-01"},
      {"", 1, ""},               {"09.2016", 1, ""},
  };
  for (const Step& s : steps) EXPECT_EQ(cv::stepMonth(s.from, s.count), s.to) << s.from << " " << s.count;
}
