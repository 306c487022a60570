#pragma once
// The compatible Word document, saved when the .docx cannot be made: an HTML document that Word
// opens as a .doc (UTF-8 byte-order mark, Office namespaces, the ProgId, page-setup rules and the
// export stylesheet) around the preview sheet's markup. The file leaves the program, so its
// pictures travel inline as data URLs instead of the program's /media/ paths.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compose/europass_model.h"

namespace cv {

// A named page WordSection1 of 21 × 29.7 cm without margins, and html/body without margin.
std::string wordPageSetupCss();
// The rules that touch the sheet's markup: A4 without margins, the paper and the annex pages.
std::string wordExportCss();
// The whole file for the sheet's inner markup `paper`.
std::string wordEditableHtml(const std::string& paper);

// The sheet's markup for `items` (the preview's) with every picture inline: the logo from
// `logoPng`, the portrait from the header's data URL, each annex page's image from
// `annexBytes(id)` (a picture it cannot supply is left without a source).
std::string sheetWithInlineImages(const std::vector<EuropassItem>& items, const std::string& logoPng,
                                  const std::function<std::optional<std::string>(const std::string&)>& annexBytes);

}  // namespace cv
