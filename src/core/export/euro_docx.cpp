#include "export/euro_docx.h"

#include <string_view>

#include "base/text_rules.h"
#include "compose/preview_markup.h"

namespace cv {

namespace {

using docx::Border;
using docx::CellProps;
using docx::DocumentWriter;
using docx::ParaProps;
using docx::RunProps;

// Colours are six hex digits, red, green and blue, without a leading #, as WordprocessingML
// expects them.
constexpr std::string_view kNavy = "1F3864";
constexpr std::string_view kInk = "1A1A1A";
constexpr std::string_view kRuleGrey = "B9C4D4";
constexpr std::string_view kGroupInk = "333333";
constexpr std::string_view kNoteGrey = "555555";
constexpr std::string_view kApplication = "Vernadil ZE Vuveveze";

Border euroBorder(std::string_view color = kRuleGrey, int size = 4) { return Border{"single", size, 0, color}; }

// Type sizes (half-points) and spacing (twips) of the document; the compact setting makes the
// type a point smaller and the rows tighter.
struct Look {
  int value = 20, label = 18, section = 22, group = 19, heading = 30, small = 15, note = 16;
  int cellPad = 40, after = 10, groupBefore = 20, sepGap = 6;
};
constexpr Look kRegular{};
// In half-points, value 20 is 10 pt and 18 is 9 pt. Not all sizes drop by a full point: the
// heading loses two (30 to 26), while small and note lose half a point.
constexpr Look kCompact{.value = 18, .label = 16, .section = 20, .group = 17, .heading = 26, .small = 14, .note = 15,
                        .cellPad = 20, .after = 0, .groupBefore = 10, .sepGap = 3};
// Without a header item the regular look applies. Both looks are constants of the namespace, so
// callers may keep the reference.
const Look& lookOf(const EuropassItem* header) { return header && header->compact ? kCompact : kRegular; }

// A table cell of the Europass tables: width in percent, margins 40 above and below and 60 at
// the sides unless the row names others, the row's top border and no other border or shading.
void beginEuroCell(DocumentWriter& d, int widthPct, const Border& top, int left = 60, int right = 60, int pad = 40) {
  CellProps c;
  c.widthPct = widthPct;
  c.top = top;
  // The order is top, left, bottom, right, so pad goes first and third.
  c.margins = {pad, left, pad, right};
  d.beginCell(c);
}

// A paragraph holding only an empty run of `size`; its mark has the same size, so the gap it
// leaves is as small as that size.
void gapParagraph(DocumentWriter& d, int size, ParaProps p = {}) {
  // This replaces any mark size the caller set in p. The mark and the run must agree, as the
  // larger of the two decides the height of the line.
  p.markSize = size;
  d.paragraph("", p, RunProps{.size = size});
}

void pictureParagraph(docx::DocxPackage& doc, const PreparedImage& image, PixelSize size,
                      std::string_view description, ParaProps p) {
  // The picture enters the package first, because the drawing in the body refers to it by the
  // relation id returned here.
  const std::string rel = doc.addPicture(image.bytes, image.type);
  DocumentWriter& d = doc.body();
  d.beginParagraph(p);
  d.picture(rel, size.w, size.h, description);
  d.endParagraph();
}

// Null when the key is absent. The pointer leads into the map, so it is valid while the media set
// lives and keeps that entry.
const PreparedImage* find(const MediaSet& media, const std::string& key) {
  const auto it = media.find(key);
  return it == media.end() ? nullptr : &it->second;
}

// ---- value paragraphs ----

// How a row of the main table breaks across pages.
struct RowKeep {
  bool next = false;             // its paragraphs go with the next row's (a heading, a post's first rows)
  bool whole = false;            // never split: a row short enough that moving it leaves little blank
  std::string_view valueStyle;   // the style of its value (a heading's)
};

// A value row shorter than this many lines is kept whole: moving it to the next page leaves at
// most a quarter of a page blank. A longer one breaks between its paragraphs.
constexpr size_t kWholeRowLines = 14;
constexpr size_t kLineChars = 62;

size_t estimatedLines(const EuropassItem& item) {
  const auto lines = [](std::string_view t) { return 1 + t.size() / kLineChars; };
  size_t n = 0;
  if (item.kind == "field") n = lines(item.value);
  for (const std::string& t : item.items) n += lines(t);
  for (const EuropassGroup& g : item.groups) {
    n += 2;
    for (const std::string& t : g.items) n += lines(t);
  }
  if (item.kind == "langgrid") n = 3 + item.langs.size();
  return n;
}

// A bulleted text; its line breaks stay line breaks inside the one run, and it is never split.
void bullet(DocumentWriter& d, std::string_view text, const Look& look) {
  ParaProps p;
  p.style = docx::kListParagraphStyle;
  p.keepLines = true;
  p.numId = docx::kBulletNumId;
  p.ilvl = 0;
  p.spacingAfter = look.after;
  d.beginParagraph(p);
  d.runWithBreaks(text, RunProps{.color = kInk, .size = look.value});
  d.endParagraph();
}

constexpr const char* kLangNote = "(*) Cadrul European Comun de Referin\u021B\u0103 pentru Limbi";

// The main table's grid, and the width left inside a value cell (its margins 120 and 60).
constexpr int kLabelColumn = 3370, kValueColumn = 6836;
// 6836 - 120 - 60 = 6656 twips. The two margins are those mainRow gives the value cell; change
// them together, or the language table no longer fits its cell.
constexpr int kValueText = kValueColumn - 120 - 60;

// The language self-assessment table. Its six grid columns follow the cells' percentages of the
// value cell (28, 12, 12, 15, 15, 18), and the two group headings of the first row span two
// columns each, so that "Înțelegere" stands above "Ascultare" and "Citire" and "Vorbire" above
// the two speaking columns in every reader.
void euroLangDocx(DocumentWriter& d, const std::vector<EuropassLang>& langs, const Look& look) {
  static constexpr int kColumnPct[] = {28, 12, 12, 15, 15, 18};
  const Border line = euroBorder(kRuleGrey, 3);
  docx::TableProps t;
  t.top = t.left = t.bottom = t.right = t.insideH = t.insideV = line;
  for (int pct : kColumnPct) t.grid.push_back((kValueText * pct + 50) / 100);
  const auto cell = [&](std::string_view text, int widthPct, bool bold, int span = 1) {
    CellProps c;
    c.widthPct = widthPct;
    c.gridSpan = span;
    c.top = c.left = c.bottom = c.right = line;
    c.margins = {20, 30, 20, 30};
    d.beginCell(c);
    d.paragraph(text, ParaProps{.jc = "center"}, RunProps{.bold = bold, .color = kInk, .size = look.small});
    d.endCell();
  };
  d.beginTable(t);
  d.beginRow();
  cell("Autoevaluare", 28, true);
  cell("\u00CEn\u021Belegere", 24, true, 2);
  cell("Vorbire", 30, true, 2);
  cell("Scriere", 18, true);
  d.endRow();
  d.beginRow();
  cell("", 28, true);
  cell("Ascultare", 12, true);
  cell("Citire", 12, true);
  cell("Part. conversa\u021Bie", 15, true);
  cell("Discurs oral", 15, true);
  cell("Exprimare scris\u0103", 18, true);
  d.endRow();
  static constexpr int kLevelWidths[] = {12, 12, 15, 15, 18};
  for (const EuropassLang& lang : langs) {
    d.beginRow();
    cell(lang.name, 28, true);
    for (size_t i = 0; i < lang.levels.size(); ++i) cell(lang.levels[i], kLevelWidths[i], false);
    d.endRow();
  }
  d.endTable();
}

// The note has a second use: Word requires a cell to end with a paragraph, and the nested table
// alone would not satisfy that.
void langGrid(DocumentWriter& d, const std::vector<EuropassLang>& langs, const Look& look) {
  euroLangDocx(d, langs, look);
  d.paragraph(kLangNote, ParaProps{}, RunProps{.italic = true, .color = kNoteGrey, .size = look.small});
}

// The paragraphs of a value cell. Answers whether any was written.
bool euroValParas(docx::DocxPackage& doc, const EuropassItem& item, const Look& look, const RowKeep& keep) {
  DocumentWriter& d = doc.body();
  if (item.kind == "field") {
    // A value that is an e-mail or web address is a live link.
    const std::string address = item.multiline ? std::string() : linkTarget(trim(item.value));
    if (!address.empty()) {
      d.beginParagraph(ParaProps{.style = keep.valueStyle, .keepNext = keep.next, .spacingAfter = look.after});
      d.hyperlink(doc.addHyperlink(address), trim(item.value), RunProps{.bold = item.strong, .color = kInk, .size = look.value});
      d.endParagraph();
      return true;
    }
    // Every line is a paragraph of its own, empty lines included, multiline or not.
    size_t from = 0;
    for (;;) {
      const size_t lf = item.value.find('\n', from);
      std::string_view line = std::string_view(item.value).substr(from, lf == std::string::npos ? std::string::npos : lf - from);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      d.paragraph(line, ParaProps{.style = keep.valueStyle, .keepNext = keep.next, .spacingAfter = look.after},
                  RunProps{.bold = item.strong, .color = kInk, .size = look.value});
      if (lf == std::string::npos) break;
      from = lf + 1;
    }
    return true;
  }
  bool wrote = false;
  if (item.kind == "activities") {
    for (const EuropassGroup& group : item.groups) {
      d.paragraph(group.name, ParaProps{.keepNext = true, .spacingBefore = look.groupBefore, .spacingAfter = look.after},
                  RunProps{.bold = true, .color = kGroupInk, .size = look.group});
      for (const std::string& text : group.items) {
        if (item.paragraphs) {
          d.paragraph(text, ParaProps{.spacingAfter = look.after, .jc = "both"},
                      RunProps{.color = kInk, .size = look.value});
        } else {
          bullet(d, text, look);
        }
      }
      wrote = true;
    }
  } else if (item.kind == "list") {
    for (const std::string& text : item.items) bullet(d, text, look);
    wrote = !item.items.empty();
  } else if (item.kind == "langgrid") {
    langGrid(d, item.langs, look);
    wrote = true;
  }
  return wrote;
}

// ---- the parts of the body ----

void headerTable(docx::DocxPackage& doc, const EuropassItem* header, const MediaSet& media, const Look& look) {
  DocumentWriter& d = doc.body();
  docx::TableProps t;
  t.grid = {7700, 2500};
  d.beginTable(t);
  d.beginRow();
  beginEuroCell(d, 76, docx::kNoBorder, 60, 100);
  if (const PreparedImage* logo = find(media, "logo")) {
    // The logo shrinks to fit 120 by 66 pixels and is never enlarged: 600 by 300 gives the factor
    // 0.2, so 120 by 60.
    pictureParagraph(doc, *logo, sizeFit(logo->w, logo->h, 120, 66), "Europass", ParaProps{.spacingAfter = 20});
  }
  // The suffix is added to a custom title as well, so an item's title should not already end in
  // "Europass".
  const std::string heading = (header && !header->title.empty() ? header->title : std::string("Curriculum vitae")) + " Europass";
  d.paragraph(heading, ParaProps{.spacingAfter = 30}, RunProps{.bold = true, .color = kNavy, .size = look.heading});
  d.endCell();
  beginEuroCell(d, 24, docx::kNoBorder, 100, 60);
  // The portrait needs both a photo named by the header item and a prepared picture; a "photo"
  // entry in the media set is not enough by itself.
  const PreparedImage* photo = header && !header->photo.empty() ? find(media, "photo") : nullptr;
  if (photo) {
    // 27 × 36 mm, not fitted: the framed portrait already has these proportions.
    pictureParagraph(doc, *photo, {102, 136}, "Fotografie de profil", ParaProps{.jc = "right"});
  } else {
    // A table cell must hold at least one paragraph, so the empty side gets a very small one.
    gapParagraph(d, 8);
  }
  d.endCell();
  d.endRow();
  d.endTable();
}

// The line is the bottom border of a nearly invisible paragraph. That paragraph also keeps the
// header table and the main table apart, as Word joins tables that follow each other directly.
void rule(DocumentWriter& d) {
  gapParagraph(d, 4, ParaProps{.bottomBorder = Border{"single", 8, 2, kNavy}, .spacingAfter = 40});
}

void mainRow(docx::DocxPackage& doc, const EuropassItem& item, const Look& look, const RowKeep& keep) {
  DocumentWriter& d = doc.body();
  d.beginRow(keep.whole);
  if (item.kind == "sep") {
    beginEuroCell(d, 33, docx::kNoBorder, 60, 60, look.cellPad);
    gapParagraph(d, look.sepGap);
    d.endCell();
    beginEuroCell(d, 67, docx::kNoBorder, 60, 60, look.cellPad);
    gapParagraph(d, look.sepGap);
    d.endCell();
  } else if (item.kind == "section") {
    const Border top = euroBorder(kNavy, 10);
    beginEuroCell(d, 33, top, 60, 80, look.cellPad);
    d.paragraph(item.title, ParaProps{.style = docx::kHeading1Style, .keepNext = true, .jc = "left"},
                RunProps{.bold = true, .color = kNavy, .size = look.section});
    d.endCell();
    beginEuroCell(d, 67, top, 60, 60, look.cellPad);
    gapParagraph(d, look.section, ParaProps{.keepNext = true});
    d.endCell();
  } else {
    const Border top = euroBorder();
    beginEuroCell(d, 33, top, 60, 120, look.cellPad);
    d.paragraph(item.label, ParaProps{.keepNext = keep.next, .jc = "right"}, RunProps{.color = kNavy, .size = look.label});
    d.endCell();
    beginEuroCell(d, 67, top, 120, 60, look.cellPad);
    if (!euroValParas(doc, item, look, keep)) d.paragraph("", ParaProps{.keepNext = keep.next}, RunProps{.size = look.value});
    d.endCell();
  }
  d.endRow();
}

// The legal note under the table.
void note(DocumentWriter& d, const EuropassItem& item, const Look& look) {
  d.paragraph(item.value, ParaProps{.spacingBefore = 120},
              RunProps{.italic = true, .color = kNoteGrey, .size = look.note});
}

void annexPages(docx::DocxPackage& doc, const EuropassItem& item, const MediaSet& media) {
  DocumentWriter& d = doc.body();
  for (size_t i = 0; i < item.pages.size(); ++i) {
    const EuropassPage& page = item.pages[i];
    // The page break belongs to the heading, so each annex starts a new page without an empty
    // paragraph before it. The heading shows page.no, while the picture's key below uses the index
    // from 0; the two numbers are independent.
    d.paragraph("Anexa " + std::to_string(page.no), ParaProps{.pageBreakBefore = true, .spacingAfter = 80},
                RunProps{.bold = true, .color = kNavy, .size = 22});
    if (const PreparedImage* image = find(media, "annex" + std::to_string(i))) {
      // At 96 pixels per inch the text area is about 680 by 1032 pixels, so a picture of at most
      // 620 by 900 leaves room for the heading and a short caption. The caption is also the
      // picture's description.
      pictureParagraph(doc, *image, sizeFit(image->w, image->h, 620, 900), page.caption, ParaProps{.jc = "center"});
    }
    d.paragraph(page.caption, ParaProps{.spacingBefore = 60, .jc = "center"},
                RunProps{.color = kNoteGrey, .size = 18});
  }
}

// The first header item wins. The pointer leads into items, so the vector must outlive it
// unchanged.
const EuropassItem* headerOf(const std::vector<EuropassItem>& items) {
  for (const EuropassItem& item : items) {
    if (item.kind == "header") return &item;
  }
  return nullptr;
}

}  // namespace

docx::DocDefaults euroDocDefaults(bool compact) {
  return docx::DocDefaults{"Arial", (compact ? kCompact : kRegular).value, std::string(kInk), "ro-RO"};
}

void writeEuroDocx(docx::DocxPackage& doc, const std::vector<EuropassItem>& items, const MediaSet& media) {
  const EuropassItem* header = headerOf(items);
  const Look& look = lookOf(header);
  headerTable(doc, header, media, look);
  DocumentWriter& d = doc.body();
  rule(d);
  docx::TableProps main;
  main.grid = {kLabelColumn, kValueColumn};
  d.beginTable(main);
  bool postStarted = false;  // the row before was a post's first: this one names the post
  for (const EuropassItem& item : items) {
    if (item.kind == "header" || item.kind == "annexpages" || item.kind == "note") continue;
    RowKeep keep;
    keep.whole = item.kind == "sep" || item.kind == "section" || estimatedLines(item) <= kWholeRowLines;
    keep.next = item.kind == "section" || item.bookmarkLevel == 1 || postStarted;
    if (postStarted) keep.valueStyle = docx::kHeading2Style;
    postStarted = item.bookmarkLevel == 1;
    mainRow(doc, item, look, keep);
  }
  d.endTable();
  for (const EuropassItem& item : items) {
    if (item.kind == "note") note(d, item, look);
  }
  for (const EuropassItem& item : items) {
    if (item.kind == "annexpages") annexPages(doc, item, media);
  }
}

std::string buildEuroDocx(const std::vector<EuropassItem>& items, const MediaSet& media,
                          const docx::CoreProps& props, bool numberPages) {
  docx::DocxPackage doc;
  writeEuroDocx(doc, items, media);
  // Looked up again because the document's default type size must follow the same compact flag as
  // the body.
  const EuropassItem* header = headerOf(items);
  if (numberPages) doc.setFooter(docx::pageNumberFooterXml("Pagina ", " din ", 16, kNoteGrey));
  return doc.pack(kEuroPage, euroDocDefaults(header && header->compact), props, kApplication);
}

}  // namespace cv
