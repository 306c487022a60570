#include "content/experience.h"

#include "frame/preview_panel.h"
#include "state/cv_state.h"

namespace cv {

void addJob(Json& state, Patch& patch) {
  Json& jobs = listRef(state, "jobs");
  jobs.push_back(newJob());
  Json& roleBuilder = mapRef(state, "roleBuilder");
  if (text(roleBuilder, "jobId").empty()) roleBuilder["jobId"] = text(jobs.front(), "id");
  renderPreview(state, patch);
}

}  // namespace cv
