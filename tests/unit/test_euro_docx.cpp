// The Europass Word document for a small model: the XML of its parts, with the sizes, colours,
// widths and texts of the Word layout, and the pictures at their fitted sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx_xml.h"
#include "compose/annex_pages.h"
#include "export/euro_docx.h"
#include "state/cv_state.h"

namespace cv {
namespace {

using docx_test::count;
using docx_test::inspect;

// Every element `tag` of the text (nested ones too), in document order of their starts.
std::vector<std::string> elements(const std::string& xml, const std::string& tag) {
  // The tag name is matched together with its closing bracket or a following space, so asking for
  // w:p does not match w:pPr.
  const std::string open = "<" + tag + ">", openAttr = "<" + tag + " ", close = "</" + tag + ">";
  std::vector<std::string> out;
  // Stack of the elements still open. A closing tag belongs to the most recent start, which is how
  // nested elements of the same name are told apart. The text must be balanced for the tag,
  // because back() below needs a start to take.
  std::vector<size_t> starts;
  size_t at = 0;
  for (;;) {
    // npos is the largest size_t, so min gives the nearer of the two opening forms, or npos when
    // neither is left; then c is smaller and the closing branch runs.
    const size_t a = std::min(xml.find(open, at), xml.find(openAttr, at));
    const size_t c = xml.find(close, at);
    if (c == std::string::npos) break;
    if (a < c) {
      starts.push_back(a);
      at = a + 1;
    } else {
      // An inner element closes first, so at this point a nested table is stored before the table
      // around it.
      out.push_back(xml.substr(starts.back(), c + close.size() - starts.back()));
      starts.pop_back();
      at = c + 1;
    }
  }
  // Sorting by the first occurrence of the text puts an outer element back before those nested in
  // it. Elements with identical text share that position, so copies end up side by side.
  std::sort(out.begin(), out.end(), [&](const std::string& x, const std::string& y) {
    return xml.find(x) < xml.find(y);
  });
  return out;
}

// The first cell whose text holds `needle`, without the cells nested in it.
std::string cellWith(const std::string& xml, const std::string& needle) {
  // A cell around a nested cell holds the same text and is longer, so the shortest match is the
  // innermost one. Between equal lengths the earlier cell stays. Without a match the result is
  // empty, and a later check for expected markup in it fails.
  std::string best;
  for (const std::string& cell : elements(xml, "w:tc")) {
    if (cell.find(needle) != std::string::npos && (best.empty() || cell.size() < best.size())) best = cell;
  }
  return best;
}

// Sets just the members a label and value row needs; the rest keep the defaults of EuropassItem.
EuropassItem field(const std::string& lab, const std::string& val, bool strong = false) {
  EuropassItem i;
  i.kind = "field";
  i.label = lab;
  i.value = val;
  i.strong = strong;
  return i;
}

// Kept at namespace scope because an item's photo refers to this text without copying it, so the
// string must outlive the items built from it.
const std::string kPhotoUrl = "data:image/jpeg;base64,AAAA";

// One item of each kind the tests look at, except the note. The positions matter: other tests
// change items[0], the header, and items[5], the activities, and rely on the annex pages being
// last.
std::vector<EuropassItem> smallModel(bool withPhoto = true) {
  std::vector<EuropassItem> items;
  EuropassItem header;
  header.kind = "header";
  if (withPhoto) header.photo = kPhotoUrl;
  items.push_back(header);
  EuropassItem section;
  section.kind = "section";
  section.title = "Informații personale";
  items.push_back(section);
  // The value holds characters that XML must escape, and the strong flag makes it bold.
  items.push_back(field("Nume / Prenume", "Ana <Pop> & Co", true));
  // Two line feeds in a row give three lines with an empty one in the middle, which has to survive
  // as a paragraph of its own.
  items.push_back(field("Disciplinele principale studiate", "Linia 1\n\nLinia 3"));
  EuropassItem sep;
  sep.kind = "sep";
  items.push_back(sep);
  EuropassItem acts;
  acts.kind = "activities";
  acts.label = "Activități și responsabilități principale";
  // The second text has a line feed inside one bullet, as opposed to the field above, where a line
  // feed starts a new paragraph.
  acts.groups = {{"Profesor diriginte", {"Coordonarea colectivului.", "Rând unu\nrând doi"}}};
  items.push_back(acts);
  EuropassItem langs;
  langs.kind = "langgrid";
  langs.label = "Limba(i) străină(e) cunoscută(e)";
  langs.langs = {{"Engleză", {"B2", "C1", "B1", "B1", "B2"}}, {"Germană", {}}};  // each cell its own
  items.push_back(langs);
  EuropassItem list;
  list.kind = "list";
  list.items = {"Anexa 1: Diplomă (imagine)"};
  items.push_back(list);
  // A list with a label and no items, for the case where the value cell would otherwise have no
  // paragraph at all.
  EuropassItem emptyList;
  emptyList.kind = "list";
  emptyList.label = "Gol";
  items.push_back(emptyList);
  EuropassItem pages;
  pages.kind = "annexpages";
  // The numbers skip 3, so a heading built from the position in this list instead of the stored
  // number would be noticed.
  pages.pages = {{1, "a1", "data:image/png;base64,", "Diplomă de licență"},
                 {2, "a2", "data:image/png;base64,", "Adeverință"},
                 {4, "a4", "data:image/png;base64,", "Nedecodabilă"}};
  items.push_back(pages);
  return items;
}

// The bytes are no real picture. The expected extents follow from the width and height given here,
// so nothing has to be decoded.
PreparedImage image(int w, int h, const std::string& type = "png") { return PreparedImage{"bytes", w, h, type}; }

// The annex keys count from 0 by position in the page list, not by annex number: annex0 is the
// page numbered 1, and the page numbered 4 would be annex2.
MediaSet smallMedia() {
  return MediaSet{{"logo", image(87, 48)}, {"photo", image(600, 800, "jpg")},
                  {"annex0", image(1000, 2000)}, {"annex1", image(300, 200, "jpg")}};
  // annex2 failed to decode: its page keeps heading and caption
}

// The package parts the tests read, as XML text. A part that the package does not contain stays
// empty.
struct Built {
  std::string document, rels, types, styles;
};

// Writes the items into a fresh package and picks four parts out of it by name. The core
// properties are fixed, and the document defaults are the regular ones even when the header asks
// for the compact look.
Built build(const std::vector<EuropassItem>& items, const MediaSet& media) {
  docx::DocxPackage doc;
  writeEuroDocx(doc, items, media);
  Built b;
  for (const auto& part : doc.parts(kEuroPage, euroDocDefaults(), docx::CoreProps{"T", "C", "2025-01-01T00:00:00Z"}, "P")) {
    if (part.name == "word/document.xml") b.document = part.xml;
    if (part.name == "word/_rels/document.xml.rels") b.rels = part.xml;
    if (part.name == "[Content_Types].xml") b.types = part.xml;
    if (part.name == "word/styles.xml") b.styles = part.xml;
  }
  return b;
}

// Drawing sizes are in EMU, of which a pixel at 96 dpi has 914400 / 96 = 9525. The 87 × 48 logo
// therefore becomes cx 828675 and cy 457200.
std::string extent(int w, int h) {
  return "<wp:extent cx=\"" + std::to_string(9525LL * w) + "\" cy=\"" + std::to_string(9525LL * h) + "\"/>";
}

TEST(EuroDocx, WellFormedInSchemaOrderWithUniqueDrawingsAndClosedCells) {
  const Built b = build(smallModel(), smallMedia());
  const auto r = inspect(b.document);
  EXPECT_TRUE(r.error.empty()) << r.error;
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(r.outOfOrder.empty()) << r.outOfOrder.front();
  // Word requires a paragraph at the end of a cell. The value cell with the nested language table
  // is the case to watch, since a table alone may not close it.
  EXPECT_EQ(r.cells, r.cellsEndingWithParagraph);
  EXPECT_EQ(r.cellsWithoutWidth, 0);
  EXPECT_EQ(r.tablesWithoutGrid, 0);
  // Drawing ids must be unique in the document. The third annex page has no picture, so there is
  // no fifth id, and the relationships below count four images as well.
  EXPECT_EQ(r.docPrIds, (std::vector<std::string>{"1", "2", "3", "4"}));  // logo, portrait, two annexes
  EXPECT_EQ(count(b.rels, "relationships/image"), 4u);
  // The media set calls the type jpg, while the package declares the extension jpeg.
  EXPECT_NE(b.types.find(R"(<Default Extension="jpeg" ContentType="image/jpeg"/>)"), std::string::npos);
}

TEST(EuroDocx, PageGridsAndHeader) {
  const std::string xml = build(smallModel(), smallMedia()).document;
  // Lengths are in twips, 1440 to the inch: 11906 × 16838 is A4. The side margins leave 11906 - 2
  // × 850 = 10206 for text, which is exactly the sum of the main grid's columns, 3370 + 6836.
  EXPECT_NE(xml.find(R"(<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="680" w:right="850" w:bottom="680" w:left="850")"),
            std::string::npos);
  EXPECT_NE(xml.find(R"(<w:tblGrid><w:gridCol w:w="7700"/><w:gridCol w:w="2500"/></w:tblGrid>)"), std::string::npos);
  EXPECT_NE(xml.find(R"(<w:tblGrid><w:gridCol w:w="3370"/><w:gridCol w:w="6836"/></w:tblGrid>)"), std::string::npos);
  // Widths of type pct are in fiftieths of a percent, so 5000 is the full width and the 3800
  // checked below is 76 %.
  EXPECT_EQ(count(xml, R"(<w:tblW w:w="5000" w:type="pct"/>)"), 3u);  // header, main, languages
  // Header and main tables have no borders at all.
  EXPECT_EQ(count(xml, R"(<w:tblBorders><w:top w:val="none" w:sz="0" w:space="0" w:color="FFFFFF"/><w:left w:val="none" w:sz="0" w:space="0" w:color="FFFFFF"/><w:bottom w:val="none" w:sz="0" w:space="0" w:color="FFFFFF"/><w:right w:val="none" w:sz="0" w:space="0" w:color="FFFFFF"/><w:insideH w:val="none" w:sz="0" w:space="0" w:color="FFFFFF"/><w:insideV w:val="none" w:sz="0" w:space="0" w:color="FFFFFF"/></w:tblBorders>)"),
            2u);

  const std::string left = cellWith(xml, "Curriculum vitae Europass");
  EXPECT_NE(left.find(R"(<w:tcW w:w="3800" w:type="pct"/>)"), std::string::npos);  // 76 %
  EXPECT_NE(left.find(R"(<w:tcMar><w:top w:w="40" w:type="dxa"/><w:left w:w="60" w:type="dxa"/><w:bottom w:w="40" w:type="dxa"/><w:right w:w="100" w:type="dxa"/></w:tcMar>)"),
            std::string::npos);
  EXPECT_NE(left.find(R"(<w:p><w:pPr><w:spacing w:after="20"/></w:pPr><w:r><w:drawing>)"), std::string::npos);
  EXPECT_NE(left.find(extent(87, 48)), std::string::npos);  // the logo keeps its size
  // Font sizes are in half-points, so 30 is 15 pt.
  EXPECT_NE(left.find(R"(<w:p><w:pPr><w:spacing w:after="30"/></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:color w:val="1F3864"/><w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr><w:t xml:space="preserve">Curriculum vitae Europass</w:t></w:r></w:p>)"),
            std::string::npos);

  // This text is not in the model; the writer itself puts it into the portrait's cell, which makes
  // it a handle for finding that cell.
  const std::string right = cellWith(xml, "Fotografie de profil");
  EXPECT_NE(right.find(R"(<w:tcW w:w="1200" w:type="pct"/>)"), std::string::npos);  // 24 %
  EXPECT_NE(right.find(R"(<w:left w:w="100" w:type="dxa"/>)"), std::string::npos);
  EXPECT_NE(right.find(R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:drawing>)"), std::string::npos);
  // At 96 dpi 27 mm is about 102 pixels and 36 mm about 136. The 600 × 800 source has the same 3:4
  // shape, so it is scaled by 0.17 without distortion.
  EXPECT_NE(right.find(extent(102, 136)), std::string::npos);  // exactly 27 × 36 mm

  // The rule under the header.
  EXPECT_NE(xml.find(R"(</w:tbl><w:p><w:pPr><w:pBdr><w:bottom w:val="single" w:sz="8" w:space="2" w:color="1F3864"/></w:pBdr><w:spacing w:after="40"/><w:rPr><w:sz w:val="4"/><w:szCs w:val="4"/></w:rPr></w:pPr><w:r><w:rPr><w:sz w:val="4"/><w:szCs w:val="4"/></w:rPr></w:r></w:p><w:tbl>)"),
            std::string::npos);
}

TEST(EuroDocx, WithoutPortraitOrLogoTheHeaderKeepsItsTwoCells) {
  MediaSet media = smallMedia();
  // Here the picture is missing from the media set, while the portrait is missing from the model
  // itself; both have to leave the header's layout alone.
  media.erase("logo");
  const std::string xml = build(smallModel(false), media).document;
  // The header is the first table to start in the document, and elements() returns them in that
  // order.
  const std::string header = elements(xml, "w:tbl").front();
  EXPECT_EQ(count(header, "<w:tc>"), 2u);
  EXPECT_EQ(header.find("<w:drawing>"), std::string::npos);
  // The empty portrait cell still closes with a paragraph, of 4 pt. The end tags in the expected
  // text tie it to the last cell of the table.
  EXPECT_NE(header.find(R"(<w:p><w:pPr><w:rPr><w:sz w:val="8"/><w:szCs w:val="8"/></w:rPr></w:pPr><w:r><w:rPr><w:sz w:val="8"/><w:szCs w:val="8"/></w:rPr></w:r></w:p></w:tc></w:tr></w:tbl>)"),
            std::string::npos);
}

TEST(EuroDocx, RowsOfTheMainTable) {
  const std::string xml = build(smallModel(), smallMedia()).document;
  // Border sizes are in eighths of a point: this rule is 0.5 pt, against the 1.25 pt of the
  // section's rule with size 10.
  const std::string topRule = R"(<w:top w:val="single" w:sz="4" w:space="0" w:color="B9C4D4"/>)";

  const std::string section = cellWith(xml, "Informații personale");
  EXPECT_NE(section.find(R"(<w:tcW w:w="1650" w:type="pct"/>)"), std::string::npos);  // 33 %
  EXPECT_NE(section.find(R"(<w:top w:val="single" w:sz="10" w:space="0" w:color="1F3864"/>)"), std::string::npos);
  EXPECT_NE(section.find(R"(<w:right w:w="80" w:type="dxa"/>)"), std::string::npos);
  // A section's title is a heading of the first level, kept with the row after it.
  EXPECT_NE(section.find(R"(<w:pPr><w:pStyle w:val="Heading1"/><w:keepNext/><w:jc w:val="left"/></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:color w:val="1F3864"/><w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr><w:t xml:space="preserve">Informații personale</w:t>)"),
            std::string::npos) << section;

  // The brackets around the text make the search match a whole run, not a longer text that merely
  // contains these words.
  const std::string label = cellWith(xml, ">Nume / Prenume<");
  EXPECT_NE(label.find(topRule), std::string::npos);
  EXPECT_NE(label.find(R"(<w:right w:w="120" w:type="dxa"/>)"), std::string::npos);
  EXPECT_NE(label.find(R"(<w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:rPr><w:color w:val="1F3864"/><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr><w:t xml:space="preserve">Nume / Prenume</w:t>)"),
            std::string::npos);

  // The search runs on raw XML, so the escaped form is what must be looked for, and finding the
  // cell already shows that the value was escaped.
  const std::string value = cellWith(xml, "Ana &lt;Pop&gt; &amp; Co");
  EXPECT_NE(value.find(R"(<w:tcW w:w="3350" w:type="pct"/>)"), std::string::npos);  // 67 %
  EXPECT_NE(value.find(topRule), std::string::npos);
  EXPECT_NE(value.find(R"(<w:left w:w="120" w:type="dxa"/>)"), std::string::npos);
  EXPECT_NE(value.find(R"(<w:p><w:pPr><w:spacing w:after="10"/></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:color w:val="1A1A1A"/><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr><w:t xml:space="preserve">Ana &lt;Pop&gt; &amp; Co</w:t></w:r></w:p>)"),
            std::string::npos);

  // Three lines, the middle one empty: three paragraphs.
  const std::string lines = cellWith(xml, "Linia 1");
  EXPECT_EQ(count(lines, "<w:p>"), 3u);
  // The empty line keeps its spacing and run properties but has no text element.
  EXPECT_NE(lines.find(R"(<w:p><w:pPr><w:spacing w:after="10"/></w:pPr><w:r><w:rPr><w:color w:val="1A1A1A"/><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr></w:r></w:p>)"),
            std::string::npos);

  // A separator: two empty 3-pt cells without borders.
  const std::string sepRow = [&] {
    // Size 6 in half-points is the 3 pt of the separator, which serves as its mark because the row
    // has no text to search for.
    for (const std::string& row : elements(xml, "w:tr")) {
      if (row.find(R"(<w:sz w:val="6"/>)") != std::string::npos) return row;
    }
    return std::string();
  }();
  // Stops here on a missing row, because the next check looks for an absence and would also pass
  // on an empty string.
  ASSERT_FALSE(sepRow.empty());
  EXPECT_EQ(sepRow.find(R"(w:val="single")"), std::string::npos);
  EXPECT_EQ(count(sepRow, "<w:tc>"), 2u);

  // A kind without paragraphs gets one empty paragraph of size 20.
  std::string emptyList;
  for (const std::string& row : elements(xml, "w:tr")) {
    if (row.find(">Gol<") != std::string::npos) emptyList = row;
  }
  EXPECT_NE(emptyList.find(R"(<w:p><w:r><w:rPr><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr></w:r></w:p></w:tc></w:tr>)"),
            std::string::npos) << emptyList;
}

TEST(EuroDocx, ActivitiesAndListsUseTheDefaultBulletList) {
  const std::string xml = build(smallModel(), smallMedia()).document;
  // Each bullet refers to level 0 of numbering 1 and carries the same paragraph properties, so
  // this one string serves both the search and the count below.
  const std::string bulletPPr =
      R"(<w:pPr><w:pStyle w:val="ListParagraph"/><w:keepLines/><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr><w:spacing w:after="10"/></w:pPr>)";
  // A group's heading goes with its first bullet; a bullet is never split.
  EXPECT_NE(xml.find(R"(<w:p><w:pPr><w:keepNext/><w:spacing w:before="20" w:after="10"/></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:color w:val="333333"/><w:sz w:val="19"/><w:szCs w:val="19"/></w:rPr><w:t xml:space="preserve">Profesor diriginte</w:t>)"),
            std::string::npos);
  EXPECT_NE(xml.find("<w:p>" + bulletPPr + R"(<w:r><w:rPr><w:color w:val="1A1A1A"/><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr><w:t xml:space="preserve">Coordonarea colectivului.</w:t></w:r></w:p>)"),
            std::string::npos);
  // A line feed is a line break inside the one run of its bullet.
  EXPECT_NE(xml.find("<w:t xml:space=\"preserve\">Rând unu</w:t><w:br/><w:t xml:space=\"preserve\">rând doi</w:t></w:r></w:p>"),
            std::string::npos);
  // The one break comes from the two-line activity; line feeds in field values become paragraphs
  // instead.
  EXPECT_EQ(count(xml, "<w:br/>"), 1u);
  // Two bullets from the activities and one from the annex list. The list without items adds none.
  EXPECT_EQ(count(xml, bulletPPr), 3u);
}

// Breaks a typesetter would make, headings Word's navigation pane lists, and live addresses.
TEST(EuroDocx, HeadingsKeepsAndLinksOfADossier) {
  // Unlike the tests above, this one starts from a stored document and goes through europassData,
  // so the model and the Word writer are checked together.
  Json state = emptyState();
  state["profile"]["email"] = "ana.pop@scoala.ro";
  state["profile"]["website"] = "www.scoala.ro";
  state["jobs"] = Json::array({{{"id", "j1"}, {"role", "Profesor"}, {"institution", "Școala nr. 5"}, {"start", "2019-09"}, {"current", true}}});
  Json activities = Json::array();
  // Thirty activities in one group end up in a single table row, long enough that it has to be
  // allowed to break across pages.
  for (int i = 0; i < 30; ++i) activities.push_back({{"id", "a" + std::to_string(i)}, {"jobId", "j1"}, {"groupTitle", "Membru – Consiliul clasei"},
                                                     {"text", "Activitatea " + std::to_string(i)}});
  state["activities"] = activities;
  state["attachments"] = Json::array({{{"id", "x"}, {"name", "adeverinta.pdf"}, {"type", "application/pdf"}},
                                      {{"id", "y"}, {"name", "diploma.png"}, {"type", "image/png"}}});
  // A named variable, since europassData takes the notes by address.
  const std::vector<std::string> notes = wordAnnexNotes(state);
  // An empty media set is enough, because nothing in this test depends on a picture.
  const Built b = build(europassData(state, &notes), {});
  const std::vector<std::string> rows = elements(b.document, "w:tr");
  // Returns the first matching row in document order, or an empty string when no row has the text.
  const auto rowWith = [&](std::string_view text) {
    for (const std::string& row : rows) {
      if (row.find(text) != std::string::npos) return row;
    }
    return std::string();
  };
  // The post's first rows go with what follows, its function a heading of the second level.
  EXPECT_NE(rowWith(">Perioada<").find("<w:keepNext/>"), std::string::npos);
  const std::string role = rowWith(">Funcția sau postul ocupat<");
  EXPECT_NE(role.find(R"(<w:pStyle w:val="Heading2"/><w:keepNext/>)"), std::string::npos) << role;
  // Short rows are never split; the long activities row flows between its bullets.
  EXPECT_NE(role.find("<w:trPr><w:cantSplit/></w:trPr>"), std::string::npos);
  EXPECT_EQ(rowWith("Activitatea 29").find("<w:cantSplit/>"), std::string::npos);
  // The styles are Word's built-in headings, with their outline levels.
  EXPECT_NE(b.styles.find(R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/>)"), std::string::npos);
  // Outline levels count from 0, so the value 1 belongs to the second heading level.
  EXPECT_NE(b.styles.find(R"(<w:outlineLvl w:val="1"/>)"), std::string::npos);
  // The e-mail and web addresses are links to their targets.
  EXPECT_NE(rowWith("ana.pop@scoala.ro").find(R"(<w:hyperlink r:id="rIdLink1">)"), std::string::npos);
  EXPECT_NE(b.rels.find(R"(Target="mailto:ana.pop@scoala.ro" TargetMode="External")"), std::string::npos) << b.rels;
  EXPECT_NE(b.rels.find(R"(Target="https://www.scoala.ro" TargetMode="External")"), std::string::npos);
  // The inventory says which annexes only the PDF holds.
  EXPECT_NE(b.document.find("Anexa 1: adeverinta.pdf (PDF) — inclusă doar în exportul PDF<"), std::string::npos);
  // The bracket right after the entry shows that an image annex gets no remark about the PDF.
  EXPECT_NE(b.document.find("Anexa 2: diploma.png (imagine)<"), std::string::npos);
}

TEST(EuroDocx, HeadingParagraphsCompactLookAndLegalNoteFollowTheModel) {
  std::vector<EuropassItem> items = smallModel();
  // These edits go by position in smallModel(): 0 is the header and 5 the activities.
  items[0].title = "CV didactic";
  items[5].paragraphs = true;
  items[5].groups = {{"Profesor diriginte", {"Coordonarea colectivului. Consilierea elevilor."}}};
  EuropassItem note;
  note.kind = "note";
  note.value = "Surse legislative: Legea nr. 198/2023.";
  // Inserted before the last item, the annex pages, which is where the model itself places the
  // note.
  items.insert(items.end() - 1, note);
  const std::string regular = build(items, smallMedia()).document;
  EXPECT_NE(regular.find(R"(<w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr><w:t xml:space="preserve">CV didactic Europass</w:t>)"),
            std::string::npos);
  // The group's paragraph, justified, without a bullet.
  EXPECT_NE(regular.find(R"(<w:p><w:pPr><w:spacing w:after="10"/><w:jc w:val="both"/></w:pPr><w:r><w:rPr><w:color w:val="1A1A1A"/><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr><w:t xml:space="preserve">Coordonarea colectivului. Consilierea elevilor.</w:t>)"),
            std::string::npos);
  // The note after the main table, before the annex pages.
  const size_t noteAt = regular.find(R"(</w:tbl><w:p><w:pPr><w:spacing w:before="120"/></w:pPr><w:r><w:rPr><w:i/><w:iCs/><w:color w:val="555555"/><w:sz w:val="16"/><w:szCs w:val="16"/></w:rPr><w:t xml:space="preserve">Surse legislative: Legea nr. 198/2023.</w:t>)");
  EXPECT_NE(noteAt, std::string::npos);
  // The end tag keeps this from matching the inventory entry, whose text goes on after the number,
  // so the position found is that of the page heading.
  EXPECT_LT(noteAt, regular.find(">Anexa 1</w:t>"));
  EXPECT_EQ(count(regular, "Surse legislative"), 1u);

  // The same items with one flag changed, so differences between the two documents come from the
  // compact look alone.
  items[0].compact = true;
  const std::string compact = build(items, smallMedia()).document;
  EXPECT_NE(compact.find(R"(<w:sz w:val="26"/><w:szCs w:val="26"/></w:rPr><w:t xml:space="preserve">CV didactic Europass</w:t>)"),
            std::string::npos);
  EXPECT_EQ(count(compact, R"(<w:color w:val="1A1A1A"/><w:sz w:val="20"/>)"), 0u);  // values at 9 pt
  EXPECT_GT(count(compact, R"(<w:color w:val="1A1A1A"/><w:sz w:val="18"/>)"), 3u);
  EXPECT_GT(count(regular, R"(<w:color w:val="1A1A1A"/><w:sz w:val="20"/>)"), 3u);
  // Cell margins at the top shrink from 40 to 20 twips in compact mode, except in the two header
  // cells.
  EXPECT_EQ(count(compact, R"(<w:top w:w="40" w:type="dxa"/>)"), 2u);  // the header's cells only
  EXPECT_GT(count(compact, R"(<w:top w:w="20" w:type="dxa"/>)"), 10u);
  // Compact mode may add fewer than 200 bytes, so it has to work by other values and not by extra
  // markup.
  EXPECT_LT(compact.size(), regular.size() + 200);
  // In half-points again: 9 pt for the compact defaults and 10 pt for the regular ones.
  EXPECT_EQ(euroDocDefaults(true).size, 18);
  EXPECT_EQ(euroDocDefaults().size, 20);
}

TEST(EuroDocx, LanguageTableWidthsTextsAndNote) {
  const std::string xml = build(smallModel(), smallMedia()).document;
  std::vector<std::string> tables = elements(xml, "w:tbl");
  // The main table contains the language table, so it holds the word too; the header table is what
  // gets dropped.
  std::erase_if(tables, [](const std::string& t) { return t.find("Autoevaluare") == std::string::npos; });
  ASSERT_EQ(tables.size(), 2u);  // the main table and the language table inside it
  // The outer table starts first, so the nested one is second.
  const auto lang = tables.begin() + 1;
  const std::string line = R"(w:val="single" w:sz="3" w:space="0" w:color="B9C4D4"/>)";
  // The first row has four cells and the three others six, 22 in all, so 6 + 4 × 22 = 94 borders.
  EXPECT_EQ(count(*lang, line), 6u + 4u * (4 + 6 + 6 + 6));  // the table's six, four per cell
  // The grid divides the value cell's 6656 twips of text width as the cells do.
  EXPECT_NE(lang->find(R"(<w:tblGrid><w:gridCol w:w="1864"/><w:gridCol w:w="799"/><w:gridCol w:w="799"/><w:gridCol w:w="998"/><w:gridCol w:w="998"/><w:gridCol w:w="1198"/></w:tblGrid>)"),
            std::string::npos);
  // What one row should hold, cell by cell. Widths are in fiftieths of a percent and add up to
  // 5000 in each row. The grid follows from them: 1400 / 5000 × 6656 = 1863.68, rounded to 1864.
  struct Row { std::vector<int> widths; std::vector<std::string> texts; };
  const std::vector<Row> expected = {
      {{1400, 1200, 1500, 900}, {"Autoevaluare", "Înțelegere", "Vorbire", "Scriere"}},
      {{1400, 600, 600, 750, 750, 900}, {"", "Ascultare", "Citire", "Part. conversație", "Discurs oral", "Exprimare scrisă"}},
      {{1400, 600, 600, 750, 750, 900}, {"Engleză", "B2", "C1", "B1", "B1", "B2"}},
      {{1400, 600, 600, 750, 750, 900}, {"Germană", "", "", "", "", ""}},
  };
  const std::vector<std::string> rows = elements(*lang, "w:tr");
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    // elements() brings identical cells together. That leaves the columns in order here, because
    // cells with equal text and width, such as the two B1 cells of width 750, are already
    // neighbours.
    const std::vector<std::string> cells = elements(rows[r], "w:tc");
    // Stops on a different count, since c indexes the expected lists below.
    ASSERT_EQ(cells.size(), expected[r].widths.size()) << r;
    for (size_t c = 0; c < cells.size(); ++c) {
      // The group headings of the first row span two grid columns each.
      const bool spans = r == 0 && (c == 1 || c == 2);
      // The span has to stand between the width and the borders, as the schema orders them.
      EXPECT_NE(cells[c].find("<w:tcW w:w=\"" + std::to_string(expected[r].widths[c]) + "\" w:type=\"pct\"/>" +
                              (spans ? "<w:gridSpan w:val=\"2\"/>" : "") + "<w:tcBorders>"),
                std::string::npos) << r << "," << c;
      EXPECT_NE(cells[c].find(R"(<w:tcMar><w:top w:w="20" w:type="dxa"/><w:left w:w="30" w:type="dxa"/><w:bottom w:w="20" w:type="dxa"/><w:right w:w="30" w:type="dxa"/></w:tcMar>)"),
                std::string::npos);
      // Bold covers the two heading rows and the column with the language names.
      const bool bold = r < 2 || c == 0;
      const std::string& text = expected[r].texts[c];
      // A missing level leaves the run without a text element, but the cell still has its centred
      // paragraph.
      EXPECT_NE(cells[c].find(std::string("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr>") +
                              (bold ? "<w:b/><w:bCs/>" : "") +
                              R"(<w:color w:val="1A1A1A"/><w:sz w:val="15"/><w:szCs w:val="15"/></w:rPr>)" +
                              (text.empty() ? "</w:r>" : "<w:t xml:space=\"preserve\">" + text + "</w:t></w:r>")),
                std::string::npos) << r << "," << c << ": " << cells[c];
    }
  }
  // This note follows the nested table directly, so it is also the paragraph that closes the value
  // cell.
  EXPECT_NE(xml.find(R"(</w:tbl><w:p><w:r><w:rPr><w:i/><w:iCs/><w:color w:val="555555"/><w:sz w:val="15"/><w:szCs w:val="15"/></w:rPr><w:t xml:space="preserve">(*) Cadrul European Comun de Referință pentru Limbi</w:t></w:r></w:p>)"),
            std::string::npos);
}

TEST(EuroDocx, AnnexPagesFitTheirPictures) {
  const std::string xml = build(smallModel(), smallMedia()).document;
  // Left open after the word so that a number can be appended. The page break belongs to the
  // heading's own paragraph.
  const std::string heading = R"(<w:p><w:pPr><w:pageBreakBefore/><w:spacing w:after="80"/></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:color w:val="1F3864"/><w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr><w:t xml:space="preserve">Anexa )";
  for (const char* no : {"1", "2", "4"}) EXPECT_NE(xml.find(heading + no + "</w:t>"), std::string::npos) << no;
  // The scale is the smaller of 620 / 1000 and 900 / 2000, that is 0.45, which gives 450 × 900.
  EXPECT_NE(xml.find(extent(450, 900)), std::string::npos);  // 1000 × 2000 fitted into 620 × 900
  // A picture smaller than the box is not enlarged.
  EXPECT_NE(xml.find(extent(300, 200)), std::string::npos);  // 300 × 200 unchanged
  const std::string caption = R"(<w:p><w:pPr><w:spacing w:before="60"/><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:color w:val="555555"/><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr><w:t xml:space="preserve">)";
  EXPECT_NE(xml.find(caption + "Diplomă de licență</w:t>"), std::string::npos);
  // The picture that could not be prepared leaves its heading and caption.
  const size_t last = xml.find(heading + "4</w:t>");
  // This page is the last one, so a search from its heading to the end of the document covers it
  // completely.
  EXPECT_EQ(xml.find("<w:drawing>", last), std::string::npos);
  EXPECT_NE(xml.find(caption + "Nedecodabilă</w:t>", last), std::string::npos);
}

}  // namespace
}  // namespace cv
