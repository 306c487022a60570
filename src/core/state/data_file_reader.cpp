// Reading the data file: nlohmann's SAX parser over the file read in pieces, bad UTF-8 repaired,
// each annex record's data URL decoded and handed over as soon as its record ends.
#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <memory>
#include <vector>

#include "state/data_file.h"
#include "state/data_file_format.h"
#include "state/text_bounds.h"

namespace cv {

namespace {

using data_file_format::kAnnexList;
using data_file_format::kBase64Alphabet;
using data_file_format::kDataUrl;

constexpr size_t kReadPiece = 1 << 18;  // input read at a time

constexpr std::array<signed char, 256> decodeTable() {
  std::array<signed char, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<signed char>(i);
  return t;
}
constexpr auto kDecode = decodeTable();

bool isAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// ---- reading: bytes as UTF-8, each bad sequence replaced by U+FFFD ----

class Utf8Input {
 public:
  Utf8Input(std::istream& in, const ReadProgress& progress)
      : in_(in), progress_(progress), piece_(new char[kReadPiece]) {}

  bool atEnd() { return tooLong_ || (pos_ == text_.size() && !refill()); }
  char current() const { return text_[pos_]; }
  // Follows the texts of the JSON being read, so that one longer than MAX_DATA_FILE_TEXT ends the
  // input before the parser holds it.
  void advance() {
    const char c = text_[pos_++];
    if (!inText_) {
      if (c == '"') {
        inText_ = true;
        textBytes_ = 0;
        if (bulkNext_) takeBulkText();
      }
      return;
    }
    if (escaped_) {
      escaped_ = false;
    } else if (c == '\\') {
      escaped_ = true;
    } else if (c == '"') {
      inText_ = false;
      return;
    }
    tooLong_ = ++textBytes_ > MAX_DATA_FILE_TEXT;
  }
  bool stopped() const { return stopped_; }
  bool tooLong() const { return tooLong_; }

  // The next text (a data URL, tens of megabytes) is read here in bulk, not by the parser one
  // character at a time: the parser then sees it empty and takeBulk() answers it. A text with an
  // escape or a control character is left to the parser, as any other.
  void readNextTextInBulk(bool on = true) { bulkNext_ = on; }
  std::optional<std::string> takeBulk() {
    std::optional<std::string> out = std::move(bulk_);
    bulk_.reset();
    return out;
  }

 private:
  // Right after a text's opening quote: moves the text up to its closing quote into bulk_.
  void takeBulkText() {
    bulkNext_ = false;
    std::string taken;
    for (;;) {
      if (pos_ == text_.size() && !refill()) break;
      const char* from = text_.data() + pos_;
      const char* end = text_.data() + text_.size();
      const char* stop = std::find_if(from, end, [](char ch) {
        return ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20;
      });
      taken.append(from, stop);
      pos_ += size_t(stop - from);
      if (taken.size() > MAX_DATA_FILE_TEXT) {
        tooLong_ = true;
        return;
      }
      if (stop == end) continue;
      if (*stop == '"') {
        textBytes_ = taken.size();
        bulk_ = std::move(taken);
        return;
      }
      break;  // an escape or a control character
    }
    // Given back to the parser, which reads it as any other text.
    textBytes_ = 0;
    text_.replace(0, pos_, taken);
    pos_ = 0;
  }

  bool refill() {
    if (stopped_) return false;
    text_.clear();
    pos_ = 0;
    while (text_.empty()) {
      in_.read(piece_.get(), std::streamsize(kReadPiece));
      const size_t got = size_t(in_.gcount());
      std::string raw = std::move(tail_);
      tail_.clear();
      raw.append(piece_.get(), got);
      read_ += got;
      if (progress_ && got > 0 && !progress_(read_)) {
        stopped_ = true;
        return false;
      }
      const bool end = got == 0;
      if (raw.empty()) return false;
      repair(raw, end);
      if (end && text_.empty()) return false;
    }
    return true;
  }

  // Copies valid UTF-8 into text_, U+FFFD for each maximal bad subpart; an incomplete sequence at
  // the end waits for the next piece unless the input has ended.
  void repair(const std::string& raw, bool end) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    const auto* b = reinterpret_cast<const unsigned char*>(raw.data());
    const size_t n = raw.size();
    text_.reserve(n);
    size_t i = 0;
    while (i < n) {
      size_t run = i;
      while (run < n && b[run] < 0x80) ++run;
      if (run > i) {
        text_.append(raw, i, run - i);
        i = run;
        continue;
      }
      const unsigned char c = b[i];
      int need = 0;
      unsigned char lo = 0x80, hi = 0xBF;
      if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
      } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
      } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
      } else {
        text_ += kReplacement;
        ++i;
        continue;
      }
      size_t j = i + 1;
      bool bad = false;
      for (int k = 0; k < need; ++k, ++j) {
        if (j >= n) break;
        if (b[j] < (k == 0 ? lo : 0x80) || b[j] > (k == 0 ? hi : 0xBF)) {
          bad = true;
          break;
        }
      }
      if (!bad && j - i == size_t(need) + 1) {
        text_.append(raw, i, j - i);
        i = j;
      } else if (!bad && !end) {
        tail_.assign(raw, i, n - i);  // the rest of the sequence is in the next piece
        return;
      } else {
        text_ += kReplacement;
        i = j;  // the byte that broke the sequence is read again
      }
    }
  }

  std::istream& in_;
  const ReadProgress& progress_;
  std::unique_ptr<char[]> piece_;
  std::string text_, tail_;
  size_t pos_ = 0;
  std::uint64_t read_ = 0;
  bool stopped_ = false;
  bool inText_ = false, escaped_ = false, tooLong_ = false;
  std::size_t textBytes_ = 0;
  bool bulkNext_ = false;
  std::optional<std::string> bulk_;
};

// The input as nlohmann reads it: one character at a time.
struct InputIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  Utf8Input* in = nullptr;  // none: the end
  char operator*() const { return in->current(); }
  InputIterator& operator++() {
    in->advance();
    return *this;
  }
  bool atEnd() const { return !in || in->atEnd(); }
  bool operator==(const InputIterator& o) const { return atEnd() == o.atEnd(); }
  bool operator!=(const InputIterator& o) const { return !(*this == o); }
};

// The strict form of a data URL as the data file needs it; nothing when it is not one.
std::optional<DecodedDataUrl> strictDataUrl(std::string_view url) {
  constexpr std::string_view scheme = "data:";
  if (url.size() < scheme.size()) return std::nullopt;
  for (size_t i = 0; i < scheme.size(); ++i) {
    if (char(std::tolower(static_cast<unsigned char>(url[i]))) != scheme[i]) return std::nullopt;
  }
  const size_t comma = url.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::optional<std::string> bytes = decodeBase64Forgiving(url.substr(comma + 1));
  if (!bytes) return std::nullopt;
  DecodedDataUrl out = decodeDataUrl(url.substr(0, comma));  // the type only: no payload
  out.bytes = std::move(*bytes);
  return out;
}

// Builds the document from the parser's events; annex records' data URLs are decoded and handed
// to the sink instead of entering the document.
class DocumentBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  DocumentBuilder(const AnnexContentSink& sink, Utf8Input& input) : sink_(sink), input_(input) {}

  bool null() { return place(nullptr); }
  bool boolean(bool v) { return place(v); }
  bool number_integer(number_integer_t v) { return place(v); }
  bool number_unsigned(number_unsigned_t v) { return place(v); }
  bool number_float(number_float_t v, const string_t&) { return place(v); }
  bool binary(binary_t& v) { return place(Json::binary(std::move(v))); }
  bool string(string_t& v) {
    if (captureDataUrl_) return takeDataUrl(v);
    // Cut to the bound of the field named last (a list's texts take their list's key), so that
    // what is kept follows what a CV holds, whatever the file brings.
    if (const std::size_t limit = textLimit(lastKey_); limit && cutText(v, limit)) ++textsCut_;
    return keptText(v.size()) && place(std::move(v));
  }
  bool start_object(std::size_t) {
    if (!deeper()) return false;
    const bool record = stack_.size() == 2 && stack_[1] == attachments_;
    if (!place(Json::object())) return false;
    stack_.push_back(slot_);
    if (record) {
      ++records_;
      content_.reset();
    }
    return true;
  }
  bool key(string_t& k) {
    if (inRecord() && k == kDataUrl) {
      captureDataUrl_ = true;  // decided by the value that follows
      input_.readNextTextInBulk();
      return true;
    }
    if (!keptText(k.size())) return false;
    if (stack_.size() == 1) rootKey_ = k;
    lastKey_ = k;
    slot_ = &(*stack_.back())[k];
    return true;
  }
  bool end_object() {
    if (inRecord() && content_ && content_->bytes.size() > std::size_t(MAX_FILE_BYTES)) {
      oversize_.push_back(text(*stack_.back(), "name"));  // listed without its content
      content_.reset();
    }
    if (inRecord() && content_) {
      if (!sink_(*stack_.back(), std::move(*content_))) {
        error_ = "conținutul anexei " + std::to_string(records_) + " nu a putut fi păstrat";
        failure_ = DataFileFailure::ContentNotKept;
        return false;
      }
      content_.reset();
    }
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (!deeper()) return false;
    const bool list = stack_.size() == 1 && rootKey_ == kAnnexList && stack_[0]->is_object();
    if (!place(Json::array())) return false;
    stack_.push_back(slot_);
    if (list) attachments_ = slot_;
    return true;
  }
  bool end_array() {
    // The annex list is whole: no record comes from it any more (and its place may move).
    if (stack_.size() == 2 && stack_.back() == attachments_) attachments_ = nullptr;
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    if (error_.empty()) error_ = e.what();
    return false;
  }

  Json& document() { return root_; }
  std::size_t textsCut() const { return textsCut_; }
  DataFileFailure failure() const { return failure_; }
  const std::string& error() const { return error_; }
  std::vector<std::string>& oversize() { return oversize_; }

 private:
  bool deeper() {
    if (stack_.size() < std::size_t(MAX_JSON_DEPTH)) return true;
    error_ = "fișierul are mai mult de " + std::to_string(MAX_JSON_DEPTH) + " niveluri";
    failure_ = DataFileFailure::BeyondBounds;
    return false;
  }
  // Counts the bytes of a text or key kept in the document; false beyond MAX_DOCUMENT_TEXT_BYTES.
  bool keptText(std::size_t bytes) {
    if ((textBytes_ += bytes) <= MAX_DOCUMENT_TEXT_BYTES) return true;
    error_ = "textele fișierului depășesc " + std::to_string(MAX_DOCUMENT_TEXT_BYTES) + " de octeți";
    failure_ = DataFileFailure::BeyondBounds;
    return false;
  }
  bool inRecord() const { return stack_.size() == 3 && stack_[1] == attachments_ && stack_[2]->is_object(); }

  // Puts a value where the document is being built; slot_ then names it.
  bool place(Json v) {
    if (++values_ > MAX_DOCUMENT_VALUES) {
      error_ = "fișierul are mai mult de " + std::to_string(MAX_DOCUMENT_VALUES) + " de valori";
      failure_ = DataFileFailure::BeyondBounds;
      return false;
    }
    if (stack_.empty()) {
      root_ = std::move(v);
      slot_ = &root_;
      return true;
    }
    Json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      slot_ = &top.back();
      return true;
    }
    if (captureDataUrl_) {  // a data URL that is not a text stays in its record as it is
      captureDataUrl_ = false;
      input_.readNextTextInBulk(false);
      content_.reset();  // the last value of a repeated key counts
      slot_ = &top[kDataUrl];
    }
    *slot_ = std::move(v);
    return true;
  }

  bool takeDataUrl(string_t& parsed) {
    captureDataUrl_ = false;
    stack_.back()->erase(kDataUrl);
    content_.reset();
    std::optional<std::string> bulk = input_.takeBulk();
    string_t& url = bulk ? *bulk : parsed;
    if (url.empty()) return true;
    std::optional<DecodedDataUrl> decoded = strictDataUrl(url);
    string_t().swap(url);  // the text is no longer needed; its bytes are
    if (!decoded) {
      error_ = "anexa " + std::to_string(records_) + " are un conținut care nu este un data URL";
      return false;
    }
    if (!decoded->bytes.empty()) content_ = std::move(*decoded);
    return true;
  }

  const AnnexContentSink& sink_;
  Utf8Input& input_;
  Json root_;
  std::vector<Json*> stack_;
  Json* slot_ = nullptr;
  Json* attachments_ = nullptr;
  std::string rootKey_;
  bool captureDataUrl_ = false;
  std::optional<DecodedDataUrl> content_;
  int records_ = 0;
  std::size_t values_ = 0, textBytes_ = 0, textsCut_ = 0;
  std::string lastKey_;
  DataFileFailure failure_ = DataFileFailure::NotADataFile;
  std::string error_;
  std::vector<std::string> oversize_;
};

}  // namespace

// One pass: the symbols are decoded as they come; "=" ends them, and only blanks and at most two
// "=" in all may follow, completing a group of four.
std::optional<std::string> decodeBase64Forgiving(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  unsigned bits = 0;
  int held = 0;
  size_t symbols = 0, padding = 0;
  for (const char c : text) {
    if (isAsciiBlank(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0 || padding) return std::nullopt;
    ++symbols;
    bits = bits << 6 | unsigned(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      out += char((bits >> held) & 0xFF);
    }
  }
  if (symbols % 4 == 1 || padding > 2 || (padding && (symbols + padding) % 4)) return std::nullopt;
  return out;
}

DataFileRead readDataFile(std::istream& in, const AnnexContentSink& sink, const ReadProgress& progress) {
  DataFileRead result;
  Utf8Input input(in, progress);
  DocumentBuilder builder(sink, input);
  bool parsed = false;
  try {
    parsed = Json::sax_parse(InputIterator{&input}, InputIterator{}, &builder);
  } catch (const std::exception& e) {
    result.error = e.what();
    return result;
  }
  if (input.tooLong()) {
    result.error = "un text al fișierului depășește " + std::to_string(MAX_DATA_FILE_TEXT) + " octeți";
    result.failure = DataFileFailure::BeyondBounds;
  } else if (input.stopped()) {
    result.error = "citirea a fost oprită";
    result.failure = DataFileFailure::Stopped;
  } else if (!parsed) {
    result.error = builder.error().empty() ? "fișierul nu este JSON" : builder.error();
    result.failure = builder.failure();
  } else {
    result.ok = true;
    result.failure = DataFileFailure::None;
    result.textsCut = builder.textsCut();
    result.document = std::move(builder.document());
    result.oversize = std::move(builder.oversize());
  }
  return result;
}

}  // namespace cv
