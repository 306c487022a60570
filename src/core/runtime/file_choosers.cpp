/*
 * Matches the requested chooser against the core's table and ignores an unknown name, leaving the
 * patch untouched.
 */
#include "runtime/file_choosers.h"

#include "runtime/app_core.h"

namespace cv {

void opOpenFileChooser(OpContext& c) {
  const std::string chooser = text(c.args, "chooser");
  for (const FileChoiceSpec& spec : c.core.fileChoices()) {
    if (chooser != spec.chooser) continue;
    c.core.expectFiles(chooser);
    c.patch.click(chooser);
    return;
  }
}

}  // namespace cv
