#include "pdf_engine/qpdf_engine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

#include "pdf_engine/embedded_files.h"
#include "pdf_engine/outline.h"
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
  // The file's pages in order, what each one's stamp says and where each annex is.
  struct Layout {
    std::vector<QPDFObjectHandle> pages;
    std::vector<PageStamp> stamps;
    std::vector<AnnexSpan> spans;  // one per annex of the inventory
    size_t cvPages = 0;            // the CV's own pages, before the first annex
  };

  QpdfAssembly(std::vector<PdfAnnex> annexes, const std::stop_token& stop);
  const std::vector<int>& annexPages() const override { return annexPages_; }
  PdfMergeResult write(const std::string& cvPath, const std::string& outPath, const PdfFinish& finish,
                       std::stop_token stop) override;

 private:
  Layout laidOut(const std::vector<QPDFObjectHandle>& printed, const PdfFinish& finish) const;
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

// The CV's print ends with the image annexes' pages, one each; each annex takes its place in the
// inventory's order, its pages labelled. Pages of annexes taken in that no place names (a caller
// that gives no order) follow in the order they were taken in.
QpdfAssembly::Layout QpdfAssembly::laidOut(const std::vector<QPDFObjectHandle>& printed, const PdfFinish& finish) const {
  Layout layout;
  size_t images = 0;
  for (const PdfAnnexPlace& place : finish.annexes) images += place.printed;
  images = std::min(images, printed.size());
  layout.cvPages = printed.size() - images;
  layout.pages.assign(printed.begin(), printed.begin() + long(layout.cvPages));
  layout.stamps.resize(layout.cvPages);
  layout.pages.reserve(printed.size() + annexPageObjects_.size());
  std::vector<size_t> firstOf(annexPages_.size() + 1, 0);  // each source's first page among the copies
  for (size_t i = 0; i < annexPages_.size(); ++i) firstOf[i + 1] = firstOf[i] + size_t(annexPages_[i]);
  std::vector<bool> placed(annexPages_.size(), false);
  size_t nextImage = layout.cvPages;
  const auto add = [&](QPDFObjectHandle page, const std::string& label, int k, int n, bool appended) {
    layout.pages.push_back(page);
    layout.stamps.push_back({label.empty() ? std::string() : annexStampText(label, k, n), appended});
  };
  for (const PdfAnnexPlace& place : finish.annexes) {
    AnnexSpan& span = layout.spans.emplace_back();
    const int first = int(layout.pages.size());
    if (place.printed && nextImage < printed.size()) {
      add(printed[nextImage++], place.label, 1, 1, false);
    } else if (place.source >= 0 && size_t(place.source) < annexPages_.size() && !placed[size_t(place.source)]) {
      const size_t source = size_t(place.source);
      placed[source] = true;
      const int n = annexPages_[source];
      for (int k = 0; k < n; ++k) add(annexPageObjects_[firstOf[source] + size_t(k)], place.label, k + 1, n, true);
    }
    if (int(layout.pages.size()) > first) span = {first, int(layout.pages.size()) - 1};
  }
  for (size_t source = 0; source < annexPages_.size(); ++source) {
    if (placed[source]) continue;
    for (int k = 0; k < annexPages_[source]; ++k) add(annexPageObjects_[firstOf[source] + size_t(k)], {}, 0, 0, true);
  }
  return layout;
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
    const Layout layout = laidOut(pages, finish);
    setPages(*out_, layout.pages);
    const std::vector<QPDFObjectHandle>& written = pagesOf(*out_, result.pagesListed);
    if (finish.numberPages || !finish.annexes.empty()) {
      stampPages(*out_, written, layout.stamps, {finish.numberPages, finish.properties.author, finish.stampFont}, stop);
    }
    linkAndOutline(*out_, written, layout.cvPages, finish, layout.spans);
    setProperties(*out_, *cv, finish.properties);
    embedFiles(*out_, finish.files);
    QPDFWriter writer(*out_, outPath.c_str());
    // Streams are copied as they are: no decoding, no compressing again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.registerProgressReporter(std::make_shared<StopReporter>(stop));
    writer.write();
    result.pages = int(layout.pages.size());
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
