// How a patch merges its steps: the last step that sets something of an element is the one the
// page applies, and the page it leaves is the one the steps leave applied one by one (each case's
// expected page).
#include <gtest/gtest.h>

#include <functional>

#include "runtime/page_markup.h"
#include "runtime/patch.h"

namespace {

// Runs a table of step sequences through a patch and checks two things for each: how many steps
// survive the merging, and what markup a small fixed page has after the surviving steps are
// applied. The expected markup is written out by hand as the result of the unmerged sequence, so a
// merge that drops or reorders too much shows up there. A second test compares the dumped steps
// directly, for focus, selection and notifications.
struct Case {
  const char* name;
  std::function<void(cv::Patch&)> steps;
  size_t sent;           // steps left once merged
  const char* expected;  // the page's markup once the patch is applied
};

// M sits inside L so that drawing L again or splicing it replaces M; x already has a class, so
// class steps must leave k in place.
constexpr const char* kPage =
    R"(<div id="A">a</div><input id="B" value="b"><div id="L"><p id="M">m</p></div><p id="x" class="k">x</p>)";

}  // namespace

TEST(Patch, LaterStepsTakeThePlaceOfEarlierOnesAndThePageIsTheSame) {
  const Case cases[] = {
      {"html, text, html: the last content wins",
       [](cv::Patch& p) { p.html("A", "<b>1</b>"), p.text("A", "two"), p.html("A", "<i>3</i>"); }, 1,
       R"(<div id="A"><i>3</i></div><input id="B" value="b"><div id="L"><p id="M">m</p></div><p id="x" class="k">x</p>)"},
      {"other elements stay", [](cv::Patch& p) { p.html("A", "1"), p.value("B", "x"), p.html("A", "2"); }, 2,
       R"(<div id="A">2</div><input id="B" value="x"><div id="L"><p id="M">m</p></div><p id="x" class="k">x</p>)"},
      {"a step on an element that a later html draws again stays after it",
       [](cv::Patch& p) { p.text("M", "first"), p.html("L", R"(<p id="M">new</p>)"), p.text("M", "last"); }, 2,
       R"(<div id="A">a</div><input id="B" value="b"><div id="L"><p id="M">last</p></div><p id="x" class="k">x</p>)"},
      {"a control drawn again takes the value set after it",
       [](cv::Patch& p) {
         // The second html for A replaces the first, and C's last value must follow it: placed
         // earlier, it would be lost when the input is drawn again. Left are B's value, one html
         // and C's "d".
         p.value("B", "1"), p.html("A", R"(<input id="C">)"), p.value("C", "c"), p.html("A", R"(<input id="C">)"),
             p.value("C", "d");
       },
       3,
       R"(<div id="A"><input id="C" value="d"></div><input id="B" value="1"><div id="L"><p id="M">m</p></div><p id="x" class="k">x</p>)"},
      {"attributes by name, classes by selector and name",
       [](cv::Patch& p) {
         // Removing title replaces setting it, while hidden has another name and stays: two steps
         // left.
         p.attr("A", "title", "t"), p.attr("A", "hidden", ""), p.removeAttr("A", "title");
         p.cls("#x", "on", true), p.cls("#x", "off", true), p.cls("#x", "on", false);
       },
       4,
       R"(<div id="A" hidden="">a</div><input id="B" value="b"><div id="L"><p id="M">m</p></div><p id="x" class="k off">x</p>)"},
      {"a structural step between keeps both",
       [](cv::Patch& p) {
         // Both texts of N stay, although the remove between them concerns M, so all five steps
         // are sent.
         p.text("M", "1"), p.insert("L", "beforeend", R"(<i id="N"></i>)"), p.text("N", "n"), p.remove("M"),
             p.text("N", "3");
       },
       5, R"(<div id="A">a</div><input id="B" value="b"><div id="L"><i id="N">3</i></div><p id="x" class="k">x</p>)"},
      {"a splice between keeps both",
       [](cv::Patch& p) {
         // The first text reaches the old M, the second the M brought by the splice, so neither
         // replaces the other.
         p.text("M", "1"), p.splice("L", 0, 1, R"(<p id="M">s</p><p id="O">o</p>)"), p.text("M", "2");
       },
       3,
       R"(<div id="A">a</div><input id="B" value="b"><div id="L"><p id="M">2</p><p id="O">o</p></div><p id="x" class="k">x</p>)"},
  };
  for (const Case& k : cases) {
    cv::Patch merged;
    k.steps(merged);
    EXPECT_EQ(merged.steps().size(), k.sent) << k.name;
    cv::PageMarkup page(kPage);
    page.apply(merged.steps());
    EXPECT_EQ(page.markup(), k.expected) << k.name;
    // An empty list means the page passed over none of the merged steps.
    EXPECT_EQ(page.skipped, Json::array()) << k.name;
  }
}

TEST(Patch, OneFocusAndNotificationsNeverMerged) {
  cv::Patch p;
  // The select replaces the earlier focus even with a value step between them.
  p.focus("A"), p.value("B", ""), p.select("C");
  p.toast("a"), p.toast("a"), p.alert("c"), p.click("d"), p.click("d");
  EXPECT_EQ(
      p.dump(),
      R"([["value","B",""],["select","C"],["toast","a"],["toast","a"],["alert","c"],["click","d"],["click","d"]])");
}
