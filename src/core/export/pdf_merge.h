#pragma once
// The PDF the export saves, assembled by the PDF engine (qpdf, in its module): the CV's pages, then every page of each PDF
// annex in the order given, each page with its own size; pages are copied as they are, never
// drawn again. An annex that cannot be read (not a PDF, damaged beyond repair, protected by a
// password, without pages) is left out and named; the others are still appended.
//
// The annexes are taken in first, before the CV is laid out, so that the pages each one brings
// are known while the CV's inventory is written; the CV's file joins them when it exists. Every
// step goes once over the pages (a merge of tens of thousands of pages takes seconds, not
// minutes) and stops between two pages when asked to.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace cv {

class PdfAssemblyWork;

struct PdfAnnex {
  std::string name;   // as the annex card shows it
  std::string bytes;  // the file's content
};

// What the saved file says about itself (the reader's document properties).
struct PdfProperties {
  std::string title;
  std::string author;
  std::string creator;   // the program that made it
  std::string language;  // the text's language, e.g. "ro-RO"
};

// A file the saved PDF carries inside it.
struct PdfEmbeddedFile {
  std::string name;         // its file name
  std::string mimeType;     // "text/xml"
  std::string description;
  std::string bytes;
};

// The font of the page stamps: the sheet's own TrueType font, its tables by tag ("glyf", …).
struct PdfStampFont {
  std::string name;  // the font's name, e.g. "LiberationSans"
  std::map<std::string, std::string> tables;
};

// An annex of the inventory, in its order: where its pages come from and what they are called.
struct PdfAnnexPlace {
  std::string label;     // "Anexa 3 – Adeverință de vechime": its pages' stamp and bookmark
  bool printed = false;  // an image annex: the next of the pages that end the CV's print, one each
  int source = -1;       // a PDF annex: its place among the annexes taken in; -1 for none
};

// A bookmark of the CV: a section, or a post under the section before it, found on the page
// where the CV's print draws a link to `mark` (the link itself is removed).
struct PdfBookmark {
  std::string title;
  int level = 0;  // 0 or 1
  std::string mark;
};

// What the written file gets besides the pages.
struct PdfFinish {
  bool numberPages = false;  // "Pagina X din Y" at the foot of every page
  PdfProperties properties;
  std::vector<PdfEmbeddedFile> files;  // embedded, each listed among the document's associated files
  PdfStampFont stampFont;
  // The annexes in the inventory's order, each page of theirs labelled with the annex and the
  // teacher's name (`properties.author`); when empty, the annexes follow the CV as taken in.
  std::vector<PdfAnnexPlace> annexes;
  // The CV's bookmarks; each annex with pages gets one after them, and the file opens with them.
  std::vector<PdfBookmark> bookmarks;
  // A link of the CV to this address followed by an annex's number (from 1) goes to the annex's
  // first page.
  std::string annexLink;
};

struct PdfMergeResult {
  bool ok = false;
  std::string error;                 // why nothing was written, when not ok
  std::vector<std::string> skipped;  // the names of the annexes left out, in order
  std::vector<std::string> log;      // lines for the diagnostic log
  int pages = 0;                     // the pages written
  size_t pagesListed = 0;            // page entries gone through to list pages: one pass each
};

class PdfAssembly {
 public:
  // Opens every annex and copies its pages in, in order; one that cannot be read or copied whole
  // is left out. A stop request ends the work between two pages; write() then fails. Without the
  // PDF engine, every annex counts as bringing no page and write() fails, saying why.
  explicit PdfAssembly(std::vector<PdfAnnex> annexes, std::stop_token stop = {});
  ~PdfAssembly();
  PdfAssembly(const PdfAssembly&) = delete;
  PdfAssembly& operator=(const PdfAssembly&) = delete;

  // The pages each annex brings, in the order given; 0 for an annex left out.
  const std::vector<int>& annexPages() const;

  // Writes the CV at `cvPath` followed by the annexes' pages into `outPath`. Called once; never
  // throws.
  PdfMergeResult write(const std::string& cvPath, const std::string& outPath, const PdfFinish& finish,
                       std::stop_token stop = {});

 private:
  std::unique_ptr<PdfAssemblyWork> work_;
  std::vector<int> noPages_;  // without the engine: one 0 per annex
  std::string noEngine_;      // why there is no engine
};

// The annexes appended to the CV at `cvPath`, written into `outPath`. Never throws.
PdfMergeResult mergePdfAnnexes(const std::string& cvPath, const std::vector<PdfAnnex>& annexes,
                               const std::string& outPath, const PdfFinish& finish = {},
                               std::stop_token stop = {});

// The pages of the PDF at `path`; 0 when it cannot be read.
int pdfPageCount(const std::string& path);

// The first file the PDF `pdf` carries under one of `names` (file names, without letter case, in
// the order given; a name beginning with "." stands for any file name ending with it): among its
// embedded files, else in a page's file attachment annotation; at most `maxBytes` once decoded.
// Nothing when there is none, it is larger, the PDF cannot be read or there is no PDF engine.
std::optional<std::string> pdfEmbeddedFile(const std::string& pdf, const std::vector<std::string>& names,
                                           std::size_t maxBytes);
// The same for the PDF file at `path`, read by the engine from there (a dossier may be large).
std::optional<std::string> pdfEmbeddedFileAt(const std::string& path, const std::vector<std::string>& names,
                                             std::size_t maxBytes);

}  // namespace cv
