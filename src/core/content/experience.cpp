#include "content/experience.h"

#include "frame/app_core.h"
#include "state/cv_state.h"

namespace cv {

void addJob(OpContext& c) {
  Json& jobs = listRef(c.state, "jobs");
  jobs.push_back(newJob());
  Json& roleBuilder = mapRef(c.state, "roleBuilder");
  if (text(roleBuilder, "jobId").empty()) roleBuilder["jobId"] = text(jobs.front(), "id");
  c.core.preview().refresh(c.state, c.patch);
}

}  // namespace cv
