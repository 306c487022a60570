#pragma once
// The preview sheet as the view shows it. It is drawn while its panel is shown: opening the panel
// always draws it, and a change redraws it only when its markup differs from what the sheet
// shows. While another panel is shown nothing is drawn, so typing stays cheap on a large CV.
#include <string>

#include "frame/patch.h"
#include "state/json.h"

namespace cv {

class PreviewSheet {
 public:
  void show(const Json& state, Patch& patch);
  void hide();
  void refresh(const Json& state, Patch& patch);
  // Draws the sheet whichever panel is shown, unless it already shows this markup (what prints
  // or rasterises the sheet calls this first).
  void ensureDrawn(const Json& state, Patch& patch);

 private:
  void draw(const Json& state, Patch& patch, bool always);
  bool shown_ = false;
  std::string markup_;  // what the sheet shows, when shown
};

}  // namespace cv
