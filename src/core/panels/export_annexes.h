#pragma once
// How an export reads the annexes named by the snapshot it works on.
#include <memory>

#include "export/annex_bytes.h"
#include "state/json.h"

namespace cv {

class AppCore;

// The bytes of the annexes `snapshot` names, read from the annex store one at a time; safe from
// the export's worker threads.
AnnexBytes exportAnnexBytes(const AppCore& core, std::shared_ptr<const Json> snapshot);

}  // namespace cv
