#include "compose/preview_markup.h"

#include <algorithm>
#include <utility>

#include "compose/media_paths.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// Relative to the application document, served from the asset table.
constexpr const char* kLogoUrl = "europass-logo.png";

// What a printed A4 page of the sheet holds in its value column at the regular size (10 pt, line
// height 1.35, 273 mm): lines, and characters of a bullet's line, counted on the short side.
constexpr size_t kPageLines = 57;
constexpr size_t kLineChars = 62;

size_t estimatedLines(std::string_view text) {
  size_t lines = 1, chars = 0;
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      chars = 0;
    } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80 && ++chars > kLineChars) {
      ++lines;
      chars = 1;
    }
  }
  return lines;
}

size_t estimatedLines(const std::vector<std::string>& texts) {
  size_t lines = 0;
  for (const std::string& t : texts) lines += estimatedLines(t);
  return lines;
}

size_t estimatedLines(const std::vector<EuropassGroup>& groups) {
  size_t lines = 0;
  for (const EuropassGroup& group : groups) lines += 2 + estimatedLines(group.items);  // its heading and margins
  return lines;
}

// A row taller than a quarter of a printed page breaks between its bullets (`euro-flow`), so that
// it starts where the page before it ends; every other row is kept whole and starts a new page
// when the rest of the page cannot hold it, which leaves at most a quarter of the page blank.
bool flowsAcrossPages(size_t lines) { return lines > kPageLines / 4; }

constexpr std::string_view kKeepOpen = "<div class=\"euro-keep\">";

// A flowing row cut after its first two bullets (or first paragraph): the head, which goes with
// the rows before it, and the rest, a row without label that flows on. Empty when the row has
// nothing after that point.
std::pair<std::string, std::string> cutFlowingRow(const std::string& row) {
  const bool paragraphs = row.find("<p class=\"euro-actpara\">") != std::string::npos;
  const std::string_view end = paragraphs ? "</p>" : "</li>";
  size_t at = row.find(end);
  if (!paragraphs && at != std::string::npos) at = row.find(end, at + end.size());
  if (at == std::string::npos) return {};
  at += end.size();
  const std::string_view closing = "</div></div>";
  if (row.compare(at, std::string::npos, paragraphs ? closing : "</ul>" + std::string(closing)) == 0) return {};
  const std::string_view list = "<ul class=\"euro-ul\">";
  const bool inList = !paragraphs;  // cut right after a bullet
  std::string head = row.substr(0, at) + (inList ? "</ul>" : "") + std::string(closing);
  std::string rest = "<div class=\"euro-row euro-flow euro-rest\"><div class=\"euro-lab\"></div><div class=\"euro-val\">";
  if (inList) rest += list;
  rest += row.substr(at);
  return {std::move(head), std::move(rest)};
}

constexpr std::string_view kFlowRowOpen = "<div class=\"euro-row euro-flow\">";

// ` data-op="editFromSheet" data-source="…" tabindex="0"`, when the sheet leads to the fields
// and the text has one.
void appendSource(std::string& out, std::string_view source, bool sources) {
  if (!sources || source.empty()) return;
  out += " data-op=\"editFromSheet\" data-source=\"";
  appendEscaped(out, source);
  out += "\" tabindex=\"0\"";
}

// A label, as a link to `mark` when there is one.
void appendLabel(std::string& out, std::string_view label, const std::string& mark) {
  if (mark.empty()) {
    out += esc(label);
    return;
  }
  out += "<a href=\"";
  out += esc(mark);
  out += "\">";
  out += esc(label);
  out += "</a>";
}

void openRow(std::string& out, std::string_view label, bool flows = false, const std::string& mark = {},
             std::string_view source = {}, bool sources = false) {
  out += flows ? kFlowRowOpen : "<div class=\"euro-row\">";
  out += "<div class=\"euro-lab\">";
  appendLabel(out, label, mark);
  out += "</div><div class=\"euro-val\"";
  appendSource(out, source, sources);
  out += ">";
}

void closeRow(std::string& out) { out += "</div></div>"; }

// Line breaks typed in a text stay line breaks. With `annexLinks`, line k links to annex k.
// `sourceOf`: each text's source, when it has one.
void appendList(std::string& out, const std::vector<std::string>& texts, bool annexLinks = false,
                const std::vector<std::string>* sourceOf = nullptr, bool sources = false) {
  out += "<ul class=\"euro-ul\">";
  for (size_t i = 0; i < texts.size(); ++i) {
    out += "<li";
    if (sourceOf && i < sourceOf->size()) appendSource(out, (*sourceOf)[i], sources);
    out += ">";
    if (annexLinks) {
      out += "<a href=\"";
      out += kAnnexLink;
      out += std::to_string(i + 1);
      out += "\">";
    }
    out += nl2br(texts[i]);
    if (annexLinks) out += "</a>";
    out += "</li>";
  }
  out += "</ul>";
}

void appendParagraphs(std::string& out, const std::vector<std::string>& texts, const std::vector<std::string>& sourceOf,
                      bool sources) {
  for (size_t i = 0; i < texts.size(); ++i) {
    out += "<p class=\"euro-actpara\"";
    if (i < sourceOf.size()) appendSource(out, sourceOf[i], sources);
    out += ">";
    out += esc(texts[i]);
    out += "</p>";
  }
}

std::string headingTitle(const EuropassItem& item) { return item.title.empty() ? "Curriculum vitae" : item.title; }

void appendHeader(std::string& out, const EuropassItem& item, const char* titleId) {
  out += "<div class=\"euro-head\"><img class=\"euro-logo\" src=\"";
  out += kLogoUrl;
  out += "\" alt=\"Europass\"><div class=\"euro-cvtitle\">";
  if (titleId) {
    out += "<span id=\"";
    out += esc(titleId);
    out += "\"></span>";
  } else {
    out += "<span>";
    out += esc(headingTitle(item));
    out += "</span>";
  }
  out += "<strong>Europass</strong></div>";
  if (!item.photo.empty()) {
    out += "<img class=\"euro-photo\" src=\"";
    out += esc(photoMediaPath(item.photo));
    out += "\" alt=\"Fotografie de profil\">";
  }
  out += "</div>";
}

bool isAddressChar(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         std::string_view("-._~:/?#[]@!$&'()*+=%").find(ch) != std::string_view::npos;
}

}  // namespace

std::string linkTarget(std::string_view word) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), isAddressChar)) return {};
  const size_t at = word.find('@');
  if (at != std::string_view::npos) {
    const bool address = at > 0 && word.find('@', at + 1) == std::string_view::npos &&
                         word.find('.', at) != std::string_view::npos && word.find('/') == std::string_view::npos;
    return address ? "mailto:" + std::string(word) : std::string();
  }
  if (word.starts_with("http://") || word.starts_with("https://")) return std::string(word);
  const std::string_view host = word.substr(0, word.find('/'));
  const size_t dot = host.rfind('.');
  if (dot == std::string_view::npos || host.size() - dot < 3) return {};
  const std::string_view tld = host.substr(dot + 1);
  if (!std::all_of(tld.begin(), tld.end(), [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); })) {
    return {};
  }
  return "https://" + std::string(word);
}

namespace {

// `text` escaped, its addresses as links; punctuation that ends a sentence stays outside them.
std::string linkedText(std::string_view text) {
  std::string out;
  size_t from = 0;
  while (from < text.size()) {
    const size_t space = std::min(text.find(' ', from), text.size());
    const std::string_view whole = text.substr(from, space - from);
    size_t end = whole.size();
    while (end > 0 && std::string_view(".,;:!?)").find(whole[end - 1]) != std::string_view::npos) --end;
    const std::string_view word = whole.substr(0, end), tail = whole.substr(end);
    const std::string target = linkTarget(word);
    if (target.empty()) {
      out += esc(whole);
    } else {
      out += "<a href=\"" + esc(target) + "\">" + esc(word) + "</a>" + esc(tail);
    }
    if (space < text.size()) out += ' ';
    from = space + 1;
  }
  return out;
}

void appendField(std::string& out, const EuropassItem& item, bool links, const std::string& mark, bool sources) {
  openRow(out, item.label, false, mark, item.source, sources);
  if (item.strong) out += "<strong>";
  out += item.multiline ? nl2br(item.value) : links ? linkedText(item.value) : esc(item.value);
  if (item.strong) out += "</strong>";
  closeRow(out);
}

// Item `index` of the sheet.
void appendItem(std::string& out, const EuropassItem& item, const SheetOptions& options, size_t index) {
  const std::string& t = item.kind;
  const std::string mark =
      options.links && !item.bookmark.empty() ? std::string(kBookmarkLink) + std::to_string(index) : std::string();
  if (t == "header") {
    appendHeader(out, item, options.titleId);
  } else if (t == "section") {
    // A heading to a screen reader; a role, not an element, so the sheet's layout stays as it is.
    out += "<div class=\"euro-secrow\"><div class=\"euro-lab euro-sec\" role=\"heading\" aria-level=\"3\">";
    appendLabel(out, item.title, mark);
    out += "</div><div class=\"euro-val\"></div></div>";
  } else if (t == "sep") {
    out += "<div class=\"euro-sep\"></div>";
  } else if (t == "field") {
    appendField(out, item, options.links, mark, options.sources);
  } else if (t == "activities") {
    openRow(out, item.label, flowsAcrossPages(estimatedLines(item.groups)));
    for (const EuropassGroup& group : item.groups) {
      out += "<div class=\"euro-actgroup\">";
      out += esc(group.name);
      out += "</div>";
      if (item.paragraphs) {
        appendParagraphs(out, group.items, group.sources, options.sources);
      } else {
        appendList(out, group.items, false, &group.sources, options.sources);
      }
    }
    closeRow(out);
  } else if (t == "list") {
    openRow(out, item.label, flowsAcrossPages(estimatedLines(item.items)));
    appendList(out, item.items, options.links && item.inventory);
    closeRow(out);
  } else if (t == "langgrid") {
    openRow(out, item.label);
    out += euroLangGridHtml(item.langs);
    closeRow(out);
  } else if (t == "note") {
    out += "<div class=\"euro-note\">";
    out += esc(item.value);
    out += "</div>";
  }
}

void appendAnnexPages(std::vector<std::string>& pages, const EuropassItem& item, bool picturesInSight) {
  for (const EuropassPage& page : item.pages) {
    const std::string caption = esc(page.caption);
    std::string& out = pages.emplace_back();
    out += "<div class=\"annex-page\"><h2>Anexa ";
    out += std::to_string(page.no);
    out += picturesInSight ? "</h2><img loading=\"lazy\" src=\"" : "</h2><img src=\"";
    out += esc(annexMediaPath(page.id, page.version));
    out += "\" alt=\"";
    out += caption;
    out += "\"><div class=\"annex-caption\">";
    out += caption;
    out += "</div></div>";
  }
}

}  // namespace

std::string euroLangGridHtml(const std::vector<EuropassLang>& langs) {
  std::string out;
  out.reserve(640 + 96 * langs.size());
  out +=
      "<table class=\"euro-lang\"><thead>"
      "<tr><th rowspan=\"2\">Autoevaluare</th><th colspan=\"2\">Înțelegere</th>"
      "<th colspan=\"2\">Vorbire</th><th>Scriere</th></tr>"
      "<tr><th>Ascultare</th><th>Citire</th><th>Participare la conversație</th>"
      "<th>Discurs oral</th><th>Exprimare scrisă</th></tr></thead><tbody>";
  for (const EuropassLang& lang : langs) {
    out += "<tr><td class=\"euro-lname\">";
    out += esc(lang.name);
    out += "</td>";
    for (const std::string& level : lang.levels) {
      out += "<td>";
      out += esc(level);
      out += "</td>";
    }
    out += "</tr>";
  }
  out +=
      "</tbody></table><div class=\"euro-langnote\">(*) Nivelul Cadrului European Comun de "
      "Referință pentru Limbi Străine</div>";
  return out;
}

std::string renderPreviewHtml(const std::vector<EuropassItem>& items) {
  return joinPreviewParts(renderPreviewParts(items));
}

namespace {

// The parts of the sheet of `items`, the markup of item i's row (empty when it shows none) given
// by rowOf(i).
template <typename RowOf>
PreviewParts partsOf(const std::vector<EuropassItem>& items, const SheetOptions& options, RowOf rowOf) {
  PreviewParts parts;
  std::string block;  // the rows gathered since the last block was closed
  size_t blockRows = 0;
  // With `keeps`: the rows that go with the next one (a section's title, a post's first two rows)
  // and the first lines of that one, in one element kept whole.
  std::string keep;
  bool postStarted = false;
  const auto closeKeep = [&](std::string row) {
    if (keep.empty()) {
      if (!row.empty()) parts.rows.push_back(std::move(row));
      return;
    }
    parts.rows.push_back(std::string(kKeepOpen) + keep + row + "</div>");
    keep.clear();
  };
  const auto closeBlock = [&] {
    if (blockRows == 0) return;
    parts.rows.push_back("<div class=\"euro-block\" style=\"--rows:" + std::to_string(blockRows) + "\">" + block + "</div>");
    block.clear();
    blockRows = 0;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const EuropassItem& item = items[i];
    if (item.kind == "header") {
      parts.compact = item.compact;
      parts.title = headingTitle(item);
    }
    std::string row = rowOf(i);
    if (row.empty()) continue;
    if (options.keeps) {
      const bool holds = item.kind == "section" || item.bookmarkLevel == 1 || postStarted;
      postStarted = item.bookmarkLevel == 1;
      if (holds) {
        keep += row;
      } else if (!keep.empty() && row.starts_with(kFlowRowOpen)) {
        auto [head, rest] = cutFlowingRow(row);
        if (head.empty()) {
          closeKeep(std::move(row));
        } else {
          closeKeep(std::move(head));
          parts.rows.push_back(std::move(rest));
        }
      } else {
        closeKeep(std::move(row));
      }
      continue;
    }
    if (!options.blocks) {
      parts.rows.push_back(std::move(row));
      continue;
    }
    const bool alone = item.kind == "header" || row.starts_with(kFlowRowOpen);
    if (alone || item.kind == "section") closeBlock();
    if (alone) {
      parts.rows.push_back(std::move(row));
    } else {
      block += row;
      ++blockRows;
    }
  }
  closeBlock();
  closeKeep({});
  for (const EuropassItem& item : items) {
    if (item.kind == "annexpages") appendAnnexPages(parts.annexPages, item, options.picturesInSight);
  }
  return parts;
}

}  // namespace

PreviewParts renderPreviewParts(const std::vector<EuropassItem>& items, SheetOptions options) {
  return partsOf(items, options, [&](size_t i) {
    std::string row;
    appendItem(row, items[i], options, i);
    return row;
  });
}

PreviewParts SheetParts::render(std::vector<EuropassItem> items, SheetOptions options) {
  const bool sameOptions = options == options_;
  // The last drawing is taken out while this one is made: each of its rows is moved once, and a
  // drawing cut short leaves nothing kept to reuse.
  const std::vector<EuropassItem> last = std::exchange(items_, {});
  std::vector<std::string> lastRows = std::exchange(rows_, {});
  std::vector<std::string> rows(items.size());
  PreviewParts parts = partsOf(items, options, [&](size_t i) {
    if (sameOptions && i < last.size() && last[i] == items[i]) {
      rows[i] = std::move(lastRows[i]);
    } else {
      appendItem(rows[i], items[i], options, i);
    }
    return rows[i];
  });
  // The items are kept for the next drawing; the portrait they view is the document's, which
  // changes: they view a copy of it instead.
  for (EuropassItem& item : items) {
    if (item.photo.empty()) continue;
    if (photo_ != item.photo) photo_ = item.photo;
    item.photo = photo_;
  }
  items_ = std::move(items);
  rows_ = std::move(rows);
  options_ = options;
  return parts;
}

std::string joinPreviewParts(const PreviewParts& parts, std::string_view euroId) {
  size_t size = 64;
  for (const std::string& r : parts.rows) size += r.size();
  for (const std::string& p : parts.annexPages) size += p.size();
  std::string out;
  out.reserve(size);
  out += parts.compact ? "<div class=\"euro compact\"" : "<div class=\"euro\"";
  if (!euroId.empty()) {
    out += " id=\"";
    out += esc(euroId);
    out += '"';
  }
  out += '>';
  for (const std::string& r : parts.rows) out += r;
  out += "</div>";
  for (const std::string& p : parts.annexPages) out += p;
  return out;
}

}  // namespace cv
