#pragma once
// A Europass CV chosen by the teacher: its XML bare, or inside the PDF the editor saved (an
// embedded file or a page's file attachment under one of the names Europass PDFs use).
#include <optional>
#include <string>

#include "library/europass_reader.h"

namespace cv {

// The CV of the file `bytes`, or nothing when it is no Europass CV (readEuropassXml). A PDF is
// read by the PDF engine, its XML decoded only up to MAX_EUROPASS_XML_BYTES, and its bytes let go
// before the XML is read.
std::optional<EuropassCv> readEuropassFile(std::string bytes);

}  // namespace cv
