// The markup writers on any text. esc and nl2br leave no character that markup could read as a
// tag, an attribute's end or an entity of the text's own, and read back as the text; cssString
// is one CSS string token (as a selector reads it after "[id=") whose value is the text. When
// the input is a JSON document, the preview sheet drawn from it is well nested.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_rules.h"
#include "compose/europass_model.h"
#include "compose/preview_markup.h"
#include "fuzz_support.h"
#include "markup_checks.h"
#include "state/cv_state.h"

namespace {

// The value of a hexadecimal digit, or -1.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, unsigned long cp) {
  if (cp == 0 || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) cp = 0xfffd;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xc0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += char(0xe0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3f));
    out += char(0x80 | (cp & 0x3f));
  } else {
    out += char(0xf0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3f));
    out += char(0x80 | ((cp >> 6) & 0x3f));
    out += char(0x80 | (cp & 0x3f));
  }
}

// The value of `css` read as a CSS string token the way a browser's tokenizer reads it (CSS
// Syntax level 3: input preprocessing, then "consume a string token" after its opening quote).
// The token must end at the closing quote, which must be the last character.
std::string cssStringValue(std::string_view raw) {
  std::string css;  // preprocessed: CR LF, CR and FF as LF; NUL as U+FFFD
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    if (raw[i] == '\r' || raw[i] == '\f') {
      css += '\n';
    } else if (raw[i] == '\0') {
      css += "\xef\xbf\xbd";
    } else {
      css += raw[i];
    }
  }
  check(!css.empty() && css[0] == '"');
  std::string value;
  for (size_t i = 1;;) {
    check(i < css.size());   // the text ended inside the string
    const char c = css[i];
    check(c != '\n');        // a bad string: the rest of the selector is lost
    if (c == '"') {
      check(i + 1 == css.size());
      return value;
    }
    if (c != '\\') {
      value += c;
      ++i;
      continue;
    }
    check(i + 1 < css.size());
    const char next = css[i + 1];
    check(next != '\n');  // an escaped line feed: a continuation that drops the character
    if (hexDigit(next) < 0) {
      value += next;
      i += 2;
      continue;
    }
    size_t j = i + 1;
    unsigned long cp = 0;
    for (; j < css.size() && j < i + 7 && hexDigit(css[j]) >= 0; ++j) cp = cp * 16 + unsigned(hexDigit(css[j]));
    if (j < css.size() && (css[j] == ' ' || css[j] == '\t' || css[j] == '\n')) ++j;
    appendUtf8(value, cp);
    i = j;
  }
}

// The text as cssString must give it back: NUL becomes U+FFFD in any CSS text.
std::string withoutNul(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\0') {
      out += "\xef\xbf\xbd";
    } else {
      out += c;
    }
  }
  return out;
}

// What nl2br turns into a line break: CR LF, CR and LF, each one line feed.
std::string lineFeeds(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
      out += '\n';
    } else {
      out += s[i];
    }
  }
  return out;
}

void checkTextWriters(std::string_view s) {
  check(unescapeHtml(cv::esc(s), false) == s);
  const std::string br = cv::nl2br(s);
  check(br.find('\n') == std::string::npos && br.find('\r') == std::string::npos);
  check(unescapeHtml(br, true) == lineFeeds(s));
  const std::string css = cv::cssString(s);
  for (char c : css) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
  check(cssStringValue(css) == withoutNul(s));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = inputText(data, size);
  checkTextWriters(input);

  const Json raw = cv::parseJson(input);
  if (!raw.is_object()) return 0;
  const Json state = cv::normalizeState(raw);
  const std::vector<cv::EuropassItem> items = cv::europassData(state);
  checkWellNested(cv::renderPreviewHtml(items));
  const cv::PreviewParts printed = cv::renderPreviewParts(items, {.links = true, .picturesInSight = true, .keeps = true});
  for (const std::string& row : printed.rows) checkWellNested(row);
  for (const std::string& page : printed.annexPages) checkWellNested(page);
  checkWellNested(cv::joinPreviewParts(printed, cv::text(raw, "euroId")));
  return 0;
}
