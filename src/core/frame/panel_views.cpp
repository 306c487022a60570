/*
 * Draws a view at once when its panel is shown, and otherwise marks it stale until drawStaleViews
 * finds its panel shown.
 */
#include "frame/panel_views.h"

#include "frame/app_core.h"

namespace cv {

namespace {

const PanelView* findView(std::string_view name) {
  for (const PanelView& v : panelViewTable()) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

}  // namespace

bool PanelViews::drawsNow(std::string_view view) {
  const PanelView* v = findView(view);
  if (!v || shown_ == v->panel) return true;
  // A set, so a view changed several times while hidden is drawn once.
  stale_.emplace(view);
  return false;
}

std::set<std::string, std::less<>> PanelViews::takeShownStale() {
  std::set<std::string, std::less<>> taken;
  for (auto it = stale_.begin(); it != stale_.end();) {
    const PanelView* v = findView(*it);
    if (v && shown_ == v->panel) {
      taken.insert(*it);
      // Erasing returns the next element, which keeps the loop valid; views of other panels stay
      // stale.
      it = stale_.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

void drawView(OpContext& c, std::string_view view) {
  const PanelView* v = findView(view);
  if (v && c.core.views().drawsNow(view)) v->draw(c);
}

void drawAllViews(OpContext& c) {
  for (const PanelView& v : panelViewTable()) drawView(c, v.name);
}

void drawStaleViews(OpContext& c) {
  for (const std::string& name : c.core.views().takeShownStale()) {
    if (const PanelView* v = findView(name)) v->draw(c);
  }
}

}  // namespace cv
