#include "frame/preview_panel.h"

#include "compose/europass_model.h"
#include "compose/preview_markup.h"

namespace cv {

void PreviewSheet::draw(const Json& state, Patch& patch, bool always) {
  std::string markup = renderPreviewHtml(europassData(state));
  if (!always && markup == markup_) return;
  markup_ = markup;
  patch.html("cvPaper", std::move(markup));
}

void PreviewSheet::show(const Json& state, Patch& patch) {
  shown_ = true;
  draw(state, patch, true);
}

void PreviewSheet::hide() {
  shown_ = false;
  markup_.clear();
}

void PreviewSheet::refresh(const Json& state, Patch& patch) {
  if (shown_) draw(state, patch, false);
}

void PreviewSheet::ensureDrawn(const Json& state, Patch& patch) { draw(state, patch, false); }

}  // namespace cv
