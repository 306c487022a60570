/*
 * Records the chooser in the core before the patch clicks it, since the host then asks which was
 * opened.
 */
#include "frame/file_choosers.h"

#include "frame/app_core.h"

namespace cv {

void opOpenFileChooser(OpContext& c) {
  const std::string chooser = text(c.args, "chooser");
  for (const FileChoiceSpec& spec : fileChoiceTable()) {
    if (chooser != spec.chooser) continue;
    c.core.expectFiles(chooser);
    c.patch.click(chooser);
    return;
  }
}

}  // namespace cv
