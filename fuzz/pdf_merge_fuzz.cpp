// Any bytes as a PDF annex appended to a CV: the merge never crashes nor fails because of the
// annex (one that cannot be read is left out, the annex after it still appended), and the file
// written reads back in qpdf with every page counted, each a page, without a warning when the
// annex has none of its own, and, when the pages are numbered, each page's stamp made only of the
// operators and numbers a content stream allows.
// The first byte of the input chooses the finish: bit 0 numbers the pages, bit 1 appends the
// annex twice; the rest is the annex.
#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>

#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/pdf_merge.h"
#include "fuzz_support.h"
#include "pdf_engine/qpdf_engine.h"

namespace {

// A PDF of one page of this size with a little drawing.
std::string onePagePdf(int w, int h) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Page /MediaBox [0 0 " + std::to_string(w) + " " + std::to_string(h) + "] /Resources << >> >>"));
  page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 100 20 re f"));
  QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.write();
  std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

struct Folder {
  QTemporaryDir dir;
  std::string cv = dir.filePath("cv.pdf").toStdString();
  std::string out = dir.filePath("out.pdf").toStdString();
  std::string goodAnnex = onePagePdf(300, 400);
  Folder() {
    cv::usePdfEngine(&cv::qpdfEngine());
    const std::string bytes = onePagePdf(595, 842);
    FILE* f = std::fopen(cv.c_str(), "wb");
    check(f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fclose(f) == 0);
  }
};

// The stamp drawn last on a page: operators of the stamp and their operands only.
void checkStamp(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  check(contents.isArray() && contents.getArrayNItems() >= 2);
  QPDFObjectHandle stamp = contents.getArrayItem(contents.getArrayNItems() - 1);
  check(stamp.isStream() && !stamp.getDict().hasKey("/Filter"));
  std::shared_ptr<Buffer> data = stamp.getRawStreamData();
  auto input = std::make_shared<BufferInputSource>("stamp", data.get());
  static const std::set<std::string> operators = {"Q", "q", "cm", "g", "re", "f", "BT", "Tf", "Td", "Tj", "ET"};
  QPDFTokenizer tokens;
  tokens.allowEOF();
  for (;;) {
    const QPDFTokenizer::Token token = tokens.readToken(input, "stamp", true);
    const QPDFTokenizer::token_type_e type = token.getType();
    if (type == QPDFTokenizer::tt_eof) break;
    check(type == QPDFTokenizer::tt_integer || type == QPDFTokenizer::tt_real || type == QPDFTokenizer::tt_name ||
          type == QPDFTokenizer::tt_string || (type == QPDFTokenizer::tt_word && operators.count(token.getValue())));
  }
}

// Whether qpdf writes `pdf` again (streams as they are) without a warning.
bool rewritesCleanly(QPDF& pdf) {
  try {
    Pl_Discard discard;
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&discard);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    return !pdf.anyWarnings();
  } catch (const std::exception&) {
    return false;
  }
}

// Whether qpdf reads and writes these bytes again without a warning.
bool readsCleanly(const std::string& bytes) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("anexa.pdf", bytes.data(), bytes.size());
    return rewritesCleanly(pdf);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static Folder folder;
  const uint8_t flags = data[0];
  const std::string annex(inputText(data + 1, size - 1));
  std::vector<cv::PdfAnnex> annexes{{"anexa.pdf", annex}};
  if (flags & 2) annexes.push_back({"din-nou.pdf", annex});
  annexes.push_back({"buna.pdf", folder.goodAnnex});
  cv::PdfFinish finish;
  finish.numberPages = flags & 1;
  finish.properties = {"Curriculum vitae Europass – Ana Pop", "Ana Pop", "fuzz", "ro-RO"};

  cv::PdfAssembly assembly(annexes);
  const std::vector<int> annexPages = assembly.annexPages();
  check(annexPages.size() == annexes.size() && annexPages.back() == 1);
  int expected = 1;
  size_t skipped = 0;
  for (int pages : annexPages) {
    check(pages >= 0);
    expected += pages;
    skipped += pages == 0;
  }
  const cv::PdfMergeResult result = assembly.write(folder.cv, folder.out, finish);
  check(result.ok);
  check(result.skipped.size() == skipped && result.pages == expected);

  // qpdf's own reading of the file written: every page there, each a page. The merge copies
  // the annex's streams as they are, so a damaged annex brings its damage along; an annex that
  // qpdf reads without a warning gives a file it reads without a warning.
  QPDF written;
  written.setSuppressWarnings(true);
  written.processFile(folder.out.c_str());
  const std::vector<QPDFObjectHandle>& pages = written.getAllPages();
  check(int(pages.size()) == expected);
  for (QPDFObjectHandle page : pages) {
    check(page.isDictionary());
    if (finish.numberPages) checkStamp(page);
  }
  if (readsCleanly(annex)) check(rewritesCleanly(written));
  return 0;
}
