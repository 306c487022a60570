// A patch drawn into the page's markup: what markup can hold is written into the element of its
// id, the rest is kept for the view in the patch's order.
#include <gtest/gtest.h>

#include "runtime/page_fill.h"

namespace {

// One page, one patch and the three results of filling it. The rows are initialised by position,
// so a new field belongs at the end, with a default if older rows are to stay as they are.
struct Case {
  const char* name;
  const char* markup;
  const char* steps;     // the patch's JSON
  const char* expected;  // the markup once filled
  // Compared as text with the JSON dump, so it must be written compactly, without spaces between
  // the items, and in the order the steps are kept.
  const char* rest;      // the steps kept for the view
  // Rows without deferred elements leave this out and so also check that nothing is reported as
  // deferred.
  const char* deferred = "[]";  // the deferred elements' markup as served before filling
};

}  // namespace

// Markup is compared character for character, so the place of an attribute counts: a replaced one
// stays where it was, and a new one goes after those already there. In the attributes row,
// "hidden" goes, "class" turns to "d" in its place and "title" follows it.
TEST(PageFill, WritesWhatMarkupHoldsAndKeepsTheRestInOrder) {
  const Case cases[] = {
      {"an input's value, escaped",
       R"(<div><input id="a" type="text" data-bind></div>)", R"([["value","a","\"x\" & <y>"]])",
       R"(<div><input id="a" type="text" data-bind value="&quot;x&quot; &amp; &lt;y&gt;"></div>)", "[]"},
      {"a value replaces the one written before",
       R"(<input id="a" value="old" >)", R"([["value","a","new"]])", R"(<input id="a" value="new" >)", "[]"},
      {"a text area's text; a leading line break survives the parser",
       R"(<textarea id="t">x</textarea><p id="after">keep</p>)", R"([["value","t","\nline <1>"]])",
       "<textarea id=\"t\">\n\nline &lt;1&gt;</textarea><p id=\"after\">keep</p>", "[]"},
      {"a choice by option value or text; the options an earlier step drew count",
       R"(<select id="s"></select>)",
       R"([["html","s","<option value=\"\">-</option><option selected>A &amp; B</option><option>C</option>"],["value","s","C"]])",
       R"(<select id="s"><option value="">-</option><option>A &amp; B</option><option selected="">C</option></select>)", "[]"},
      {"a value no option has is left to the view",
       R"(<select id="s"><option>A</option></select>)", R"([["value","s","Z"]])",
       R"(<select id="s"><option>A</option></select>)", R"([["value","s","Z"]])"},
      {"boxes ticked and unticked",
       R"(<input id="a" type="checkbox"><input id="b" type="checkbox" checked>)",
       R"([["check","a",true],["check","b",false]])",
       R"(<input id="a" type="checkbox" checked=""><input id="b" type="checkbox">)", "[]"},
      {"content of nested elements of the same name; void elements inside",
       R"(<div id="x"><div><br><img src="a"></div><div>old</div></div><div id="y">y</div>)",
       R"([["html","x","<b>new</b>"],["text","y","a < b"]])",
       R"(<div id="x"><b>new</b></div><div id="y">a &lt; b</div>)", "[]"},
      {"attributes set, replaced and removed",
       R"(<div id="n" hidden class="c"></div>)",
       R"([["attr","n","hidden",null],["attr","n","title","t \"q\""],["attr","n","class","d"]])",
       R"(<div id="n" class="d" title="t &quot;q&quot;"></div>)", "[]"},
      {"an id inside a comment, a script or an attribute's text is no element",
       R"(<!-- <p id="z">c</p> --><script>let s = '<p id="z">';</script><p title='id="z"'>t</p><p id="z">o</p>)",
       R"([["text","z","n"]])",
       R"(<!-- <p id="z">c</p> --><script>let s = '<p id="z">';</script><p title='id="z"'>t</p><p id="z">n</p>)", "[]"},
      {"notices, focus, classes and missing elements are left to the view, in order",
       R"(<p id="a">a</p>)",
       R"([["toast","Salvat"],["text","a","b"],["focus","a"],["class","#a","on",true],["text","none","x"]])",
       R"(<p id="a">b</p>)", R"([["toast","Salvat"],["focus","a"],["class","#a","on",true],["text","none","x"]])"},
      {"a value on an element that holds none is left to the view",
       R"(<div id="d">x</div>)", R"([["value","d","v"],["check","d",true]])",
       R"(<div id="d">x</div>)", R"([["value","d","v"],["check","d",true]])"},
      {"a deferred element is served empty; its content, filled, comes first in the rest",
       R"(<p id="a">a</p><section id="later" data-deferred><input id="b"><section id="in" data-deferred>i</section></section><p id="c">c</p>)",
       R"([["toast","t"],["value","b","x"],["text","in","j"],["text","c","d"],["focus","b"]])",
       R"(<p id="a">a</p><section id="later" data-deferred></section><p id="c">d</p>)",
       R"([["html","later","<input id=\"b\" value=\"x\"><section id=\"in\" data-deferred>j</section>"],["toast","t"],["focus","b"]])",
       R"([["html","later","<input id=\"b\"><section id=\"in\" data-deferred>i</section>"]])"},
      {"markup a step draws in a deferred element holds what later steps write",
       R"(<div id="d" data-deferred></div><div id="e" data-deferred>e</div>)",
       R"([["html","d","<input id=\"f\">"],["value","f","v"],["text","e","<b id=\"g\">"],["text","g","x"]])",
       R"(<div id="d" data-deferred></div><div id="e" data-deferred></div>)",
       R"([["html","d","<input id=\"f\" value=\"v\">"],["html","e","&lt;b id=&quot;g&quot;&gt;"],["text","g","x"]])",
       R"([["html","d",""],["html","e","e"]])"},
  };
  for (const Case& c : cases) {
    // The steps are applied in order, each seeing what earlier ones drew: in the row with an empty
    // select, the "html" step draws the options and the "value" step then finds "C" among them and
    // moves "selected" to it.
    const cv::FilledPage page = cv::fillPage(c.markup, Json::parse(c.steps));
    EXPECT_EQ(page.markup, c.expected) << c.name;
    // Writes inside a deferred element are folded into one "html" step for it, placed before the
    // others. In the row with "later", the value of "b" and the text of "in" end up in that step,
    // the text of "c" goes into the served page, and only the toast and the focus follow. The
    // nested "in" gets no step of its own.
    EXPECT_EQ(page.rest.dump(), c.rest) << c.name;
    // This is the content before any step touched it, so it can be filled again with another
    // patch. In the last row "d" is recorded as empty and "e" as "e", though the rest already
    // carries their new content. There the text given to "e" is escaped, so its "<b id="g">" makes
    // no element and the step for "g" is kept.
    EXPECT_EQ(page.deferred.dump(), c.deferred) << c.name;
  }
}

// Filling the stored markup a second time must give the same kind of list as the first serving:
// the filled "html" steps first, then the steps that found no element there.
TEST(PageFill, DrawnAgainTheDeferredMarkupIsFilledAsWhenServed) {
  const Json deferred = Json::parse(R"([["html","later","<input id=\"b\" value=\"old\">"]])");
  // Only "b" exists in the deferred markup: its value turns from "old" to "y" and the step is used
  // up. The toast and the value of "a" have no place there and follow unchanged, in their order.
  const Json steps = Json::parse(R"([["value","b","y"],["toast","t"],["value","a","z"]])");
  EXPECT_EQ(cv::redrawDeferred(deferred, steps).dump(),
            R"([["html","later","<input id=\"b\" value=\"y\">"],["toast","t"],["value","a","z"]])");
  // With nothing deferred, no step can be absorbed, so the list comes back as it was.
  EXPECT_EQ(cv::redrawDeferred(Json::array(), steps), steps);
}
