#pragma once
// The ways through a dossier: the bookmarks (one per section and post of the CV, one per annex,
// the file opening with them shown) and the inventory's links to each annex's first page. The
// CV's print marks where its sections and posts start with links to addresses of its own; they
// are found on the CV's pages and removed, the links to annexes made to go to their pages.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <vector>

#include "export/pdf_merge.h"

namespace cv {

// The pages of one annex in the file, from `first` to `last` (indices in the page list).
struct AnnexSpan {
  int first = -1, last = -1;
};

// `pages` is the file's page list, its first `cvPages` the CV's; `spans` one per annex of
// `finish.annexes`, in order.
void linkAndOutline(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, size_t cvPages, const PdfFinish& finish,
                    const std::vector<AnnexSpan>& spans);

}  // namespace cv
