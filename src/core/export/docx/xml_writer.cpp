/*
 * Builds XML text by appending to one string, with a stack of open element names to write the end
 * tags. A start tag is left without its closing bracket until text, a child or the end arrives,
 * which is what lets attributes follow start and lets an empty element end in "/>". Values pass
 * through appendEscaped, while element and attribute names go out as they are. Misuse, such as an
 * attribute after content or an unclosed element, throws std::logic_error.
 */
#include "export/docx/xml_writer.h"

#include <stdexcept>

namespace cv::docx {

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (0 when it is not one) and its code point.
size_t utf8Sequence(std::string_view s, size_t i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  const size_t left = s.size() - i;
  // Checks the bound before reading, so a sequence cut off by the end of the input is refused.
  const auto cont = [&](size_t k) { return k < left && (b(k) & 0xC0) == 0x80; };
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) {
    if (!cont(1)) return 0;
    cp = char32_t(c & 0x1F) << 6 | (b(1) & 0x3F);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    cp = char32_t(c & 0x0F) << 12 | char32_t(b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    // Refuses overlong forms and surrogates: E0 80 80 would decode to 0, and ED A0 80 to D800.
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    cp = char32_t(c & 0x07) << 18 | char32_t(b(1) & 0x3F) << 12 | char32_t(b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    // The upper bound matters for F4: F4 90 80 80 would give 110000, past the last code point.
    if (cp < 0x10000 || cp > 0x10FFFF) return 0;
    return 4;
  }
  return 0;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view in, bool attribute) {
  size_t i = 0;
  size_t plain = 0;  // start of the run of bytes copied as they are
  const auto flush = [&] {
    out.append(in.data() + plain, i - plain);
  };
  while (i < in.size()) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    const char* replacement = nullptr;
    // A bad byte advances by one, so decoding resumes at the next byte: E2 82 41 gives two U+FFFD
    // and then "A".
    size_t skip = 1;
    if (c < 0x80) {
      switch (c) {
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        case '"': if (attribute) replacement = "&quot;"; break;
        // Written raw, a line break or tab in an attribute would be read back as a space.
        case '\n': if (attribute) replacement = "&#10;"; break;
        case '\r': replacement = "&#13;"; break;  // a bare CR would be read back as LF
        case '\t': if (attribute) replacement = "&#9;"; break;
        default:
          if (c < 0x20) replacement = "";  // not allowed anywhere in XML 1.0
      }
    } else {
      char32_t cp = 0;
      const size_t n = utf8Sequence(in, i, cp);
      if (n == 0) {
        replacement = "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no UTF-8 sequence
      } else {
        skip = n;
        if (cp == 0xFFFE || cp == 0xFFFF) replacement = "";
      }
    }
    // Null means keep the bytes in the current run; an empty string means drop them, so the two
    // must not be confused.
    if (replacement) {
      flush();
      out += replacement;
      i += skip;
      plain = i;
    } else {
      i += skip;
    }
  }
  flush();
}

XmlWriter::XmlWriter(size_t reserve) {
  out_.reserve(reserve);
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
}

void XmlWriter::closeStartTag() {
  if (startOpen_) {
    out_ += '>';
    startOpen_ = false;
  }
}

XmlWriter& XmlWriter::start(std::string_view name) {
  closeStartTag();
  out_ += '<';
  out_ += name;
  // Only the view is kept, and end reads it again for the closing tag.
  stack_.push_back(name);
  startOpen_ = true;
  return *this;
}

XmlWriter& XmlWriter::attr(std::string_view name, std::string_view value) {
  if (!startOpen_) throw std::logic_error("XmlWriter: attribute outside a start tag");
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  appendEscaped(out_, value, true);
  out_ += '"';
  return *this;
}

XmlWriter& XmlWriter::attr(std::string_view name, long long value) {
  if (!startOpen_) throw std::logic_error("XmlWriter: attribute outside a start tag");
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  out_ += std::to_string(value);
  out_ += '"';
  return *this;
}

XmlWriter& XmlWriter::text(std::string_view value) {
  if (stack_.empty()) throw std::logic_error("XmlWriter: text outside an element");
  closeStartTag();
  appendEscaped(out_, value, false);
  return *this;
}

void XmlWriter::end() {
  if (stack_.empty()) throw std::logic_error("XmlWriter: end without an open element");
  // Still open means that nothing was written inside. Even an empty text call closes the start
  // tag, and then the element ends as a pair of tags.
  if (startOpen_) {
    out_ += "/>";
    startOpen_ = false;
  } else {
    out_ += "</";
    out_ += stack_.back();
    out_ += '>';
  }
  stack_.pop_back();
}

void XmlWriter::leaf(std::string_view name, std::initializer_list<XmlAttr> attrs) {
  start(name);
  for (const XmlAttr& a : attrs) attr(a.name, a.value);
  end();
}

std::string XmlWriter::finish() {
  if (!stack_.empty()) throw std::logic_error("XmlWriter: unclosed element " + std::string(stack_.back()));
  // Moves the buffer out, so the writer is spent after this call.
  return std::move(out_);
}

}  // namespace cv::docx
