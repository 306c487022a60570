/*
 * Wraps the preview's rendered parts in a full HTML page for printing, and lists the items that
 * carry a bookmark, each with a mark made from its position among the items.
 */
#include "compose/print_document.h"

#include "base/text_rules.h"
#include "compose/preview_markup.h"

namespace cv {

std::string printDocumentHtml(const std::vector<EuropassItem>& items, std::string_view title) {
  // No script at all, and nothing from outside the program.
  std::string out =
      "<!DOCTYPE html><html lang=\"ro\"><head><meta charset=\"utf-8\">"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; style-src 'self' 'unsafe-inline'; "
      "img-src 'self' data:; script-src 'none'; object-src 'none'\">"
      "<base href=\"app://localhost/\"><title>";
  // The title is plain text, so it is escaped before it joins the markup.
  out += esc(title);
  out += "</title><link rel=\"stylesheet\" href=\"preview.css\"></head><body class=\"print-sheet\"><div class=\"paper\">";
  out += joinPreviewParts(renderPreviewParts(items, {.links = true, .keeps = true}));
  out += "</div></body></html>";
  return out;
}

std::vector<SheetBookmark> sheetBookmarks(const std::vector<EuropassItem>& items) {
  std::vector<SheetBookmark> out;
  for (size_t i = 0; i < items.size(); ++i) {
    // The mark counts positions in `items`, not in the result, so skipped items leave gaps:
    // bookmarks on items 0 and 2 give marks ending in 0 and 2.
    if (items[i].bookmark.empty()) continue;
    out.push_back({items[i].bookmark, items[i].bookmarkLevel, std::string(kBookmarkLink) + std::to_string(i)});
  }
  return out;
}

}  // namespace cv
