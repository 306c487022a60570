#pragma once
// The CV as a document of its own, which the web engine prints into the PDF: the preview's sheet
// (the same markup and stylesheet, with its print rules), in Romanian, under the document's
// title, its e-mail and web addresses as links. It is served under /media/print/ and refers to
// the program's assets and media from there.
#include <string>
#include <string_view>
#include <vector>

#include "compose/europass_model.h"
#include "state/json.h"

namespace cv {

std::string printDocumentHtml(const std::vector<EuropassItem>& items, std::string_view title);

// A bookmark the printed sheet marks (kBookmarkLink): a section, or a post under it.
struct SheetBookmark {
  std::string title;
  int level = 0;
  std::string mark;  // the link's address
};
// The bookmarks of the sheet of `items`, in order.
std::vector<SheetBookmark> sheetBookmarks(const std::vector<EuropassItem>& items);

}  // namespace cv
