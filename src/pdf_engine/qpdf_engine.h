#pragma once
// The PDF engine built on qpdf: the annexes' pages copied as they are (never drawn again), each
// page with its own size, the CV's pages in front, the pages numbered when asked, the document's
// properties set. The program loads it from its module (module_entry.cpp); the tests, fuzz
// targets and benchmarks may link it in.
#include "export/pdf_engine.h"

namespace cv {

const PdfEngine& qpdfEngine();

}  // namespace cv
