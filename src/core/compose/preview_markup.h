#pragma once
// The markup of the preview sheet (class `paper`, styled by app/preview.css): the `euro`
// wrapper with one element per model item, then one `annex-page` per image annex page. The same
// markup is what the PDF rasterises and the compatible Word file embeds. Images are referenced
// by URL (media_paths.h), never inlined.
#include <string>
#include <vector>

#include "compose/europass_model.h"

namespace cv {

std::string renderPreviewHtml(const std::vector<EuropassItem>& items);

// The language self-assessment table (`euro-lang`) and its note (`euro-langnote`).
std::string euroLangGridHtml(const std::vector<EuropassLang>& langs);

}  // namespace cv
