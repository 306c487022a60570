// The Europass reader on any bytes: the first byte says how they reach it (bare, as the file a
// teacher chooses; or as the XML embedded in a PDF made with qpdf, by file name or in a page's
// file attachment annotation), the rest are the file. It never crashes nor throws; whatever it
// accepts is a whole, bounded document whose counts are its records', read the same from the PDF
// as bare, and written as Europass XML it reads back with the same posts, studies and languages.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdint>
#include <optional>
#include <string>

#include "export/europass_file.h"
#include "export/europass_xml.h"
#include "export/pdf_engine.h"
#include "fuzz_support.h"
#include "pdf_engine/qpdf_engine.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"

namespace {

// A one-page PDF carrying `xml` as attachment.xml: in the document's embedded files, or (when
// `annotation`) in a page's file attachment annotation.
std::string pdfCarrying(const std::string& xml, bool annotation) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
  QPDFPageDocumentHelper(pdf).addPage(page, false);
  QPDFObjectHandle spec = QPDFObjectHandle::parse("<< /Type /Filespec /F (attachment.xml) >>");
  QPDFObjectHandle ef = QPDFObjectHandle::newDictionary();
  ef.replaceKey("/F", pdf.newStream(xml));
  spec.replaceKey("/EF", ef);
  if (annotation) {
    QPDFObjectHandle annot =
        pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Annot /Subtype /FileAttachment /Rect [0 0 9 9] >>"));
    annot.replaceKey("/FS", spec);
    page.replaceKey("/Annots", QPDFObjectHandle::newArray({annot}));
  } else {
    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile("Europass", QPDFFileSpecObjectHelper(pdf.makeIndirectObject(spec)));
  }
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

struct Counts {
  size_t posts, studies, languages;
  bool operator==(const Counts&) const = default;
};

Counts countsOf(const cv::EuropassCv& cv) { return {cv.posts, cv.studies, cv.languages}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ensureFuzzApp();
  cv::usePdfEngine(&cv::qpdfEngine());
  const uint8_t mode = data[0] % 3;
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::optional<cv::EuropassCv> bare = cv::readEuropassFile(file);
  if (mode != 0) {
    // The PDF path reads what the bare file gives, when the file is XML.
    const std::optional<cv::EuropassCv> carried = cv::readEuropassFile(pdfCarrying(file, mode == 2));
    if (file.find("%PDF-") > 1024) {
      check(carried.has_value() == bare.has_value());
      if (carried && bare) check(countsOf(*carried) == countsOf(*bare));
    }
  }
  if (!bare) return 0;

  const Json& document = bare->document;
  check(cv::normalizeState(document) == document);
  Json bounded = document;
  const cv::BoundsFound found = cv::boundDocument(bounded);
  check(found.textsCut == 0 && found.tooManyRecords.empty());
  check(bare->posts == document["jobs"].size());
  check(bare->studies == document["education"].size());
  check(bare->languages == document["languageEntries"].size());
  check(bare->photo.size() <= size_t(cv::MAX_FILE_BYTES));

  // Written as Europass XML, read back with the same records.
  const std::optional<cv::EuropassCv> again = cv::readEuropassXml(cv::europassXml(document));
  check(again.has_value());
  check(countsOf(*again) == countsOf(*bare));
  return 0;
}
