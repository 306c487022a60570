#pragma once
// A page served with a patch already drawn into its markup, so that the engine paints the finished
// page before any script runs. The steps that set what markup can hold — a control's value or
// tick, an element's content or text, an attribute — are written into the element with that id;
// every other step (a notice, a focus, a selector's class) and every step whose element the
// markup lacks is kept for the view to apply, in the order of the patch.
//
// An element marked data-deferred (a panel not shown at first) is served empty, so that the engine
// parses and paints only what is shown: its markup, filled, comes first in the rest as one `html`
// step, before the steps that markup could not hold.
//
// The steps are written by the one applier of steps to markup (page_markup.h).
#include <string>

#include "state/json.h"

namespace cv {

struct FilledPage {
  std::string markup;
  Json rest = Json::array();      // the deferred elements' markup, then the steps markup cannot hold
  Json deferred = Json::array();  // the deferred elements' markup before filling, as `html` steps
};

FilledPage fillPage(std::string markup, const Json& steps);
// The answer that draws a served page again: the markup its deferred elements were served with
// (`deferred` of the page served), filled with `steps` as when served, then the steps that markup
// could not hold.
Json redrawDeferred(const Json& deferred, const Json& steps);

}  // namespace cv
