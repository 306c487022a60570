#include "pdf_engine/qpdf_engine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

#include "pdf_engine/embedded_files.h"
#include "pdf_engine/page_stamps.h"

namespace cv {

namespace {

constexpr const char* kStopped = "exportul a fost oprit";

std::unique_ptr<QPDF> openQuietly() {
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);  // repairs are normal; what cannot be repaired throws
  return pdf;
}

void throwIfStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw std::runtime_error(kStopped);
}

// The pages of `pdf` in order, each page object once (qpdf lists them in one pass and keeps the
// list); `listed` counts the entries gone through.
const std::vector<QPDFObjectHandle>& pagesOf(QPDF& pdf, size_t& listed) {
  const std::vector<QPDFObjectHandle>& pages = pdf.getAllPages();
  listed += pages.size();
  return pages;
}

// Copies every page of `source` into `out`, appending the copies to `copies`: all of them, or,
// when anything fails, none (what was copied stays unreferenced and is never written).
void copyPages(QPDF& out, QPDF& source, std::vector<QPDFObjectHandle>& copies, size_t& listed,
               const std::stop_token& stop) {
  source.pushInheritedAttributesToPage();  // resources and boxes a page takes from its tree
  const std::vector<QPDFObjectHandle>& pages = pagesOf(source, listed);
  if (pages.empty()) throw std::runtime_error("documentul nu are nicio pagină");
  const size_t before = copies.size();
  try {
    for (QPDFObjectHandle page : pages) {
      throwIfStopped(stop);
      // A damaged page tree can name streams or missing objects: no reader could show them.
      if (!page.isDictionary()) throw std::runtime_error("arborele paginilor numește obiecte care nu sunt pagini");
      copies.push_back(out.copyForeignObject(page));
    }
  } catch (...) {
    copies.resize(before);
    throw;
  }
}

// Makes `pages` the page tree of `pdf`, in this order, in one step.
void setPages(QPDF& pdf, const std::vector<QPDFObjectHandle>& pages) {
  QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
  QPDFObjectHandle kids = QPDFObjectHandle::newArray(pages);
  for (QPDFObjectHandle page : pages) page.replaceKey("/Parent", root);
  root.replaceKey("/Kids", kids);
  root.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(pages.size())));
  pdf.updateAllPagesCache();
}

void setProperties(QPDF& pdf, QPDF& cv, const PdfProperties& props) {
  QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
  // What the CV's own file says of its making stays: when and by what it was drawn.
  QPDFObjectHandle cvInfo = cv.getTrailer().getKey("/Info");
  if (cvInfo.isDictionary()) {
    for (const char* key : {"/Producer", "/CreationDate"}) {
      QPDFObjectHandle value = cvInfo.getKey(key);
      if (value.isString()) info.replaceKey(key, QPDFObjectHandle::newString(value.getStringValue()));
    }
  }
  const auto set = [&](const char* key, const std::string& value) {
    if (!value.empty()) info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value));
  };
  set("/Title", props.title);
  set("/Author", props.author);
  set("/Creator", props.creator);
  pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
  QPDFObjectHandle root = pdf.getRoot();
  if (!props.language.empty()) root.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(props.language));
  if (!props.title.empty()) {
    // Readers show the title, not the file name, in their window.
    root.replaceKey("/ViewerPreferences", QPDFObjectHandle::parse("<< /DisplayDocTitle true >>"));
  }
}

// Stops the writing between two steps of its progress when asked to.
class StopReporter : public QPDFWriter::ProgressReporter {
 public:
  explicit StopReporter(std::stop_token stop) : stop_(std::move(stop)) {}
  void reportProgress(int) override { throwIfStopped(stop_); }

 private:
  std::stop_token stop_;
};

// One assembly: the annexes' pages copied into the output as they are taken in, the CV's pages
// put in front of them when it is written.
class QpdfAssembly final : public PdfAssemblyWork {
 public:
  QpdfAssembly(std::vector<PdfAnnex> annexes, const std::stop_token& stop);
  const std::vector<int>& annexPages() const override { return annexPages_; }
  PdfMergeResult write(const std::string& cvPath, const std::string& outPath, const PdfFinish& finish,
                       std::stop_token stop) override;

 private:
  struct Source {
    std::string bytes;  // qpdf reads the annex from here until the result is written
    std::unique_ptr<QPDF> pdf = openQuietly();
  };
  std::vector<std::unique_ptr<Source>> sources_;  // alive until written: qpdf copies their streams then
  std::unique_ptr<QPDF> out_ = openQuietly();
  std::vector<QPDFObjectHandle> annexPageObjects_;
  std::vector<int> annexPages_;
  PdfMergeResult taken_;  // what taking the annexes in left out and logged
  bool stopped_ = false;
};

QpdfAssembly::QpdfAssembly(std::vector<PdfAnnex> annexes, const std::stop_token& stop) {
  out_->emptyPDF();
  for (PdfAnnex& annex : annexes) {
    auto source = std::make_unique<Source>();
    source->bytes = std::move(annex.bytes);
    const size_t before = annexPageObjects_.size();
    try {
      throwIfStopped(stop);
      source->pdf->processMemoryFile(annex.name.c_str(), source->bytes.data(), source->bytes.size());
      copyPages(*out_, *source->pdf, annexPageObjects_, taken_.pagesListed, stop);
      annexPages_.push_back(int(annexPageObjects_.size() - before));
      sources_.push_back(std::move(source));
    } catch (const std::exception& e) {
      if (stop.stop_requested()) {
        stopped_ = true;
        return;
      }
      annexPages_.push_back(0);
      taken_.skipped.push_back(annex.name);
      taken_.log.push_back("PDF anexă invalid: " + annex.name + ": " + e.what());
    }
  }
}

PdfMergeResult QpdfAssembly::write(const std::string& cvPath, const std::string& outPath, const PdfFinish& finish,
                                   std::stop_token stop) {
  PdfMergeResult result = std::move(taken_);
  taken_ = {};
  try {
    if (stopped_) throw std::runtime_error(kStopped);
    std::unique_ptr<QPDF> cv = openQuietly();
    cv->processFile(cvPath.c_str());
    std::vector<QPDFObjectHandle> pages;
    pages.reserve(annexPageObjects_.size() + 8);
    try {
      copyPages(*out_, *cv, pages, result.pagesListed, stop);
    } catch (const std::exception& e) {
      if (stop.stop_requested()) throw;
      throw std::runtime_error(std::string("CV-ul randat nu poate fi citit: ") + e.what());
    }
    const size_t cvPages = pages.size();
    pages.insert(pages.end(), annexPageObjects_.begin(), annexPageObjects_.end());
    setPages(*out_, pages);
    if (finish.numberPages) stampPageNumbers(*out_, pagesOf(*out_, result.pagesListed), cvPages, stop);
    setProperties(*out_, *cv, finish.properties);
    embedFiles(*out_, finish.files);
    QPDFWriter writer(*out_, outPath.c_str());
    // Streams are copied as they are: no decoding, no compressing again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.registerProgressReporter(std::make_shared<StopReporter>(stop));
    writer.write();
    result.pages = int(pages.size());
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

class QpdfEngine final : public PdfEngine {
 public:
  std::unique_ptr<PdfAssemblyWork> takeIn(std::vector<PdfAnnex> annexes, std::stop_token stop) const override {
    return std::make_unique<QpdfAssembly>(std::move(annexes), stop);
  }

  std::optional<std::string> embeddedFile(const std::string& bytes, const std::vector<std::string>& names,
                                          std::size_t maxBytes) const override {
    try {
      std::unique_ptr<QPDF> pdf = openQuietly();
      pdf->processMemoryFile("europass.pdf", bytes.data(), bytes.size());
      return findEmbeddedFile(*pdf, names, maxBytes);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  std::optional<std::string> embeddedFileAt(const std::string& path, const std::vector<std::string>& names,
                                            std::size_t maxBytes) const override {
    try {
      std::unique_ptr<QPDF> pdf = openQuietly();
      pdf->processFile(path.c_str());
      return findEmbeddedFile(*pdf, names, maxBytes);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  int pageCount(const std::string& path) const override {
    try {
      std::unique_ptr<QPDF> pdf = openQuietly();
      pdf->processFile(path.c_str());
      return int(pdf->getAllPages().size());
    } catch (const std::exception&) {
      return 0;
    }
  }
};

}  // namespace

const PdfEngine& qpdfEngine() {
  static const QpdfEngine engine;
  return engine;
}

}  // namespace cv
