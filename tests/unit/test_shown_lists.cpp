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


TEST(ShownLists, KeyedItemsThatChangedAreReplacedInTheirPlace) {
  const auto keyed = [](const std::vector<std::pair<const char*, const char*>>& kv) {
    std::vector<cv::ListItem> out;
    for (const auto& [k, m] : kv) out.push_back({k, std::string("<p id=\"") + k + "\">" + m + "</p>"});
    return out;
  };
  cv::ShownLists lists;
  lists.drawn("jobsList", keyed({{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  // b changed: only b goes and comes back before c.
  cv::Patch p;
  lists.show(p, "jobsList", keyed({{"a", "1"}, {"b", "2*"}, {"c", "3"}}));
  EXPECT_EQ(p.dump(), R"([["remove","b"],["insert","c","beforebegin","<p id=\"b\">2*</p>"]])");
  // The last one changed and a new one added at the end.
  cv::Patch q;
  lists.show(q, "jobsList", keyed({{"a", "1"}, {"b", "2*"}, {"c", "3*"}, {"d", "4"}}));
  EXPECT_EQ(q.dump(), R"([["remove","c"],["insert","jobsList","beforeend","<p id=\"c\">3*</p><p id=\"d\">4</p>"]])");
  // Typed into on the page: sent again even though the document says the same.
  lists.editedOnPage("jobsList", "a");
  cv::Patch r;
  lists.show(r, "jobsList", keyed({{"a", "1"}, {"b", "2*"}, {"c", "3*"}, {"d", "4"}}));
  EXPECT_EQ(r.dump(), R"([["remove","a"],["insert","b","beforebegin","<p id=\"a\">1</p>"]])");
  // Unchanged items out of order: written whole.
  cv::Patch w;
  lists.show(w, "jobsList", keyed({{"b", "2*"}, {"a", "1"}, {"c", "3*"}, {"d", "4"}}));
  ASSERT_EQ(w.steps().size(), 1u);
  EXPECT_EQ(w.steps()[0][0], "html");
}
