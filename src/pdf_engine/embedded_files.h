#pragma once
// Files carried inside a PDF: the files the saved PDF embeds (the document's embedded files, each
// listed in the catalog's associated files, /AF, so that every reader finds them), and the
// embedded file of a PDF read from outside, looked for by its file name in the document's
// embedded files and then in the pages' file attachment annotations, its bytes bounded while
// they are decoded.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "export/pdf_merge.h"

class QPDF;

namespace cv {

// Embeds `files` into `pdf`: each an embedded file stream of its MIME type as subtype, a
// /Filespec dictionary with /F and /UF, its description and /AFRelationship, named in the catalog's
// embedded files by its name and listed in the catalog's /AF.
void embedFiles(QPDF& pdf, const std::vector<PdfEmbeddedFile>& files);

// The bytes of the first file in `pdf` whose file name (/UF, /F or another of its names) is one of
// `names` (compared without letter case; a name beginning with "." matches any file name ending
// with it), `names` taken in order: the document's embedded files
// first, then the file attachment annotations of the pages. Nothing when there is none, or when
// its decoded bytes pass `maxBytes`. Throws what qpdf throws for a file it cannot read.
std::optional<std::string> findEmbeddedFile(QPDF& pdf, const std::vector<std::string>& names, std::size_t maxBytes);

}  // namespace cv
