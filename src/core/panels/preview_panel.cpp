#include "panels/preview_panel.h"

#include "compose/europass_model.h"
#include "compose/preview_markup.h"
#include "runtime/app_core.h"

namespace cv {

namespace {

constexpr const char* kPaperId = "cvPaper";
constexpr const char* kEuroId = "cvEuro";
constexpr const char* kTitleId = "cvTitle";

std::vector<ListItem> items(std::vector<std::string> parts) {
  std::vector<ListItem> out;
  out.reserve(parts.size());
  for (std::string& markup : parts) out.push_back({{}, std::move(markup)});
  return out;
}

// What the page's sheet shows beside its rows: whether it is set compact (the class of the rows'
// wrapper), and the title written into its heading.
struct SheetShown {
  static constexpr bool kRecordsPage = true;
  bool compact = false;
  std::string title;
};

// Whether the operation just ended changed the title alone (typed beside the sheet): the rows
// do not show it.
bool onlyTitleChanged(const OpContext& c) {
  const std::span<const std::string_view> fields = c.onlyFieldsChanged();
  return fields.size() == 1 && fields[0] == "documentTitle";
}

// Writes `title` into the sheet's heading when the page shows another, or when the heading was
// sent again (it comes without its title): typing the title sends that text alone.
void showTitle(Patch& patch, SheetShown& shown, std::string title, bool headingResent) {
  if (headingResent || title != shown.title) patch.text(kTitleId, title);
  shown.title = std::move(title);
}

}  // namespace

void renderPreview(OpContext& c) {
  ShownLists& lists = c.core.lists();
  SheetShown& shown = c.core.part<SheetShown>();
  // The sheet on the page was drawn from the document as it was before the operation (the panel
  // was shown), or during it: only its heading's text can differ.
  if (onlyTitleChanged(c) && lists.holds(kEuroId)) {
    showTitle(c.patch, shown, cvHeading(c.state), false);
    return;
  }
  PreviewParts parts = c.core.part<SheetParts>().render(europassData(c.state), {.picturesInSight = true, .titleId = kTitleId, .blocks = true, .sources = true});
  bool headingSent = true;
  if (!lists.holds(kEuroId)) {
    // A new page: the wrapper of the rows, then the annex pages, in one markup.
    c.patch.html(kPaperId, joinPreviewParts(parts, kEuroId));
    shown.compact = parts.compact;
    lists.drawn(kEuroId, items(std::move(parts.rows)));
    lists.drawn(kPaperId, items(std::move(parts.annexPages)));
  } else {
    if (shown.compact != parts.compact) {
      c.patch.cls(std::string("#").append(kEuroId), "compact", parts.compact);
      shown.compact = parts.compact;
    }
    headingSent = lists.show(c.patch, kEuroId, items(std::move(parts.rows)));
    lists.show(c.patch, kPaperId, items(std::move(parts.annexPages)), 1);  // after the wrapper
  }
  showTitle(c.patch, shown, std::move(parts.title), headingSent);
}

}  // namespace cv
