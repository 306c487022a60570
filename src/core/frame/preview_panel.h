#pragma once
// The preview sheet as the view shows it. It is drawn while its panel is shown, and by what prints
// or rasterises it; while another panel is shown nothing is drawn, so typing stays cheap on a
// large CV. The page keeps the sheet it was last given, so a drawing sends only the rows and annex
// pages whose markup changed since: on a large CV the engine then lays out only those.
#include <string>
#include <vector>

#include "compose/preview_markup.h"
#include "frame/patch.h"
#include "state/json.h"

namespace cv {

class PreviewSheet {
 public:
  // A page was loaded: its sheet is empty, and its preview panel hidden.
  void pageLoaded();
  void show(const Json& state, Patch& patch);
  void hide() { shown_ = false; }
  // Draws what changed, when the sheet is shown.
  void refresh(const Json& state, Patch& patch);
  // Draws what changed whichever panel is shown (what prints or rasterises the sheet calls this
  // first).
  void ensureDrawn(const Json& state, Patch& patch);

 private:
  void draw(const Json& state, Patch& patch);
  bool shown_ = false;
  bool drawn_ = false;
  PreviewParts parts_;  // what the page's sheet holds, once drawn
};

// The steps that turn the children of element `id`, from `offset` on, from `before` into `after`:
// runs of changed children are replaced, children that stay are left alone.
void spliceChanged(Patch& patch, const std::string& id, size_t offset, const std::vector<std::string>& before,
                   const std::vector<std::string>& after);

}  // namespace cv
