#pragma once
// How an export reads the bytes of an annex: one function, built by AppCore over the snapshot
// the export works on, so where annex bytes live is decided in one place. Called from worker
// threads; answers nothing when the annex or its data is missing.
#include <functional>
#include <optional>
#include <string>

namespace cv {

using AnnexBytes = std::function<std::optional<std::string>(const std::string& id)>;

}  // namespace cv
