#pragma once
// The operation table: every user action is one named operation. The view sends the name, the
// current values of the static form controls and the data-* attributes of the control that
// started it; the operation changes the document and describes in a patch what to redraw.
#include <span>
#include <string>
#include <vector>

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

// What follows most changes of the document: the preview refreshed (when shown) and the silent
// save scheduled.
void previewAndSave(OpContext& c);

// Files chosen in one of the page's file choosers reach the core by path. The view asks for a
// chooser through the operation openFileChooser; the host answers it (native dialog) and hands the
// paths to the handler named for that chooser here. No form fields are read back.
using FileChoiceFn = void (*)(OpContext&, const std::vector<std::string>& paths);
struct FileChoiceSpec {
  const char* chooser;  // the id of the page's file input
  FileChoiceFn fn;
};
std::span<const FileChoiceSpec> fileChoiceTable();

}  // namespace cv
