#pragma once
// Where each annex of the inventory is in the exported PDF: first the CV's pages, the image
// annex pages last among them (one page each), then every page of each PDF annex in list order.
#include <string>
#include <vector>

#include "state/json.h"

namespace cv {

struct PdfAnnexRecord {
  std::string id;
  std::string name;
};

// The PDF annexes of the document, in list order: included, of type "application/pdf" and with
// their bytes in the annex store.
std::vector<PdfAnnexRecord> pdfAnnexes(const Json& state);

// Whether the inventory of `state` lists an annex that has pages in the PDF.
bool annexesHavePages(const Json& state);

// For each annex the inventory lists, in its order, what follows its line: " — pagina 4",
// " — paginile 5–7", " — nealipită: fișierul nu a putut fi citit" for a PDF annex left out, or
// nothing for an annex without pages in the PDF. `cvPages` counts the CV's pages;
// `pdfAnnexPages` the pages of each of pdfAnnexes(state), 0 for one left out.
std::vector<std::string> annexPageNotes(const Json& state, int cvPages, const std::vector<int>& pdfAnnexPages);

}  // namespace cv
