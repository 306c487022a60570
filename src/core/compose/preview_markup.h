#pragma once
// The markup of the preview sheet (class `paper`, styled by app/preview.css): the `euro`
// wrapper with one element per model item, then one `annex-page` per image annex page. The same
// markup is what the PDF rasterises and the compatible Word file embeds. Images are referenced
// by URL (media_paths.h), never inlined.
#include <string>
#include <string_view>
#include <vector>

#include "compose/europass_model.h"

namespace cv {

std::string renderPreviewHtml(const std::vector<EuropassItem>& items);

// The sheet in parts: the markup of each element of the `euro` wrapper (one per model item that
// shows, or one per block of them), and of each image annex page after it. A compact CV's
// wrapper has the class `compact`.
struct PreviewParts {
  std::vector<std::string> rows;
  std::vector<std::string> annexPages;
  bool compact = false;
  std::string title;  // the heading beside the logo
};
// The printed sheet's own links: a row where a bookmark of the PDF starts links to the first
// address followed by the row's index among the items; an inventory line to the second followed by
// the annex's number. The PDF engine finds them on the printed pages and makes them bookmarks and
// links to the annexes' pages.
inline constexpr std::string_view kBookmarkLink = "app://localhost/semn/";
inline constexpr std::string_view kAnnexLink = "app://localhost/anexa/";

struct SheetOptions {
  // The e-mail and web addresses in single-line rows are links, and so are the bookmarks' rows and
  // the inventory's lines (the printed sheet; the preview's sheet has none to click).
  bool links = false;
  // The annex pictures load as they come near the window (the preview panel: a large CV's
  // annexes are megabytes the panel need not read before it is scrolled to them).
  bool picturesInSight = false;
  // When given, the heading's title is left out, in an empty element of this id, for the caller
  // to write as text (the preview panel: typing the title then changes that text alone).
  const char* titleId = nullptr;
  // The parts' rows are blocks (`euro-block`, holding their number of rows as `--rows`) that the
  // preview panel lays out, or skips out of sight, as one: the heading alone, each row that flows
  // across pages alone, the other rows gathered by section. The engine checks every skipped
  // element against the window on each frame; a large CV's sheet has 142 rows and 31 blocks.
  bool blocks = false;
  // The values and bullets that show what the teacher typed lead to their field: they carry
  // `data-op="editFromSheet"`, the document path as `data-source` and a place in the tab order
  // (the preview panel).
  bool sources = false;
  // A section's title and a post's first two rows are kept on one page with what follows (the
  // next row, or the first two bullets of a row that flows), in a `euro-keep` element the printed
  // page never breaks: the printed sheet (the engine honours no break-after: avoid).
  bool keeps = false;
  bool operator==(const SheetOptions&) const = default;
};
PreviewParts renderPreviewParts(const std::vector<EuropassItem>& items, SheetOptions options = {});

// The same parts drawn again and again as the document changes: the row of an item equal to the
// last drawing's item in its place is taken as it was drawn, so a keystroke draws the rows it
// changed, not the whole sheet.
class SheetParts {
 public:
  PreviewParts render(std::vector<EuropassItem> items, SheetOptions options);

 private:
  std::vector<EuropassItem> items_;  // the last drawing's items
  std::vector<std::string> rows_;    // their rows, one per item ("" for an item without one)
  std::string photo_;                // the portrait the kept items view
  SheetOptions options_;
};
// The whole markup of `parts`; `euroId`, when given, is the id of the `euro` wrapper.
std::string joinPreviewParts(const PreviewParts& parts, std::string_view euroId = {});

// The link target of a word that is an e-mail address ("mailto:…") or a web address (with
// http:// or https://, beginning with www., or a name ending in a dot and two or more letters);
// empty for any other word.
std::string linkTarget(std::string_view word);

// The language self-assessment table (`euro-lang`) and its note (`euro-langnote`).
std::string euroLangGridHtml(const std::vector<EuropassLang>& langs);

}  // namespace cv
