#pragma once
// Texts typed or pasted into the page, bounded before an operation reads them (the limits of
// state/text_bounds): the static controls' values by their ids ("summary"), an input's "value"
// by the record field it names ("field": "overview"), else by its control's id.
#include <optional>
#include <string>
#include <vector>

#include "state/json.h"

namespace cv {

struct BoundedInput {
  Json fields, args;  // copies, with the texts cut
  struct Cut {
    std::string controlId;  // the control on the page whose text was cut
    std::string kept;       // what it keeps
    std::size_t limit;
  };
  std::vector<Cut> cut;
};

// Nothing when every text is within its bound (nothing is copied then).
std::optional<BoundedInput> boundInput(const Json& fields, const Json& args);

}  // namespace cv
