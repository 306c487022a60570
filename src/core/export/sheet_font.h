#pragma once
// The sheet's own font (Arial, or the font the system gives for it: Liberation Sans on Linux)
// as the PDF's page stamps embed it: its TrueType tables, read through Qt's font database.
#include "export/pdf_merge.h"

namespace cv {

// The tables, read once per run; empty (the stamps then use Helvetica) without a GUI
// application or when the font found has no TrueType outlines. Called on the window's thread.
const PdfStampFont& sheetStampFont();

}  // namespace cv
