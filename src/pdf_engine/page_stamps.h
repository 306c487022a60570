#pragma once
// The stamps at the foot of a PDF's pages, in the sheet's own font (stamp_font.h), small and at
// least 10 mm from the edges of the page as it is shown, whatever its size, its crop box or its
// rotation: "Pagina X din Y" on every page when the pages are numbered; on an annex's page also
// "Anexa N – <descriere> · p. k/n" and the teacher's name. The CV's own pages keep that band of
// their bottom margin empty. An appended page may have content down to its edge: its own content
// is scaled down uniformly, centred, just enough to leave the band below it free, so that nothing
// of it is hidden. A page's own content is otherwise left as it is, wrapped so that nothing it
// leaves set changes the stamp.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <stop_token>
#include <string>
#include <vector>

#include "export/pdf_merge.h"

namespace cv {

// The stamp of page `page` (from 1) of `total`.
std::string pageStampText(int page, int total);
// An annex page's label: "Anexa 3 – Adeverință · p. 2/4".
std::string annexStampText(const std::string& annex, int page, int pages);

struct PageStamp {
  std::string annex;     // the annex page's label, empty on the CV's pages
  bool appended = false;  // a page of an annex's own file: scaled above the band
};

struct StampOptions {
  bool numberPages = false;  // "Pagina X din Y"
  std::string name;          // the teacher's, on annex pages
  PdfStampFont font;
};

// Stamps `pages` of `pdf` (its page list, in order), page i as `stamps[i]` says (a page without
// an entry is one of the CV's). A page left with nothing to say is not touched. A stop request
// ends the work between two pages (it throws).
void stampPages(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages, const std::vector<PageStamp>& stamps,
                const StampOptions& options, const std::stop_token& stop);

}  // namespace cv
