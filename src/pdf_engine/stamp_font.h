#pragma once
// The font of the page stamps: the sheet's own TrueType font (its tables as the core read them),
// embedded as a subset of the glyphs the stamps use, with a ToUnicode map so that a reader finds
// and copies "Pagina 3 din 40" and the annexes' Romanian descriptions as they are written. The
// glyphs keep their numbers (the others are left empty), so the text shows glyph numbers and the
// font needs no map of its own. Without a usable font (no tables, not TrueType outlines) the
// stamps fall back on Helvetica, which every reader has, their letters outside its encoding
// written without their diacritics.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "export/pdf_merge.h"

namespace cv {

class StampFont {
 public:
  explicit StampFont(const PdfStampFont& font);

  // Whether the sheet's font is embedded (else Helvetica stands in).
  bool embedded() const { return embedded_; }
  // The advance of `text` (UTF-8) at `size` points.
  double width(std::string_view text, double size) const;
  // The operand of `Tj` that shows `text`; the glyphs it uses go into the subset.
  std::string show(std::string_view text);
  // The font dictionary (a direct object), with the glyphs shown so far; its parts are made
  // indirect objects of `pdf`.
  QPDFObjectHandle embed(QPDF& pdf) const;

 private:
  struct Glyphs {
    std::vector<unsigned> ids;  // one per character
    std::vector<char32_t> chars;
  };
  Glyphs glyphsOf(std::string_view text) const;
  unsigned glyphOf(char32_t ch) const;
  int advance(unsigned glyph) const;  // in font units
  std::string subset() const;         // the TrueType file of the glyphs used

  bool embedded_ = false;
  std::string name_;
  std::map<std::string, std::string> tables_;
  std::map<char32_t, unsigned> cmap_;
  std::set<unsigned> used_{0};
  std::map<unsigned, char32_t> unicodeOf_;
  int unitsPerEm_ = 1000;
  unsigned glyphCount_ = 0;
  unsigned hMetrics_ = 0;
  bool longLoca_ = false;
};

}  // namespace cv
