#pragma once
// The Europass CV as a Word document: a header table (logo, title, portrait), a rule, one
// two-column table with a row per model item, and one page per image annex. The sizes, colours,
// widths and texts here are those of the Word file; they differ from the preview sheet's where
// Word needs its own (the language table's texts, for one).
#include <string>
#include <vector>

#include "compose/europass_model.h"
#include "export/docx/package.h"
#include "export/picture.h"

namespace cv {

// A4 portrait with margins of 12 mm (top, bottom) and 15 mm (sides): 10206 twips of text width.
// The page-number footer stands 5 mm above the page's edge, inside the bottom margin.
inline constexpr docx::PageSetup kEuroPage{.width = 11906, .height = 16838, .top = 680, .right = 850,
                                           .bottom = 680, .left = 850, .footer = 284};
docx::DocDefaults euroDocDefaults(bool compact = false);  // Arial, 10 pt (compact: 9), colour 1A1A1A, Romanian

// Writes the body and its pictures into `doc`; the header item's compact flag sets the smaller
// type and tighter rows, and a legal note follows the main table. `media` holds the prepared pictures by key
// ("logo", "photo", "annex<i>" for the i-th page of the annex pages, from 0).
void writeEuroDocx(docx::DocxPackage& doc, const std::vector<EuropassItem>& items, const MediaSet& media);

// The whole .docx file; with `numberPages`, every page's footer says "Pagina X din Y".
std::string buildEuroDocx(const std::vector<EuropassItem>& items, const MediaSet& media,
                          const docx::CoreProps& props, bool numberPages);

}  // namespace cv
