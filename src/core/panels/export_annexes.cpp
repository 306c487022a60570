/*
 * Gives an export a reader that looks up one annex by id and yields nothing for ids outside its
 * snapshot.
 */
#include "panels/export_annexes.h"

#include <algorithm>

#include "runtime/app_core.h"

namespace cv {

AnnexBytes exportAnnexBytes(const AppCore& core, std::shared_ptr<const Json> snapshot) {
  // The closure shares ownership of the snapshot but only refers to `core`, which must outlive it.
  return [&core, snapshot = std::move(snapshot)](const std::string& id) -> std::optional<std::string> {
    const Json& records = list(*snapshot, "attachments");
    const bool named = std::any_of(records.begin(), records.end(), [&](const Json& a) { return text(a, "id") == id; });
    if (!named) return std::nullopt;
    std::optional<AnnexContent> content = core.readAnnex(id);
    if (!content) return std::nullopt;
    return std::move(content->bytes);
  };
}

}  // namespace cv
