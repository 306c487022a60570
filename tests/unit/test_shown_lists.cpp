// The lists the page shows: what a new list of items sends, from what the page holds.
#include <gtest/gtest.h>

#include "runtime/shown_lists.h"
#include "state/json.h"

namespace {

std::vector<cv::ListItem> items(const std::vector<std::string>& markups) {
  std::vector<cv::ListItem> out;
  for (const std::string& m : markups) out.push_back({{}, m});
  return out;
}

// Applies a list's splice steps to its children, each `<i>x</i>`.
std::vector<std::string> applySplices(std::vector<std::string> children, const cv::Patch& p) {
  for (const Json& s : p.steps()) {
    EXPECT_EQ(s[0], "splice");
    const size_t from = s[2], count = s[3];
    const std::string markup = s[4];
    children.erase(children.begin() + from, children.begin() + from + count);
    std::vector<std::string> added;
    for (size_t at = 0; at < markup.size(); at = markup.find("</i>", at) + 4) added.push_back(markup.substr(at, markup.find("</i>", at) + 4 - at));
    children.insert(children.begin() + from, added.begin(), added.end());
  }
  return children;
}
}  // namespace

TEST(ShownLists, ChangesReplaceOnlyTheChildrenThatChanged) {
  const auto kids = [](std::string_view letters) {
    std::vector<std::string> out;
    for (char ch : letters) out.push_back(std::string("<i>") + ch + "</i>");
    return out;
  };
  struct Case {
    const char *before, *after;
    size_t replaced;  // children sent again
  } cases[] = {
      {"abcde", "abcde", 0}, {"abcde", "abXde", 1}, {"", "abc", 3},        {"abc", "", 0},
      {"abcde", "XbcdY", 2}, {"abcde", "acde", 0},  {"abcde", "abcXYde", 2}, {"abc", "cab", 1},
      {"aaaa", "aa", 0},     {"abcabc", "abXabY", 2},
  };
  for (const Case& k : cases) {
    cv::ShownLists lists;
    lists.drawn("cvEuro", items(kids(k.before)));
    cv::Patch p;
    lists.show(p, "cvEuro", items(kids(k.after)));
    EXPECT_EQ(applySplices(kids(k.before), p), kids(k.after)) << k.before << " -> " << k.after;
    size_t sent = 0;
    for (const Json& s : p.steps()) sent += s[4].get<std::string>().size() / 8;
    EXPECT_EQ(sent, k.replaced) << k.before << " -> " << k.after;
  }
  // After the wrapper, the annex pages count from 1.
  cv::ShownLists lists;
  lists.drawn("cvPaper", items(kids("ab")));
  cv::Patch p;
  lists.show(p, "cvPaper", items(kids("b")), 1);
  EXPECT_EQ(p.steps()[0].dump(), R"(["splice","cvPaper",1,1,""])");
}

