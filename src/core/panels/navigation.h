#pragma once
// The six panels, their page headings and the switch between them.
#include <span>
#include <string>

#include "runtime/operations.h"

namespace cv {

struct PanelMeta {
  const char* key;
  const char* title;
  const char* subtitle;
};
std::span<const PanelMeta> pageMeta();

void setActivePanel(OpContext& c, const std::string& key);
void opNavigate(OpContext& c);

}  // namespace cv
