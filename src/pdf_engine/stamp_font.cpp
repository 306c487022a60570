/*
 * Turns the raw tables of a TrueType font into a small font inside a PDF. The constructor reads
 * the metrics and the character map and settles embedded_; while that is false, width, show and
 * embed take their Helvetica branch. Otherwise show writes text as glyph numbers and records them
 * in used_ and unicodeOf_, and embed reads both: subset builds the font file from used_, and the
 * ToUnicode map comes from unicodeOf_. Text therefore has to go through show before embed is
 * called, or its glyphs are missing from the font.
 */
#include "pdf_engine/stamp_font.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>

#include <algorithm>
#include <cstdint>

namespace cv {

namespace {

// Reads a big-endian number of up to four bytes. A read past the end gives 0 instead of failing,
// so a short table yields zero counts and glyph 0.
uint32_t be(const std::string& t, size_t at, int bytes) {
  if (at + size_t(bytes) > t.size()) return 0;
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(t[at + size_t(i)]);
  return v;
}
int16_t signedBe(const std::string& t, size_t at) { return static_cast<int16_t>(be(t, at, 2)); }
void putBe(std::string& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void setBe(std::string& t, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) t[at + size_t(i)] = static_cast<char>((v >> (8 * (bytes - 1 - i))) & 0xFF);
}

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow; -1 marks a stray continuation byte or
    // an invalid lead. For ș, bytes C8 99: C8 >> 5 is 6, so one byte follows, and (C8 & 1F) << 6 |
    // 19 makes 0x219.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text gives U+FFFD and moves on by one byte.
    if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t ch = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) ch = (ch << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(ch);
    i += size_t(extra) + 1;
  }
  return out;
}

// A character as Helvetica's encoding (WinAnsi) writes it; the Romanian letters it lacks without
// their mark.
unsigned char latinFallback(char32_t ch) {
  switch (ch) {
    case U'ă': return 'a';
    case U'Ă': return 'A';
    case U'ș': case U'ş': return 's';
    case U'Ș': case U'Ş': return 'S';
    case U'ț': case U'ţ': return 't';
    case U'Ț': case U'Ţ': return 'T';
    case U'–': return 0x96;
    default: return (ch >= 0x20 && ch < 0x7F) || (ch >= 0xA0 && ch <= 0xFF) ? static_cast<unsigned char>(ch) : '?';
  }
}

// The character codes of a format 4 or 12 subtable, into `cmap`.
void readCmapSubtable(const std::string& t, size_t at, std::map<char32_t, unsigned>& cmap) {
  const uint32_t format = be(t, at, 2);
  if (format == 4) {
    const uint32_t segments = be(t, at + 6, 2) / 2;
    const size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                 offsets = deltas + 2 * segments;
    for (uint32_t s = 0; s < segments; ++s) {
      const uint32_t end = be(t, ends + 2 * s, 2), start = be(t, starts + 2 * s, 2);
      const uint32_t delta = be(t, deltas + 2 * s, 2), offset = be(t, offsets + 2 * s, 2);
      for (uint32_t ch = start; ch <= end && ch != 0xFFFF; ++ch) {
        uint32_t glyph = 0;
        if (offset == 0) {
          // The delta works modulo 65536, so it can lower the number: 0x41 + 0xFFE3 is 0x10024,
          // kept as glyph 0x24.
          glyph = (ch + delta) & 0xFFFF;
        } else {
          // A nonzero offset counts from its own place in the offsets array, which is why that
          // position is part of the sum. Glyph 0 means missing and takes no delta.
          glyph = be(t, offsets + 2 * s + offset + 2 * (ch - start), 2);
          if (glyph) glyph = (glyph + delta) & 0xFFFF;
        }
        // emplace keeps the first glyph found for a character, so an earlier subtable wins over a
        // later one.
        if (glyph) cmap.emplace(char32_t(ch), glyph);
      }
    }
  } else if (format == 12) {
    const uint32_t groups = be(t, at + 12, 4);
    for (uint32_t g = 0; g < groups && at + 16 + 12 * g + 12 <= t.size(); ++g) {
      const size_t p = at + 16 + 12 * g;
      const uint32_t start = be(t, p, 4), end = std::min<uint32_t>(be(t, p + 4, 4), start + 0xFFFF);
      for (uint32_t ch = start; ch <= end; ++ch) cmap.emplace(char32_t(ch), be(t, p + 8, 4) + (ch - start));
    }
  }
}

std::string hex4(unsigned v) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out(4, '0');
  for (int i = 3; i >= 0; --i, v >>= 4) out[size_t(i)] = digits[v & 0xF];
  return out;
}

std::string deflated(const std::string& data) {
  Pl_Buffer buffer("font");
  Pl_Flate flate("deflate", &buffer, Pl_Flate::a_deflate);
  flate.write(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  flate.finish();
  std::shared_ptr<Buffer> out = buffer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
}

uint32_t checksum(const std::string& data) {
  uint32_t sum = 0;
  for (size_t i = 0; i < data.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < data.size() ? static_cast<unsigned char>(data[i + k]) : 0);
    sum += word;
  }
  return sum;
}

}  // namespace

StampFont::StampFont(const PdfStampFont& font) : name_(font.name), tables_(font.tables) {
  const auto has = [&](const char* tag) { return tables_.count(tag) && !tables_.at(tag).empty(); };
  for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap"}) {
    if (!has(tag)) return;
  }
  const std::string& head = tables_["head"];
  unitsPerEm_ = int(be(head, 18, 2));
  longLoca_ = be(head, 50, 2) == 1;
  glyphCount_ = be(tables_["maxp"], 4, 2);
  hMetrics_ = be(tables_["hhea"], 34, 2);
  if (unitsPerEm_ <= 0 || glyphCount_ == 0 || hMetrics_ == 0) return;
  // loca has one entry more than there are glyphs, since a glyph ends where the next begins;
  // subset relies on this for offset(glyph + 1).
  if (tables_["loca"].size() < (glyphCount_ + 1) * (longLoca_ ? 4 : 2)) return;
  const std::string& cmap = tables_["cmap"];
  const uint32_t subtables = be(cmap, 2, 2);
  for (uint32_t i = 0; i < subtables; ++i) {
    const uint32_t platform = be(cmap, 4 + 8 * i, 2), encoding = be(cmap, 6 + 8 * i, 2);
    // Only the Unicode subtables are read: platform 0, or Windows (3) with encoding 1 (basic
    // plane) or 10 (full range).
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
      readCmapSubtable(cmap, be(cmap, 8 + 8 * i, 4), cmap_);
    }
  }
  std::erase_if(cmap_, [&](const auto& entry) { return entry.second >= glyphCount_; });
  embedded_ = cmap_.count(U'P') && cmap_.count(U'0');
  if (name_.empty()) name_ = "Stamp";
  // The name goes unescaped into dictionary text that qpdf parses, where a space or a slash would
  // end it.
  std::erase_if(name_, [](char ch) { return !((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-'); });
}

unsigned StampFont::glyphOf(char32_t ch) const {
  auto it = cmap_.find(ch);
  return it == cmap_.end() ? 0 : it->second;
}

int StampFont::advance(unsigned glyph) const {
  const std::string& hmtx = tables_.at("hmtx");
  // An entry is 4 bytes, the advance and then the side bearing. Glyphs from hMetrics_ on share the
  // last advance.
  return int(be(hmtx, 4 * std::min(glyph, hMetrics_ - 1), 2));
}

StampFont::Glyphs StampFont::glyphsOf(std::string_view text) const {
  Glyphs g;
  g.chars = decodeUtf8(text);
  for (char32_t ch : g.chars) g.ids.push_back(glyphOf(ch));
  return g;
}

double StampFont::width(std::string_view text, double size) const {
  if (!embedded_) {
    double units = 0;
    for (char32_t ch : decodeUtf8(text)) {
      const unsigned char c = latinFallback(ch);
      // Rough widths in thousandths of the size, so the result is an estimate: "Pagina 3" adds up
      // to 3975, which is 39.75 points at size 10.
      units += c == ' ' ? 278 : c == 'i' || c == 'l' || c == '.' || c == '/' ? 250 : c >= 'A' && c <= 'Z' ? 667 : 556;
    }
    return units * size / 1000;
  }
  long units = 0;
  for (unsigned glyph : glyphsOf(text).ids) units += advance(glyph);
  return double(units) * size / unitsPerEm_;
}

std::string StampFont::show(std::string_view text) {
  if (!embedded_) {
    std::string out = "(";
    for (char32_t ch : decodeUtf8(text)) {
      const unsigned char c = latinFallback(ch);
      if (c >= 0x80) {
        // Bytes from 0x80 go out as three octal digits, which keeps the string ASCII: the dash
        // 0x96 becomes \226.
        out += "\\" + std::to_string(c >> 6) + std::to_string((c >> 3) & 7) + std::to_string(c & 7);
        continue;
      }
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += char(c);
    }
    return out + ")";
  }
  const Glyphs g = glyphsOf(text);
  std::string out = "<";
  for (size_t i = 0; i < g.ids.size(); ++i) {
    out += hex4(g.ids[i]);
    used_.insert(g.ids[i]);
    // Glyph 0 stands for whatever the font lacks, so it gets no Unicode value. When two characters
    // share a glyph, the first one shown is the one a reader copies.
    if (g.ids[i] != 0) unicodeOf_.emplace(g.ids[i], g.chars[i]);
  }
  return out + ">";
}

std::string StampFont::subset() const {
  const std::string& loca = tables_.at("loca");
  const std::string& glyf = tables_.at("glyf");
  const auto offset = [&](unsigned glyph) -> size_t {
    return longLoca_ ? be(loca, 4 * glyph, 4) : size_t(be(loca, 2 * glyph, 2)) * 2;
  };
  // The glyphs used and the parts of the composite ones among them.
  std::set<unsigned> keep;
  std::vector<unsigned> pending(used_.begin(), used_.end());
  while (!pending.empty()) {
    const unsigned glyph = pending.back();
    pending.pop_back();
    // A glyph already kept is not opened again, so composites that share parts or refer to each
    // other cannot loop.
    if (glyph >= glyphCount_ || !keep.insert(glyph).second) continue;
    const size_t from = offset(glyph), to = offset(glyph + 1);
    // A negative contour count marks a composite glyph, whose parts follow the 10-byte header.
    // Other glyphs bring in no further ones.
    if (to <= from + 10 || to > glyf.size() || signedBe(glyf, from) >= 0) continue;
    size_t at = from + 10;
    for (int guard = 0; guard < 64 && at + 4 <= to; ++guard) {
      const uint32_t flags = be(glyf, at, 2);
      pending.push_back(be(glyf, at + 2, 2));
      // Steps over one part: flags and glyph number (4 bytes), two arguments as words (0x1) or
      // bytes, then a scale of 0, 2, 4 or 8 bytes. Flags 0x21 step 8 bytes on, and their 0x20 says
      // another part follows.
      at += 4 + ((flags & 0x1) ? 4 : 2) + ((flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
      if (!(flags & 0x20)) break;
    }
  }
  std::string newGlyf, newLoca;
  for (unsigned glyph = 0; glyph < glyphCount_; ++glyph) {
    // Every glyph gets an offset, kept or not; one left out has the same start and end, which
    // means empty. The numbers written by show thus stay valid.
    putBe(newLoca, uint32_t(newGlyf.size()), 4);
    if (!keep.count(glyph)) continue;
    const size_t from = offset(glyph), to = offset(glyph + 1);
    if (to > from && to <= glyf.size()) newGlyf += glyf.substr(from, to - from);
    while (newGlyf.size() % 4) newGlyf += '\0';
  }
  putBe(newLoca, uint32_t(newGlyf.size()), 4);

  std::map<std::string, std::string> out;
  // hmtx and maxp are copied whole since the glyph count has not changed. Tags have four
  // characters, so the space in "cvt " belongs there.
  for (const char* tag : {"cvt ", "fpgm", "prep", "hhea", "hmtx", "maxp", "head"}) {
    if (tables_.count(tag)) out[tag] = tables_.at(tag);
  }
  out["glyf"] = std::move(newGlyf);
  out["loca"] = std::move(newLoca);
  std::string& head = out["head"];
  setBe(head, 8, 0, 4);   // checkSumAdjustment, set below
  setBe(head, 50, 1, 2);  // long offsets in loca

  std::string file;
  // The directory's search fields come from the largest power of two not above the count: 9 tables
  // give 8, so 128, 3 and 16 are written.
  const uint32_t count = uint32_t(out.size());
  uint32_t power = 1, log = 0;
  while (power * 2 <= count) power *= 2, ++log;
  putBe(file, 0x00010000, 4);
  putBe(file, count, 2);
  putBe(file, power * 16, 2);
  putBe(file, log, 2);
  putBe(file, count * 16 - power * 16, 2);
  size_t at = 12 + 16 * out.size();
  std::string body;
  // std::map walks the tags in sorted order, as the table directory needs. An entry holds the
  // unpadded length, while the body is padded to 4 so that the next table starts aligned.
  for (const auto& [tag, data] : out) {
    file += tag;
    putBe(file, checksum(data), 4);
    putBe(file, uint32_t(at + body.size()), 4);
    putBe(file, uint32_t(data.size()), 4);
    body += data;
    while (body.size() % 4) body += '\0';
  }
  size_t headAt = 12 + 16 * out.size();
  for (const auto& [tag, data] : out) {
    if (tag == "head") break;
    headAt += (data.size() + 3) / 4 * 4;
  }
  file += body;
  // The sum has to be taken while the adjustment field is still 0; the result then goes into that
  // field, 8 bytes into head.
  setBe(file, headAt + 8, 0xB1B0AFBAu - checksum(file), 4);
  return file;
}

QPDFObjectHandle StampFont::embed(QPDF& pdf) const {
  if (!embedded_) {
    return QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  }
  // The subset's tag: six letters from the glyphs it holds.
  uint32_t hash = 2166136261u;
  for (unsigned glyph : used_) hash = (hash ^ glyph) * 16777619u;
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += char('A' + hash % 26);
  const std::string baseName = "/" + tag + "+" + name_;

  const std::string& head = tables_.at("head");
  const std::string& hhea = tables_.at("hhea");
  // Font units to the thousandths of an em that PDF expects, cut toward zero: 1229 at 2048 per em
  // gives 600.
  const auto units = [&](double v) { return std::to_string(int(v * 1000 / unitsPerEm_)); };
  const std::string file = subset();
  QPDFObjectHandle fontFile = QPDFObjectHandle::newStream(&pdf);
  fontFile.replaceStreamData(deflated(file), QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());
  // The length before compression, so it comes from file and not from the deflated data.
  fontFile.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(static_cast<long long>(file.size())));
  const std::string ascent = units(signedBe(hhea, 4)), descent = units(signedBe(hhea, 6));
  QPDFObjectHandle descriptor = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /FontDescriptor /FontName " + baseName + " /Flags 32 /FontBBox [" + units(signedBe(head, 36)) + " " +
      units(signedBe(head, 38)) + " " + units(signedBe(head, 40)) + " " + units(signedBe(head, 42)) +
      "] /ItalicAngle 0 /Ascent " + ascent + " /Descent " + descent + " /CapHeight " + ascent + " /StemV 80 >>"));
  descriptor.replaceKey("/FontFile2", fontFile);

  std::string widths = "[";
  for (unsigned glyph : used_) widths += " " + std::to_string(glyph) + " [" + units(advance(glyph)) + "]";
  widths += " ]";
  // Identity here and Identity-H below make a code in the text the glyph number itself, which
  // holds because subset does not renumber.
  QPDFObjectHandle cidFont = pdf.makeIndirectObject(QPDFObjectHandle::parse(
      "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + baseName +
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /CIDToGIDMap /Identity /W " +
      widths + " >>"));
  cidFont.replaceKey("/FontDescriptor", descriptor);

  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<unsigned, char32_t>> entries(unicodeOf_.begin(), unicodeOf_.end());
  // A bfchar block may hold at most 100 entries, so 250 would go out as 100, 100 and 50.
  for (size_t from = 0; from < entries.size(); from += 100) {
    const size_t to = std::min(entries.size(), from + 100);
    cmap += std::to_string(to - from) + " beginbfchar\n";
    for (size_t i = from; i < to; ++i) {
      char32_t ch = entries[i].second;
      std::string utf16;
      // Past U+FFFF a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, giving D83D and
      // DE00.
      if (ch >= 0x10000) {
        ch -= 0x10000;
        utf16 = hex4(0xD800 + unsigned(ch >> 10)) + hex4(0xDC00 + unsigned(ch & 0x3FF));
      } else {
        utf16 = hex4(unsigned(ch));
      }
      cmap += "<" + hex4(entries[i].first) + "> <" + utf16 + ">\n";
    }
    cmap += "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  QPDFObjectHandle toUnicode = QPDFObjectHandle::newStream(&pdf, cmap);

  QPDFObjectHandle font =
      QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type0 /BaseFont " + baseName + " /Encoding /Identity-H >>");
  font.replaceKey("/DescendantFonts", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{cidFont}));
  font.replaceKey("/ToUnicode", toUnicode);
  return font;
}

}  // namespace cv
