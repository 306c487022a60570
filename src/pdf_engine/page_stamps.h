#pragma once
// "Pagina X din Y" at the foot of every page of a PDF: real text in a standard font (Helvetica,
// which every reader has, so nothing is embedded), small and centred in the bottom margin of the
// page as it is shown, whatever its size, its crop box or its rotation. The CV's own pages keep
// their bottom margin empty; an appended page may have content there, so its stamp sits on a
// white strip just large enough for the text. A page's own content is left as it is, wrapped so
// that nothing it leaves set changes the stamp.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <stop_token>
#include <string>
#include <vector>

namespace cv {

// The stamp of page `page` (from 1) of `total`.
std::string pageStampText(int page, int total);

// Stamps `pages` of `pdf` (its page list, in order); the first `ownPages` are the CV's. A stop
// request ends the work between two pages (it throws).
void stampPageNumbers(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, size_t ownPages,
                      const std::stop_token& stop);

}  // namespace cv
