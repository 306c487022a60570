#pragma once
// A page served with a patch already drawn into its markup, so that the engine paints the finished
// page before any script runs. The steps that set what markup can hold — a control's value or
// tick, an element's content or text, an attribute — are written into the element with that id;
// every other step (a notice, a focus, a selector's class) and every step whose element the
// markup lacks is kept for the view to apply, in the order of the patch.
//
// The markup is the program's own page: elements closed explicitly (`<option>…</option>`), void
// elements without content, attribute values quoted.
#include <string>

#include "state/json.h"

namespace cv {

struct FilledPage {
  std::string markup;
  Json rest = Json::array();  // the steps markup cannot hold
};

FilledPage fillPage(std::string markup, const Json& steps);

}  // namespace cv
