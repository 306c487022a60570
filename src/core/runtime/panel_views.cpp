/*
 * Draws a list view at once when its panel is the one shown, and otherwise keeps its name in
 * `stale_` until that panel opens. `setShown` has to run before `drawStaleViews`, because
 * `takeShownStale` compares each stale view's panel with `shown_`.
 */
#include "runtime/panel_views.h"

#include "runtime/app_core.h"

namespace cv {

const PanelView* PanelViews::find(std::string_view name) const {
  for (const PanelView& v : views_) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

bool PanelViews::drawsNow(std::string_view view) {
  const PanelView* v = find(view);
  // An unknown name also answers true, so `stale_` only receives names that `find` knows.
  if (!v || shown_ == v->panel) return true;
  stale_.emplace(view);
  return false;
}

std::set<std::string, std::less<>> PanelViews::takeShownStale() {
  std::set<std::string, std::less<>> taken;
  for (auto it = stale_.begin(); it != stale_.end();) {
    const PanelView* v = find(*it);
    if (v && shown_ == v->panel) {
      taken.insert(*it);
      it = stale_.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

void drawView(OpContext& c, std::string_view view) {
  const PanelView* v = c.core.views().find(view);
  if (v && c.core.views().drawsNow(view)) v->draw(c);
}

void drawAllViews(OpContext& c) {
  for (const PanelView& v : c.core.views().all()) drawView(c, v.name);
}

void drawStaleViews(OpContext& c) {
  for (const std::string& name : c.core.views().takeShownStale()) {
    if (const PanelView* v = c.core.views().find(name)) v->draw(c);
  }
}

}  // namespace cv
