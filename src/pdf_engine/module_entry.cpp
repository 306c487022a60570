// The PDF module's one exported symbol: the engine, for the version of the interface the program
// was built with.
#include "pdf_engine/qpdf_engine.h"

#if defined(_WIN32)
#define VERNADIL_PDF_EXPORT extern "C" __declspec(dllexport)
#else
#define VERNADIL_PDF_EXPORT extern "C" __attribute__((visibility("default")))
#endif

VERNADIL_PDF_EXPORT const cv::PdfEngine* vernadil_pdf_engine(int version) {
  return version == cv::kPdfEngineVersion ? &cv::qpdfEngine() : nullptr;
}
