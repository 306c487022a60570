#pragma once
// Where each annex of the inventory is in the exported PDF: first the CV's own pages, then each
// annex in the inventory's order, an image annex on one page (printed with the CV, as its last
// pages), a PDF annex with every page of its file.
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

// An annex of the inventory, in its order: its label ("Anexa 3 – Adeverință de vechime"), whether
// it is an image page printed with the CV, and which of pdfAnnexes(state) brings its pages (-1
// for none).
struct AnnexPlace {
  std::string label;
  bool printed = false;
  int source = -1;
};
std::vector<AnnexPlace> annexPlaces(const Json& state);

// For each annex the inventory lists, in its order, what follows its line: " — pagina 4",
// " — paginile 5–7", " — nealipită: fișierul nu a putut fi citit" for a PDF annex left out, or
// nothing for an annex without pages in the PDF. `cvPages` counts the CV's printed pages (the image
// annex pages among them);
// `pdfAnnexPages` the pages of each of pdfAnnexes(state), 0 for one left out.
std::vector<std::string> annexPageNotes(const Json& state, int cvPages, const std::vector<int>& pdfAnnexPages);

// The same for the Word file, which holds no PDF annex: " — inclusă doar în exportul PDF" after
// each PDF annex's line, nothing after the others.
std::vector<std::string> wordAnnexNotes(const Json& state);

}  // namespace cv
