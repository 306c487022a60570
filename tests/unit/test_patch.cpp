// How a patch merges its steps: the last step that sets something of an element is the one the
// page applies, and nothing moves across a structural step.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/patch.h"

namespace {

// One sequence of calls on a patch and the JSON it must leave. The calls in a row are joined by
// the comma operator, which runs them from left to right, so they are made as written.
struct Case {
  const char* name;
  std::function<void(cv::Patch&)> steps;
  const char* expected;  // the patch's JSON
};

}  // namespace

// A merged step takes the slot of the earlier one instead of going to the end: html A, value B,
// html A leaves A first with "2". A splice, insert or remove ends that: text A "1", insert, text A
// "2", remove, text A "3" keeps all five steps.
TEST(Patch, LaterStepsTakeThePlaceOfEarlierOnesUnlessAStructuralStepCameBetween) {
  const Case cases[] = {
      {"html, text, html: the last content wins",
       [](cv::Patch& p) { p.html("A", "<b>1</b>"), p.text("A", "two"), p.html("A", "<i>3</i>"); },
       R"([["html","A","<i>3</i>"]])"},
      {"html then text: the text wins",
       [](cv::Patch& p) { p.html("A", "<b>1</b>"), p.text("A", "two"); },
       R"([["text","A","two"]])"},
      {"other elements keep their order",
       [](cv::Patch& p) { p.html("A", "1"), p.value("B", "x"), p.html("A", "2"); },
       R"([["html","A","2"],["value","B","x"]])"},
      {"value and check of one element are different things",
       [](cv::Patch& p) { p.value("A", "x"), p.check("A", true), p.value("A", "y"); },
       R"([["value","A","y"],["check","A",true]])"},
      {"attributes by name, classes by selector and name",
       [](cv::Patch& p) {
         // Removing is recorded as the same attribute set to null, so it replaces the earlier "t"
         // in its slot. "hidden" with an empty string is still set, not removed.
         p.attr("A", "title", "t"), p.attr("A", "hidden", ""), p.removeAttr("A", "title");
         p.cls("#x", "on", true), p.cls("#x", "off", true), p.cls("#x", "on", false);
       },
       R"([["attr","A","title",null],["attr","A","hidden",""],["class","#x","on",false],["class","#x","off",true]])"},
      {"a splice between keeps both",
       [](cv::Patch& p) { p.html("A", "1"), p.splice("L", 0, 1, ""), p.html("A", "2"); },
       R"([["html","A","1"],["splice","L",0,1,""],["html","A","2"]])"},
      {"an insert or a remove between keeps both",
       [](cv::Patch& p) { p.text("A", "1"), p.insert("L", "beforeend", "<i></i>"), p.text("A", "2"), p.remove("M"), p.text("A", "3"); },
       R"([["text","A","1"],["insert","L","beforeend","<i></i>"],["text","A","2"],["remove","M"],["text","A","3"]])"},
      {"one focus: select takes the place of focus",
       [](cv::Patch& p) { p.focus("A"), p.value("B", ""), p.select("C"); },
       R"([["select","C"],["value","B",""]])"},
      {"notifications are never merged",
       [](cv::Patch& p) { p.toast("a"), p.toast("b"), p.alert("c"), p.click("d"), p.click("d"); },
       R"([["toast","a"],["toast","b"],["alert","c"],["click","d"],["click","d"]])"},
  };
  for (const Case& k : cases) {
    // A new patch for each row, since steps left from the row before would merge with the next
    // ones.
    cv::Patch p;
    k.steps(p);
    // The dump is compared as one string, so the order of the steps is checked along with their
    // content.
    EXPECT_EQ(p.dump(), k.expected) << k.name;
  }
}
