/*
 * Turns XML from outside into a flat vector of nodes that refer to their children by index, and
 * turns HTML rich text into plain lines. Parsing first swaps long base64 texts for short marks,
 * then feeds the remainder to the reader in pieces while a stack of open elements receives names
 * and text, and puts a base64 text back when its element closes. A broken bound or malformed input
 * ends the parse with no tree. The lookups walk the indices and hand out pointers into the tree,
 * so a tree must outlive what they return. The rich text part flattens tags and entities first,
 * then splits and trims.
 */
#include "state/xml_tree.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>

namespace cv {

namespace {

// The document is handed to the reader in pieces, so that a long text reaches the tree piece by
// piece instead of being held whole by the reader as well.
constexpr std::size_t kPiece = 64 * 1024;

// Bytes outside A to Z pass unchanged, so the bytes of a multi-byte UTF-8 character are compared
// exactly.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// True for an empty string too; a no-break space does not count as blank.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; });
}

// A long text that can only be base64 (a portrait's), between the start and end tags of a data
// element, is taken out of the document before it is read and put back as that element's text:
// the reader holds a text token whole, in UTF-16, which for such a text would take twice the
// file. Its place holds a mark; a mark anywhere else, or met twice, refuses the file.
constexpr std::size_t kTakenOutFrom = 4096;

bool isBase64Text(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
  });
}

constexpr std::string_view kMarkUtf8 = "\xEE\x80\x80";  // U+E000, a private-use character

std::string markOf(std::size_t index) { return std::string(kMarkUtf8) + std::to_string(index) + std::string(kMarkUtf8); }

// The index of the mark that is the whole of `text`, else a value past any index.
std::size_t markIndex(const std::string& text) {
  const std::size_t n = kMarkUtf8.size();
  // The shortest mark is 7 bytes: 3, one digit, 3. Without the length test a lone U+E000 would
  // pass as both start and end, and the subtraction below would wrap.
  if (text.size() < 2 * n + 1 || !text.starts_with(kMarkUtf8) || !text.ends_with(kMarkUtf8)) return SIZE_MAX;
  const std::string digits = text.substr(n, text.size() - 2 * n);
  // Nine digits at most, so the number fits an unsigned long and std::stoul cannot throw.
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return SIZE_MAX;
  }
  return std::size_t(std::stoul(digits));
}

// `bytes` without the long base64 texts of data elements, which go into `taken`, in order.
std::string takeOutData(std::string_view bytes, const XmlBounds& bounds, std::vector<std::string_view>& taken) {
  std::string out;
  // `copied` is the end of what has already gone to `out`; `at` is where the search goes on.
  std::size_t copied = 0, at = 0;
  while ((at = bytes.find('<', at)) != std::string_view::npos) {
    const std::size_t close = bytes.find('>', at);
    if (close == std::string_view::npos) break;
    std::string_view tag = bytes.substr(at + 1, close - at - 1);
    at = close + 1;
    if (tag.empty() || tag.back() == '/' || tag.front() == '/' || tag.front() == '!' || tag.front() == '?') continue;
    const std::string_view qname = tag.substr(0, std::min(tag.find_first_of(" \t\r\n"), tag.size()));
    // The prefix is cut off for the comparison, "a:Photo" giving "Photo"; the end tag below is
    // still matched with it.
    const std::string_view local = qname.substr(qname.find(':') == std::string_view::npos ? 0 : qname.find(':') + 1);
    if (std::none_of(bounds.dataElements.begin(), bounds.dataElements.end(),
                     [&](std::string_view d) { return sameName(d, local); })) {
      continue;
    }
    const std::size_t end = bytes.find('<', at);
    if (end == std::string_view::npos || end - at < kTakenOutFrom) continue;
    const std::string endTag = "</" + std::string(qname) + ">";
    // The end tag must follow at once and match byte for byte; otherwise the text stays in for the
    // reader. "&" is not among the base64 characters, so a text taken out never holds a reference
    // that needed decoding.
    if (bytes.substr(end, endTag.size()) != endTag || !isBase64Text(bytes.substr(at, end - at))) continue;
    // The start tag goes out with this part; the end tag goes with the next one, since `copied`
    // then stands at its "<".
    out.append(bytes.substr(copied, at - copied));
    out += markOf(taken.size());
    taken.push_back(bytes.substr(at, end - at));
    copied = at = end;
  }
  // Empty means that nothing was taken, and the caller then reads the original bytes without a
  // second copy.
  if (taken.empty()) return {};
  out.append(bytes.substr(copied));
  return out;
}

}  // namespace

// The views in `taken` point into `whole`, which must stay alive during the call; the finished
// tree holds its own copies.
std::optional<XmlTree> XmlTree::parse(std::string_view whole, const XmlBounds& bounds) {
  if (whole.size() > bounds.maxBytes) return std::nullopt;
  std::vector<std::string_view> taken;
  const std::string rest = takeOutData(whole, bounds, taken);
  std::vector<bool> putBack(taken.size(), false);
  const std::string_view bytes = taken.empty() ? whole : std::string_view(rest);
  XmlTree tree;
  // Indices of the elements from the root down to the current one. Pointers would not do, since
  // adding a node can move the others.
  std::vector<std::size_t> open;
  std::vector<std::size_t> textLimit;  // the bound of each open element's text
  QXmlStreamReader reader;
  std::size_t fed = 0;
  const auto feed = [&] {
    // 150000 bytes go in as 65536, 65536 and 18928. A piece may end inside a tag; the reader then
    // asks for more.
    const std::size_t n = std::min(kPiece, bytes.size() - fed);
    reader.addData(QByteArray(bytes.data() + fed, qsizetype(n)));
    fed += n;
  };
  feed();
  bool done = false;
  while (!done) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (reader.hasError()) {
      // Running out of input is the one error the reader recovers from once it gets more data.
      // With everything fed, the same error means a document cut short, or an empty one, and is
      // refused.
      if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && fed < bytes.size()) {
        feed();
        continue;
      }
      return std::nullopt;
    }
    switch (token) {
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference:
        return std::nullopt;
      case QXmlStreamReader::StartElement: {
        // The element being opened is counted: with maxDepth 1 the root passes and its first child
        // is refused. Bounds left at zero refuse every document.
        if (open.size() + 1 > bounds.maxDepth || tree.nodes_.size() + 1 > bounds.maxElements) return std::nullopt;
        if (open.empty() && !tree.nodes_.empty()) return std::nullopt;
        Node n;
        n.ns = reader.namespaceUri().toString().toStdString();
        n.name = reader.name().toString().toStdString();
        for (const QXmlStreamAttribute& a : reader.attributes()) {
          n.attributes.emplace_back(a.name().toString().toStdString(), a.value().toString().toStdString());
        }
        const bool data = std::any_of(bounds.dataElements.begin(), bounds.dataElements.end(),
                                      [&](std::string_view d) { return sameName(d, n.name); });
        // The index is taken before the node is added, so the parent can record it first. Nodes
        // therefore stand in document order, the root at 0, where root() looks.
        const std::size_t index = tree.nodes_.size();
        if (!open.empty()) tree.nodes_[open.back()].children.push_back(index);
        tree.nodes_.push_back(std::move(n));
        open.push_back(index);
        // Pushed and popped together with `open`, so back() is the limit of the current element.
        textLimit.push_back(data ? bounds.maxDataTextBytes : bounds.maxTextBytes);
        break;
      }
      case QXmlStreamReader::Characters: {
        if (open.empty()) break;
        std::string& text = tree.nodes_[open.back()].text;
        const QByteArray piece = reader.text().toUtf8();
        // One element's text can come in several tokens, around child elements for example, so the
        // sum is tested before adding: with a limit of 10, 8 bytes held and 3 more are refused.
        if (text.size() + std::size_t(piece.size()) > textLimit.back()) return std::nullopt;
        text.append(piece.constData(), std::size_t(piece.size()));
        break;
      }
      case QXmlStreamReader::EndElement: {
        std::string& text = tree.nodes_[open.back()].text;
        // Tested at the end tag, when the whole text is known; spaces between parts of a real text
        // are thus kept.
        if (blank(text)) text.clear();
        // When nothing was taken out, U+E000 is an ordinary character and stays in the text.
        if (!taken.empty() && text.find(kMarkUtf8) != std::string::npos) {
          // Only a mark alone, once, where it was put.
          const std::size_t i = markIndex(text);
          // The reader saw just the short mark, so the size of the real text is held against the
          // element's limit here.
          if (i >= taken.size() || putBack[i] || taken[i].size() > textLimit.back()) return std::nullopt;
          text.assign(taken[i]);
          putBack[i] = true;
        }
        open.pop_back();
        textLimit.pop_back();
        break;
      }
      case QXmlStreamReader::EndDocument:
        done = true;
        break;
      default:
        break;
    }
  }
  // A returned tree thus has at least one node, which root() relies on.
  if (tree.nodes_.empty()) return std::nullopt;
  return tree;
}

// `n` must belong to this tree, as its child indices are looked up in `nodes_`.
std::vector<const XmlTree::Node*> XmlTree::children(const Node& n, std::string_view name) const {
  std::vector<const Node*> out;
  for (std::size_t i : n.children) {
    if (sameName(nodes_[i].name, name)) out.push_back(&nodes_[i]);
  }
  return out;
}

const XmlTree::Node* XmlTree::child(const Node& n, std::string_view name) const {
  for (std::size_t i : n.children) {
    if (sameName(nodes_[i].name, name)) return &nodes_[i];
  }
  return nullptr;
}

const XmlTree::Node* XmlTree::at(const Node& n, std::string_view path) const {
  const Node* here = &n;
  // An empty path gives `n` itself. Without a further slash substr takes the remainder as the last
  // step, and a missing step makes `here` null and ends the loop.
  while (here && !path.empty()) {
    const std::size_t slash = path.find('/');
    here = child(*here, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return here;
}

std::vector<const XmlTree::Node*> XmlTree::descendants(const Node& n, std::string_view name) const {
  std::vector<const Node*> out;
  // Children are pushed last to first, so the first is popped next. With children 1 and 4, and 2
  // and 3 under 1, the visits run 1, 2, 3, 4. `n` itself is not tested.
  std::vector<std::size_t> stack(n.children.rbegin(), n.children.rend());
  while (!stack.empty()) {
    const Node& here = nodes_[stack.back()];
    stack.pop_back();
    if (sameName(here.name, name)) out.push_back(&here);
    stack.insert(stack.end(), here.children.rbegin(), here.children.rend());
  }
  return out;
}

// A missing element and an empty one give the same result; at() tells them apart.
std::string XmlTree::text(const Node& n, std::string_view path) const {
  const Node* found = at(n, path);
  return found ? found->text : std::string();
}

std::string XmlTree::attribute(const Node& n, std::string_view name) {
  for (const auto& [key, value] : n.attributes) {
    if (sameName(key, name)) return value;
  }
  return {};
}

namespace {

// The tags after which the text goes on on a line of its own.
bool breaksLine(std::string_view tag) {
  static constexpr std::string_view kBreaking[] = {"p",  "div", "br", "li", "ul", "ol", "h1", "h2",
                                                   "h3", "h4",  "h5", "h6", "tr", "blockquote"};
  return std::any_of(std::begin(kBreaking), std::end(kBreaking), [&](std::string_view t) { return sameName(t, tag); });
}

void appendUtf8(std::string& out, char32_t c) {
  // Zero, surrogate halves and values past the Unicode range add nothing. Zero is also what
  // entityValue returns for an unknown reference, which is how it vanishes. Of the valid ones,
  // 0x103 becomes C4 83.
  if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The named entities a CV's editor writes; another name is dropped.
char32_t namedEntity(std::string_view name) {
  static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"amp", '&'},        {"lt", '<'},         {"gt", '>'},          {"quot", '"'},       {"apos", '\''},
      {"nbsp", 0xA0},      {"ndash", 0x2013},   {"mdash", 0x2014},    {"hellip", 0x2026},  {"bull", 0x2022},
      {"laquo", 0xAB},     {"raquo", 0xBB},     {"bdquo", 0x201E},    {"ldquo", 0x201C},   {"rdquo", 0x201D},
      {"lsquo", 0x2018},   {"rsquo", 0x2019},   {"sbquo", 0x201A},    {"copy", 0xA9},      {"reg", 0xAE},
      {"acirc", 0xE2},     {"Acirc", 0xC2},     {"icirc", 0xEE},      {"Icirc", 0xCE},     {"abreve", 0x103},
      {"Abreve", 0x102},   {"scedil", 0x15F},   {"Scedil", 0x15E},    {"tcedil", 0x163},   {"Tcedil", 0x162},
      {"eacute", 0xE9},    {"Eacute", 0xC9},    {"egrave", 0xE8},     {"agrave", 0xE0},    {"ccedil", 0xE7},
      {"ouml", 0xF6},      {"uuml", 0xFC},      {"auml", 0xE4},       {"szlig", 0xDF},     {"deg", 0xB0},
      {"middot", 0xB7},    {"euro", 0x20AC},    {"trade", 0x2122},    {"shy", 0xAD}};
  for (const auto& [n, c] : kNamed) {
    // Case counts here, unlike in tag names: "Acirc" and "acirc" are different letters.
    if (n == name) return c;
  }
  return 0;
}

// The character of the reference `ref` (between "&" and ";"), 0 when it names none.
char32_t entityValue(std::string_view ref) {
  if (ref.size() > 1 && ref[0] == '#') {
    const bool hex = ref[1] == 'x' || ref[1] == 'X';
    std::string_view digits = ref.substr(hex ? 2 : 1);
    // Eight digits, even hexadecimal, fit 32 bits, so the value cannot wrap. "#x103" runs through
    // 1, 16 and 259.
    if (digits.empty() || digits.size() > 8) return 0;
    char32_t value = 0;
    for (char d : digits) {
      int v = -1;
      if (d >= '0' && d <= '9') v = d - '0';
      else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
      else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
      if (v < 0) return 0;
      value = value * (hex ? 16 : 10) + char32_t(v);
    }
    return value;
  }
  return namedEntity(ref);
}

// A "<" before anything else, as in "a < b", is kept as text.
bool isTagStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '!'; }

}  // namespace

std::vector<std::string> richTextLines(std::string_view html) {
  std::string flat;
  flat.reserve(html.size());
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<' && i + 1 < html.size() && isTagStart(html[i + 1])) {
      // A comment may contain ">", so its own end is searched for; one left open swallows the
      // remainder.
      if (html.substr(i, 4) == "<!--") {
        const std::size_t end = html.find("-->", i + 4);
        i = end == std::string_view::npos ? html.size() : end + 3;
        continue;
      }
      const std::size_t end = html.find('>', i);
      if (end == std::string_view::npos) break;  // a tag cut short: nothing after it is text
      // The name skips the slash of an end tag and stops at the first character that is no letter
      // or digit: "</li>" gives "li", "<br/>" gives "br".
      std::size_t from = i + 1 + (html[i + 1] == '/' ? 1 : 0), to = from;
      while (to < end && ((asciiLower(html[to]) >= 'a' && asciiLower(html[to]) <= 'z') || (html[to] >= '0' && html[to] <= '9'))) ++to;
      if (breaksLine(html.substr(from, to - from))) flat += '\n';
      i = end + 1;
      continue;
    }
    if (c == '&') {
      const std::size_t semi = html.find(';', i + 1);
      // At most nine characters may stand between "&" and ";"; otherwise the "&" is kept as text,
      // as in "R&D".
      if (semi != std::string_view::npos && semi - i <= 10) {
        const char32_t value = entityValue(html.substr(i + 1, semi - i - 1));
        // A no-break space is a space; a soft hyphen shows nothing.
        if (value != 0xAD) appendUtf8(flat, value == 0xA0 ? U' ' : value);
        i = semi + 1;
        continue;
      }
    }
    flat += c == '\r' ? '\n' : c;
    ++i;
  }
  std::vector<std::string> lines;
  std::size_t from = 0;
  // `to` may be the end of the text, which puts `from` one past it and ends the loop.
  while (from <= flat.size()) {
    std::size_t to = flat.find('\n', from);
    if (to == std::string::npos) to = flat.size();
    std::string line;
    bool space = false;
    for (std::size_t k = from; k < to; ++k) {
      const char ch = flat[k];
      if (ch == ' ' || ch == '\t') {
        // A space is held back until another character follows, so leading and trailing blanks are
        // never written: "  a \t b " becomes "a b".
        space = !line.empty();
        continue;
      }
      if (space) line += ' ';
      space = false;
      line += ch;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    from = to + 1;
  }
  return lines;
}

std::string richTextToPlain(std::string_view html) {
  std::string out;
  for (const std::string& line : richTextLines(html)) {
    // The lines are never empty, so `out` is empty just before the first one.
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

}  // namespace cv
