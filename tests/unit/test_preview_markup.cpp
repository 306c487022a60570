// The preview sheet's markup: element structure and classes per item kind, escaping, line
// breaks, the header with and without portrait, annex pages after the wrapper, language table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "compose/europass_model.h"
#include "compose/media_paths.h"
#include "compose/preview_markup.h"
#include "state/cv_state.h"

namespace cv {
namespace {

// The two flags are positional, strong before multiline, so field("L", text, false, true) is a
// multi-line row that isn't strong. The other members keep their defaults.
EuropassItem field(const std::string& lab, const std::string& val, bool strong = false,
                   bool multiline = false) {
  EuropassItem item;
  item.kind = "field";
  item.label = lab;
  item.value = val;
  item.strong = strong;
  item.multiline = multiline;
  return item;
}

// An empty photo gives the heading without a portrait. HeaderWithAndWithoutPortrait checks both
// forms.
EuropassItem header(std::string_view photo) {
  EuropassItem item;
  item.kind = "header";
  item.photo = photo;
  return item;
}

// The markup of one item inside the wrapper.
std::string inner(const EuropassItem& item) {
  // One item is drawn alone, so that nothing but the wrapper surrounds it. This suits items drawn
  // inside the wrapper; annex pages come after it and need the whole markup.
  const std::string html = renderPreviewHtml({item});
  const std::string open = "<div class=\"euro\">", close = "</div>";
  // rfind with position 0 can match at the very start alone, so this is a test of the prefix.
  // EXPECT is used because the ASSERT forms return without a value and can't stand in a function
  // that returns a string.
  EXPECT_EQ(html.rfind(open, 0), 0u) << html;
  EXPECT_EQ(html.substr(html.size() - close.size()), close) << html;
  // The wrapper's 18 opening and 6 closing characters are cut off, which leaves exactly the item's
  // own markup for the callers to compare.
  return html.substr(open.size(), html.size() - open.size() - close.size());
}

// Holds the five characters HTML escapes, each followed by a space and its own letter. That lets
// EveryTextIsEscaped search for a leftover such as "< c", which the escaped form, "&lt; c", can't
// contain.
constexpr const char* kRaw = "a & b < c > d ' e \" f";
constexpr const char* kEscaped = "a &amp; b &lt; c &gt; d &#39; e &quot; f";

TEST(PreviewMarkup, RowsAndSections) {
  EuropassItem section;
  section.kind = "section";
  section.title = "Informații personale";
  EuropassItem sep;
  sep.kind = "sep";
  // The field cases fix the edges: an empty strong value still gets its strong element, "\n" and
  // "\r\n" each become a single br in a multi-line value, and without multiline a line break
  // passes through unchanged.
  const std::vector<std::pair<EuropassItem, std::string>> cases = {
      {section,
       "<div class=\"euro-secrow\"><div class=\"euro-lab euro-sec\" role=\"heading\" aria-level=\"3\">Informații personale</div>"
       "<div class=\"euro-val\"></div></div>"},
      {sep, "<div class=\"euro-sep\"></div>"},
      {field("Sex", "F"),
       "<div class=\"euro-row\"><div class=\"euro-lab\">Sex</div>"
       "<div class=\"euro-val\">F</div></div>"},
      {field("Nume / Prenume", "", true),
       "<div class=\"euro-row\"><div class=\"euro-lab\">Nume / Prenume</div>"
       "<div class=\"euro-val\"><strong></strong></div></div>"},
      {field("L", "rând 1\nrând 2\r\nrând 3", false, true),
       "<div class=\"euro-row\"><div class=\"euro-lab\">L</div>"
       "<div class=\"euro-val\">rând 1<br>rând 2<br>rând 3</div></div>"},
      {field("L", "un rând\nal doilea", true),
       "<div class=\"euro-row\"><div class=\"euro-lab\">L</div>"
       "<div class=\"euro-val\"><strong>un rând\nal doilea</strong></div></div>"},
  };
  // The comparison is exact, so a change in a class, an attribute or the order of elements shows
  // here. Several cases share the kind "field"; the printed markup tells them apart.
  for (const auto& [item, expected] : cases) EXPECT_EQ(inner(item), expected) << item.kind;
}

TEST(PreviewMarkup, ActivityGroupsAndLists) {
  EuropassItem activities;
  activities.kind = "activities";
  activities.label = "Activităţi";
  // The second bullet of the first group is empty on purpose: it must still come out as an empty
  // li and not be dropped.
  activities.groups = {{"Predare", {"Unu.", ""}}, {"Comisii", {"Doi."}}};
  EXPECT_EQ(inner(activities),
            "<div class=\"euro-row\"><div class=\"euro-lab\">Activităţi</div><div class=\"euro-val\">"
            "<div class=\"euro-actgroup\">Predare</div>"
            "<ul class=\"euro-ul\"><li>Unu.</li><li></li></ul>"
            "<div class=\"euro-actgroup\">Comisii</div>"
            "<ul class=\"euro-ul\"><li>Doi.</li></ul></div></div>");

  EuropassItem list;
  list.kind = "list";
  // The label is left unset, yet the row must keep its empty label cell beside the value. The line
  // break in the last entry becomes a br although multiline isn't set, unlike in a field.
  list.items = {"Anexa 1: Diplomă (imagine)", "Notă", "Detalii\npe două rânduri"};
  EXPECT_EQ(inner(list),
            "<div class=\"euro-row\"><div class=\"euro-lab\"></div><div class=\"euro-val\">"
            "<ul class=\"euro-ul\"><li>Anexa 1: Diplomă (imagine)</li><li>Notă</li>"
            "<li>Detalii<br>pe două rânduri</li></ul></div></div>");

  // The same item is drawn again with the flag on: the group's text now stands in a p in place of
  // the ul, while the group's heading stays as it was.
  activities.paragraphs = true;
  activities.groups = {{"Predare", {"Unu. Doi."}}};
  EXPECT_EQ(inner(activities),
            "<div class=\"euro-row\"><div class=\"euro-lab\">Activităţi</div><div class=\"euro-val\">"
            "<div class=\"euro-actgroup\">Predare</div><p class=\"euro-actpara\">Unu. Doi.</p></div></div>");

  // A note has no label or value cells; its div stands directly in the wrapper.
  EuropassItem note;
  note.kind = "note";
  note.value = "Surse legislative: Legea nr. 198/2023.";
  EXPECT_EQ(inner(note), "<div class=\"euro-note\">Surse legislative: Legea nr. 198/2023.</div>");
}

// A row taller than a quarter of a printed page is let break between its bullets; a shorter one
// is kept whole, so moving it leaves at most a quarter of the page blank. Lines are counted on
// the short side: 62 characters (letters, not bytes) or a typed line break end a line, a group's
// heading takes two, and a page holds 57 (a quarter, 14).
TEST(PreviewMarkup, OnlyRowsTallerThanAQuarterPageBreakBetweenTheirBullets) {
  // Builds a row of equal groups with equal bullets and tells whether its opening tag carries the
  // class that lets it break across pages.
  const auto row = [](size_t groups, size_t bullets, const std::string& text) {
    EuropassItem item;
    item.kind = "activities";
    for (size_t g = 0; g < groups; ++g) item.groups.push_back({"Grup", std::vector<std::string>(bullets, text)});
    return inner(item).starts_with("<div class=\"euro-row euro-flow\">");
  };
  // The last text is 52 plain letters and 10 that take two bytes each in UTF-8. Counted by bytes,
  // its 72 would fill two lines, and 12 such bullets would reach 2 + 12 × 2 = 26 lines and flow.
  const std::string line(62, 'a'), twoLines(63, 'a'), letters = std::string(52, 'a') + "șțăîâȘȚĂÎÂ";
  // The cases stand on both sides of the limit: 14 lines keep the row whole, 15 or 16 let it flow.
  // Bullets of one line, of two by length and of two by a typed break must count alike, and so
  // must headings of several groups.
  const struct {
    size_t groups, bullets;
    std::string text;
    bool flows;
  } cases[] = {
      {1, 12, line, false},               // 2 + 12 = 14 lines: a quarter of a page
      {1, 13, line, true},                // 15
      {1, 6, twoLines, false},            // 2 + 6 × 2 = 14
      {1, 7, twoLines, true},             // 16
      {1, 6, line + "\n" + line, false},  // a typed line break ends a line: 14
      {1, 7, line + "\n" + line, true},   // 16
      {2, 5, line, false},                // 2 × (2 + 5) = 14
      {2, 6, line, true},                 // 16
      {1, 12, letters, false},            // 62 letters in 72 bytes are one line
  };
  for (const auto& c : cases) EXPECT_EQ(row(c.groups, c.bullets, c.text), c.flows) << c.groups << " × " << c.bullets;

  EuropassItem list;
  list.kind = "list";
  // A list has no group heading to add two lines, so 14 short entries make exactly 14 lines and
  // stay whole; the fifteenth, added below, tips the row over.
  list.items.assign(14, "Anexa");
  // The closing quote and bracket belong to the prefix, so a row with the extra class can't match
  // it.
  EXPECT_TRUE(inner(list).starts_with("<div class=\"euro-row\">"));
  list.items.push_back("Anexa");
  EXPECT_TRUE(inner(list).starts_with("<div class=\"euro-row euro-flow\">"));
}

// The printed sheet keeps a section's title and a post's first two rows with what follows: the
// next row whole, or the first two bullets of a row that flows, whose rest goes on unlabelled.
TEST(PreviewMarkup, ThePrintedSheetKeepsHeadingsAndAPostsFirstRowsWithWhatFollows) {
  // Hides the file's own field within this test, to add a bookmark. A level of 0 leaves both
  // bookmark members unset; here the post's first row, Perioada, gets level 1.
  const auto field = [](const char* label, int bookmarkLevel = 0) {
    EuropassItem it;
    it.kind = "field";
    it.label = label;
    it.value = "v";
    if (bookmarkLevel) it.bookmark = "b", it.bookmarkLevel = bookmarkLevel;
    return it;
  };
  EuropassItem section;
  section.kind = "section";
  section.title = section.bookmark = "Experienţa profesională";
  EuropassItem activities;
  activities.kind = "activities";
  activities.label = "Activităţi";
  // 20 bullets and a heading make 22 lines, above the limit of 14, so the row flows and can be
  // split after its second bullet.
  activities.groups = {{"Grup", std::vector<std::string>(20, "Text")}};
  // Seven items become four parts: the title, two rows and two bullets kept together; the other 18
  // bullets; Angajator by itself; then the second title with Nume.
  const std::vector<EuropassItem> items = {section, field("Perioada", 1), field("Funcţia"), activities, field("Angajator"),
                                           section, field("Nume")};
  const PreviewParts parts = renderPreviewParts(items, {.keeps = true});
  // ASSERT stops the test here if the count is off, since the checks below index the parts up to
  // 3.
  ASSERT_EQ(parts.rows.size(), 4u);
  // The title, the two rows and the first two bullets on one page; the rest flows on.
  EXPECT_TRUE(parts.rows[0].starts_with("<div class=\"euro-keep\"><div class=\"euro-secrow\">")) << parts.rows[0];
  EXPECT_NE(parts.rows[0].find(">Perioada<"), std::string::npos);
  EXPECT_NE(parts.rows[0].find(">Funcţia<"), std::string::npos);
  // The list closes right after two bullets, and the three closing divs end the value cell, the
  // row and the kept group. A third bullet, or a row placed after this one in the group, would
  // break the match.
  EXPECT_NE(parts.rows[0].find("<div class=\"euro-row euro-flow\"><div class=\"euro-lab\">Activităţi</div><div class=\"euro-val\">"
                               "<div class=\"euro-actgroup\">Grup</div><ul class=\"euro-ul\"><li>Text</li><li>Text</li></ul></div></div></div>"),
            std::string::npos) << parts.rows[0];
  // The remainder goes on in the same columns with an empty label cell, and the group's heading
  // isn't repeated before its bullets.
  EXPECT_TRUE(parts.rows[1].starts_with("<div class=\"euro-row euro-flow euro-rest\"><div class=\"euro-lab\"></div><div class=\"euro-val\">"
                                        "<ul class=\"euro-ul\"><li>Text</li>")) << parts.rows[1];
  EXPECT_TRUE(parts.rows[2].starts_with("<div class=\"euro-row\"><div class=\"euro-lab\">Angajator")) << parts.rows[2];
  // A title with the one short row after it.
  EXPECT_TRUE(parts.rows[3].starts_with("<div class=\"euro-keep\"><div class=\"euro-secrow\">"));
  // The three closing divs are those of the value cell, the row and the kept group, so Nume is
  // inside the group with its title.
  EXPECT_TRUE(parts.rows[3].ends_with("</div></div></div>"));
  // The same bullets, one of each, as without keeps.
  std::string all;
  // Joining the parts and counting the bullets shows that the split neither lost nor doubled one:
  // 2 in the first part and 18 in the second.
  for (const std::string& r : parts.rows) all += r;
  size_t bullets = 0;
  for (size_t at = all.find("<li>"); at != std::string::npos; at = all.find("<li>", at + 1)) ++bullets;
  EXPECT_EQ(bullets, 20u);
}

// The panel's sheet in blocks: the heading alone, a row that flows across pages alone, the other
// rows gathered by section; the same rows in the same order as without blocks.
TEST(PreviewMarkup, ThePanelsSheetGathersItsShortRowsBySection) {
  // With bullets at 0 the item gets no group at all, so an activities item needs a count to have
  // any content.
  const auto item = [](const char* kind, size_t bullets = 0) {
    EuropassItem it;
    it.kind = kind;
    it.label = "L";
    if (bullets) it.groups.push_back({"Grup", std::vector<std::string>(bullets, "Text")});
    return it;
  };
  // The activities with 60 bullets take 62 lines and flow; the one with 3 takes 5 and is gathered
  // with its neighbours. The two long ones in a row check that no empty block is put between them.
  const std::vector<EuropassItem> items = {
      header(""),          item("section"), item("field"), item("activities", 60),  // flows
      item("sep"),         item("field"),   item("activities", 3), item("activities", 60),
      item("activities", 60), item("section"), item("field"), item("note"),
  };
  const PreviewParts blocks = renderPreviewParts(items, {.blocks = true});
  std::vector<std::string> shape;
  for (const std::string& part : blocks.rows) {
    // For a part that isn't a block this finds nothing, which does no harm: the position is used
    // solely in the branch whose prefix proves the text is there.
    const size_t rows = part.find("--rows:");
    shape.push_back(part.starts_with("<div class=\"euro-head\">")             ? "head"
                    : part.starts_with("<div class=\"euro-row euro-flow\">") ? "flow"
                    : part.starts_with("<div class=\"euro-block\" style=\"--rows:")
                        ? "block " + part.substr(rows + 7, part.find('"', rows) - rows - 7)
                        : part.substr(0, 40));
  }
  // The 12 items are accounted for as 1 + 2 + 1 + 3 + 1 + 1 + 3. A separator, a section title and
  // a note each count as a row in a block's number.
  EXPECT_EQ(shape, (std::vector<std::string>{"head", "block 2", "flow", "block 3", "flow", "flow", "block 3"}));

  // Without their wrappers, the blocks are the rows.
  std::string unwrapped;
  for (const std::string& part : blocks.rows) {
    if (!part.starts_with("<div class=\"euro-block\"")) {
      unwrapped += part;
      continue;
    }
    // The first bracket ends the block's own opening tag, and the last 6 characters are its
    // closing div; what lies between is the rows as they were drawn.
    const size_t open = part.find('>') + 1;
    unwrapped += part.substr(open, part.size() - open - 6);
  }
  std::string rows;
  for (const std::string& row : renderPreviewParts(items).rows) rows += row;
  EXPECT_EQ(unwrapped, rows);
}

TEST(PreviewMarkup, EveryTextIsEscaped) {
  using Fill = std::function<void(EuropassItem&)>;
  // Each case puts the raw text in a single place, so a failure points to one text. A value is
  // tried plain, multi-line and strong, and a group's text both as a bullet and as a paragraph.
  const std::vector<std::pair<std::string, Fill>> cases = {
      {"section", [](EuropassItem& i) { i.title = kRaw; }},
      {"field", [](EuropassItem& i) { i.label = kRaw; }},
      {"field", [](EuropassItem& i) { i.value = kRaw; }},
      {"field", [](EuropassItem& i) { i.value = kRaw, i.multiline = true; }},
      {"field", [](EuropassItem& i) { i.value = kRaw, i.strong = true; }},
      {"activities", [](EuropassItem& i) { i.groups = {{kRaw, {"x"}}}; }},
      {"activities", [](EuropassItem& i) { i.groups = {{"G", {kRaw}}}; }},
      {"list", [](EuropassItem& i) { i.items = {kRaw}; }},
      {"activities", [](EuropassItem& i) { i.groups = {{"G", {kRaw}}}, i.paragraphs = true; }},
      {"note", [](EuropassItem& i) { i.value = kRaw; }},
      {"header", [](EuropassItem& i) { i.title = kRaw; }},
      {"langgrid", [](EuropassItem& i) { i.langs = {{kRaw, {"B2", "B2", "B2", "B2", "B2"}}}; }},
      {"langgrid", [](EuropassItem& i) { i.label = kRaw, i.langs = {{"Engleză", ""}}; }},
  };
  for (const auto& [kind, fill] : cases) {
    EuropassItem item;
    item.kind = kind;
    fill(item);
    const std::string html = renderPreviewHtml({item});
    EXPECT_NE(html.find(kEscaped), std::string::npos) << kind << ": " << html;
    EXPECT_EQ(html.find("< c"), std::string::npos) << kind;
    // The sheet's own markup must not contain this sequence either: an attribute beginning with f
    // after a quoted one would fail the check although the text is escaped.
    EXPECT_EQ(html.find("\" f"), std::string::npos) << kind;
  }
}

TEST(PreviewMarkup, HeaderWithAndWithoutPortrait) {
  // The heading's div is left open here, so that each expectation can add what follows the title
  // and then close it.
  const std::string start =
      "<div class=\"euro-head\"><img class=\"euro-logo\" src=\"europass-logo.png\" "
      "alt=\"Europass\"><div class=\"euro-cvtitle\"><span>Curriculum vitae</span>"
      "<strong>Europass</strong></div>";
  EXPECT_EQ(inner(header("")), start + "</div>");
  EuropassItem titled = header("");
  titled.title = "CV didactic";
  EXPECT_NE(inner(titled).find("<span>CV didactic</span><strong>Europass</strong>"), std::string::npos);

  // The picture is long, but the markup must hold just a path to it. The expected version comes
  // from mediaVersion on the same string, so the test doesn't depend on how versions are computed.
  const std::string photo = "data:image/jpeg;base64," + std::string(20000, 'Q');
  EXPECT_EQ(inner(header(photo)), start + "<img class=\"euro-photo\" src=\"/media/photo/" +
                                      mediaVersion(photo) +
                                      "\" alt=\"Fotografie de profil\"></div>");
}

TEST(PreviewMarkup, AnnexPagesFollowTheWrapper) {
  EuropassItem pages;
  pages.kind = "annexpages";
  // The numbers 1 and 3 show that the heading takes the page's own number, not its position. The
  // space in the second id must be percent-encoded in the path, and the ampersand escaped in both
  // the alt text and the caption.
  pages.pages = {{1, "a1", "0123456789abcdef", "Diplomă & atestat"}, {3, "a 3", "fedcba9876543210", "Adeverință"}};
  const std::string html = renderPreviewHtml({header(""), field("Sex", "F"), pages});
  const std::string expectedTail =
      "</div></div>"  // last row, then the wrapper
      "<div class=\"annex-page\"><h2>Anexa 1</h2><img src=\"/media/annex/a1/0123456789abcdef"
      "\" alt=\"Diplomă &amp; atestat\"><div class=\"annex-caption\">Diplomă &amp; atestat</div>"
      "</div><div class=\"annex-page\"><h2>Anexa 3</h2><img src=\"/media/annex/a%203/fedcba9876543210"
      "\" alt=\"Adeverință\"><div class=\"annex-caption\">Adeverință</div></div>";
  // Without this stop, a markup shorter than the expected tail would make the unsigned subtraction
  // below wrap round.
  ASSERT_GE(html.size(), expectedTail.size());
  EXPECT_EQ(html.substr(html.size() - expectedTail.size()), expectedTail);
  EXPECT_EQ(html.find("data:"), std::string::npos);
  // The preview panel's pictures load as they come into sight.
  for (const std::string& page : renderPreviewParts({pages}, {.picturesInSight = true}).annexPages) {
    EXPECT_NE(page.find("<img loading=\"lazy\" src=\"/media/annex/"), std::string::npos) << page;
  }
}

TEST(PreviewMarkup, LanguageGrid) {
  // The five levels follow the columns of the second heading row, from Ascultare to Exprimare
  // scrisă. A language with no levels must still give five empty cells, or its row would be
  // narrower than the table.
  const std::string html = euroLangGridHtml({{"Engleză", {"B2", "B2", "B1", "B1", "C1"}}, {"Germană", {}}});
  const std::string expected =
      "<table class=\"euro-lang\"><thead>"
      "<tr><th rowspan=\"2\">Autoevaluare</th><th colspan=\"2\">Înțelegere</th>"
      "<th colspan=\"2\">Vorbire</th><th>Scriere</th></tr>"
      "<tr><th>Ascultare</th><th>Citire</th><th>Participare la conversație</th>"
      "<th>Discurs oral</th><th>Exprimare scrisă</th></tr></thead><tbody>"
      "<tr><td class=\"euro-lname\">Engleză</td><td>B2</td><td>B2</td><td>B1</td><td>B1</td>"
      "<td>C1</td></tr>"
      "<tr><td class=\"euro-lname\">Germană</td><td></td><td></td><td></td><td></td><td></td></tr>"
      "</tbody></table><div class=\"euro-langnote\">(*) Nivelul Cadrului European Comun de "
      "Referință pentru Limbi Străine</div>";
  EXPECT_EQ(html, expected);

  // The same table must appear unchanged as the value of an ordinary labelled row, so the expected
  // text is reused.
  EuropassItem grid;
  grid.kind = "langgrid";
  grid.label = "Limba(i) străină(e) cunoscută(e)";
  grid.langs = {{"Engleză", {"B2", "B2", "B1", "B1", "C1"}}, {"Germană", {}}};
  EXPECT_EQ(inner(grid),
            "<div class=\"euro-row\"><div class=\"euro-lab\">Limba(i) străină(e) cunoscută(e)"
            "</div><div class=\"euro-val\">" + expected + "</div></div>");
}

TEST(PreviewMarkup, WholeDocumentCarriesNoImageData) {
  Json state = emptyState();
  state["jobs"].push_back(newJob());
  state["profile"]["photo"] = "data:image/jpeg;base64," + std::string(50000, 'P');
  // The attachment carries a version but no picture data; the version becomes the last part of its
  // path in the markup, as checked below.
  state["attachments"].push_back(Json{{"id", "an1"}, {"name", "scan.png"}, {"type", "image/png"},
                                      {CONTENT_VERSION_KEY, "00000000000000aa"}, {"description", ""}});
  const std::string html = renderPreviewHtml(europassData(state));
  EXPECT_EQ(html.find("data:"), std::string::npos);
  EXPECT_NE(html.find("class=\"euro-photo\""), std::string::npos);
  EXPECT_NE(html.find("<h2>Anexa 1</h2><img src=\"/media/annex/an1/00000000000000aa\""), std::string::npos);
}

TEST(PreviewMarkup, SheetDrawnAgainIsTheSheetDrawnAnew) {
  Json state = emptyState();
  state["jobs"].push_back(newJob());
  // The activities added later carry this id as their jobId, which ties them to the one job in the
  // document.
  const std::string job = state["jobs"][0]["id"];
  const auto activity = [&](const std::string& id, const std::string& text) {
    return Json{{"id", id}, {"jobId", job}, {"groupTitle", "Diriginte"}, {"text", text}};
  };
  // Each change to the document, made in turn; the sheet kept from the drawings before must come
  // out as the sheet drawn from nothing.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing yet", [] {}},
      {"a name", [&] { state["profile"]["fullName"] = "Ana <Pop>"; }},
      {"the title", [&] { state["settings"]["documentTitle"] = "CV didactic"; }},
      {"a portrait", [&] { state["profile"]["photo"] = "data:image/jpeg;base64," + std::string(4000, 'A'); }},
      {"the portrait changed in place", [&] {
         // get_ref gives the string inside the document itself. Overwriting its last 100
         // characters keeps its length and its beginning, so a kept sheet that compared those
         // alone would wrongly show the old portrait.
         std::string& photo = state["profile"]["photo"].get_ref<std::string&>();
         std::fill(photo.end() - 100, photo.end(), 'B');
       }},
      {"an activity", [&] { state["activities"].push_back(activity("a1", "Organizarea consiliului clasei.")); }},
      {"its text", [&] { state["activities"][0]["text"] = "Coordonarea consiliului clasei."; }},
      {"a second activity", [&] { state["activities"].push_back(activity("a2", "Consilierea elevilor.")); }},
      {"set compact", [&] { state["settings"]["compactMode"] = true; }},
      {"paragraphs", [&] { state["settings"]["descriptionStyle"] = "paragraphs"; }},
      {"no portrait", [&] { state["profile"]["photo"] = ""; }},
      {"nothing again", [] {}},
  };
  const SheetOptions options[] = {{.picturesInSight = true, .titleId = "cvTitle", .blocks = true}, {.links = true}};
  // One kept sheet per set of options, declared outside the loop so that each carries its earlier
  // drawings into the next turn. Created inside, they would always draw from nothing and the test
  // would prove nothing.
  SheetParts kept[2];
  for (const auto& [what, change] : changes) {
    // The changes add up and depend on their order: the new text needs the activity added before
    // it, and the change in place needs the portrait.
    change();
    const std::vector<EuropassItem> items = europassData(state);
    for (size_t k = 0; k < 2; ++k) {
      // Both sheets are drawn from the same items and options, so any difference comes from what
      // was kept. The last turn changes nothing, which checks a repeat drawing of an unchanged
      // document.
      const PreviewParts again = kept[k].render(items, options[k]);
      const PreviewParts anew = renderPreviewParts(items, options[k]);
      EXPECT_EQ(again.rows, anew.rows) << what;
      EXPECT_EQ(again.annexPages, anew.annexPages) << what;
      EXPECT_EQ(again.compact, anew.compact) << what;
      EXPECT_EQ(again.title, anew.title) << what;
    }
  }
}

}  // namespace
}  // namespace cv
