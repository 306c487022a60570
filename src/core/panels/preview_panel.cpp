#include "panels/preview_panel.h"

#include "compose/europass_model.h"
#include "compose/preview_markup.h"
#include "runtime/app_core.h"

namespace cv {

namespace {

constexpr const char* kPaperId = "cvPaper";
constexpr const char* kEuroId = "cvEuro";

std::vector<ListItem> items(std::vector<std::string> parts) {
  std::vector<ListItem> out;
  out.reserve(parts.size());
  for (std::string& markup : parts) out.push_back({{}, std::move(markup)});
  return out;
}

// Whether the page's sheet is set compact, as last sent (the class of the rows' wrapper).
struct SheetCompact {
  bool on = false;
};

}  // namespace

void renderPreview(OpContext& c) {
  PreviewParts parts = renderPreviewParts(europassData(c.state), {.picturesInSight = true});
  ShownLists& lists = c.core.lists();
  SheetCompact& shown = c.core.part<SheetCompact>();
  if (!lists.holds(kEuroId)) {
    // A new page: the wrapper of the rows, then the annex pages, in one markup.
    c.patch.html(kPaperId, joinPreviewParts(parts, kEuroId));
    shown.on = parts.compact;
    lists.drawn(kEuroId, items(std::move(parts.rows)));
    lists.drawn(kPaperId, items(std::move(parts.annexPages)));
    return;
  }
  if (shown.on != parts.compact) {
    c.patch.cls(std::string("#").append(kEuroId), "compact", parts.compact);
    shown.on = parts.compact;
  }
  lists.show(c.patch, kEuroId, items(std::move(parts.rows)));
  lists.show(c.patch, kPaperId, items(std::move(parts.annexPages)), 1);  // after the wrapper
}

}  // namespace cv
