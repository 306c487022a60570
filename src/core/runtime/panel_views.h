#pragma once
// The large lists of the panels are drawn while their panel is shown. A change made while another
// panel is shown only marks them stale, and they are drawn when their panel opens: an action costs
// what the panel in sight needs, however large the document. Static controls are not such lists:
// they are always written, since every dispatch reads them back.
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "runtime/operations.h"

namespace cv {

class PanelViews {
 public:
  explicit PanelViews(std::span<const PanelView> views) : views_(views) {}
  const PanelView* find(std::string_view name) const;
  std::span<const PanelView> all() const { return views_; }

  const std::string& shown() const { return shown_; }
  void setShown(std::string panel) { shown_ = std::move(panel); }
  // True when `view` is on the panel shown; otherwise it is marked stale and false is returned.
  bool drawsNow(std::string_view view);
  // The stale views of the panel shown, which are no longer stale once returned.
  std::set<std::string, std::less<>> takeShownStale();

 private:
  std::span<const PanelView> views_;
  std::string shown_;
  std::set<std::string, std::less<>> stale_;
};

// Draws `view` now when its panel is shown, else when that panel opens.
void drawView(OpContext& c, std::string_view view);
// Every view, as the full refresh does.
void drawAllViews(OpContext& c);
// After a switch of panel: the views of the new panel that changed while it was hidden.
void drawStaleViews(OpContext& c);

}  // namespace cv
