#pragma once
// The operation table: every user action is one named operation. The view sends the name, the
// current values of the static form controls and the data-* attributes of the control that
// started it; the operation changes the document and describes in a patch what to redraw.
#include <span>
#include <string>

#include "frame/patch.h"
#include "state/json.h"

namespace cv {

class AppCore;

struct OpContext {
  AppCore& core;
  Json& state;
  const Json& fields; // the static form controls as the view shows them
  const Json& args;   // data-* attributes of the control and, for inputs, its "value"/"checked"
  Patch& patch;
};

using OpFn = void (*)(OpContext&);

struct OpSpec {
  const char* name;
  bool readBack;  // copy the form controls into the document before the operation runs
  OpFn fn;
};

std::span<const OpSpec> operationTable();

}  // namespace cv
