#include "runtime/page_fill.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text_rules.h"

namespace cv {

namespace {

constexpr std::array<std::string_view, 14> kVoid = {"area", "base", "br",    "col",  "embed", "hr",    "img",
                                                    "input", "link", "meta", "param", "source", "track", "wbr"};
constexpr std::array<std::string_view, 4> kRawText = {"script", "style", "textarea", "title"};

bool isVoid(std::string_view name) { return std::find(kVoid.begin(), kVoid.end(), name) != kVoid.end(); }
bool isRawText(std::string_view name) { return std::find(kRawText.begin(), kRawText.end(), name) != kRawText.end(); }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return out;
}

// The character references the program's escaping writes, read back.
std::string unescape(std::string_view s) {
  static constexpr std::pair<std::string_view, char> kRefs[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    bool replaced = false;
    if (s[i] == '&') {
      for (const auto& [ref, c] : kRefs) {
        if (s.substr(i, ref.size()) == ref) {
          out += c;
          i += ref.size() - 1;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += s[i];
  }
  return out;
}

struct Attribute {
  std::string name;
  std::string value;
  size_t begin, end;  // the attribute's text in the markup, its leading blank included
};

// A start tag: `<name attributes>` from `begin` to `end` (after '>').
struct Tag {
  std::string name;
  std::vector<Attribute> attributes;
  size_t begin = 0, end = 0;
  bool closing = false;

  const Attribute* find(std::string_view attribute) const {
    for (const Attribute& a : attributes) {
      if (a.name == attribute) return &a;
    }
    return nullptr;
  }
};

bool blank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f'; }

// Reads the tag starting at `at` ('<'); nothing for a comment, a doctype or text that is no tag
// (then `next` is where reading goes on).
std::optional<Tag> readTag(const std::string& m, size_t at, size_t& next) {
  if (m.compare(at, 4, "<!--") == 0) {
    const size_t close = m.find("-->", at + 4);
    next = close == std::string::npos ? m.size() : close + 3;
    return std::nullopt;
  }
  size_t i = at + 1;
  Tag tag;
  tag.begin = at;
  if (i < m.size() && m[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const size_t nameStart = i;
  while (i < m.size() && (std::isalnum(static_cast<unsigned char>(m[i])) || m[i] == '-')) ++i;
  if (i == nameStart) {
    const size_t close = m.find('>', at);
    next = m[at + 1] == '!' && close != std::string::npos ? close + 1 : at + 1;
    return std::nullopt;
  }
  tag.name = lower(std::string_view(m).substr(nameStart, i - nameStart));
  for (;;) {
    const size_t attrBegin = i;
    while (i < m.size() && blank(m[i])) ++i;
    if (i >= m.size()) break;
    if (m[i] == '>') {
      ++i;
      break;
    }
    if (m[i] == '/') {
      ++i;
      continue;
    }
    const size_t n0 = i;
    while (i < m.size() && !blank(m[i]) && m[i] != '=' && m[i] != '>' && m[i] != '/') ++i;
    Attribute a{lower(std::string_view(m).substr(n0, i - n0)), {}, attrBegin, 0};
    if (i < m.size() && m[i] == '=') {
      ++i;
      if (i < m.size() && (m[i] == '"' || m[i] == '\'')) {
        const char quote = m[i];
        const size_t close = m.find(quote, i + 1);
        const size_t stop = close == std::string::npos ? m.size() : close;
        a.value = unescape(std::string_view(m).substr(i + 1, stop - i - 1));
        i = std::min(m.size(), stop + 1);
      } else {
        const size_t v0 = i;
        while (i < m.size() && !blank(m[i]) && m[i] != '>') ++i;
        a.value = unescape(std::string_view(m).substr(v0, i - v0));
      }
    }
    a.end = i;
    tag.attributes.push_back(std::move(a));
  }
  tag.end = i;
  next = i;
  return tag;
}

// Where reading goes on after the start tag `tag`: past a raw text element's text.
size_t afterStartTag(const std::string& m, const Tag& tag) {
  if (!isRawText(tag.name)) return tag.end;
  const size_t close = m.find("</" + tag.name, tag.end);
  return close == std::string::npos ? m.size() : close;
}

// An element: its start tag, its content [contentBegin, contentEnd) and its end (after the end tag).
struct Element {
  Tag tag;
  size_t contentBegin = 0, contentEnd = 0, end = 0;
};

// The end of the element whose start tag is `tag`.
Element closeElement(const std::string& m, Tag tag) {
  Element e;
  e.contentBegin = e.contentEnd = e.end = tag.end;
  if (!isVoid(tag.name)) {
    int depth = 1;
    size_t i = afterStartTag(m, tag);
    while ((i = m.find('<', i)) != std::string::npos) {
      size_t next = i + 1;
      std::optional<Tag> t = readTag(m, i, next);
      if (t && t->closing) {
        if (--depth == 0) {
          e.contentEnd = i;
          e.end = t->end;
          break;
        }
      } else if (t && !isVoid(t->name)) {
        ++depth;
        next = afterStartTag(m, *t);
      }
      i = next;
    }
    if (depth != 0) e.contentEnd = e.end = m.size();
  }
  e.tag = std::move(tag);
  return e;
}

constexpr size_t kStop = std::string::npos;

// Calls `visit` with each start tag in [from, until), in order. `visit` answers where reading goes
// on: `afterStartTag` to go on after the tag, further to pass over its element, or kStop.
template <class Visit>
void eachStartTag(const std::string& m, size_t from, size_t until, Visit visit) {
  size_t i = from;
  while ((i = m.find('<', i)) != std::string::npos && i < until) {
    size_t next = i + 1;
    std::optional<Tag> t = readTag(m, i, next);
    if (t && !t->closing && (next = visit(std::move(*t))) == kStop) return;
    i = next;
  }
}

// The element carrying id="id", from `from` on.
std::optional<Element> findElement(const std::string& m, std::string_view id, size_t from = 0,
                                   size_t until = std::string::npos) {
  std::optional<Element> found;
  eachStartTag(m, from, until, [&](Tag t) {
    const Attribute* a = t.find("id");
    if (!a || a->value != id) return afterStartTag(m, t);
    found = closeElement(m, std::move(t));
    return kStop;
  });
  return found;
}

// Every start tag named `name` in [from, until).
std::vector<Tag> startTags(const std::string& m, std::string_view name, size_t from, size_t until) {
  std::vector<Tag> tags;
  eachStartTag(m, from, until, [&](Tag t) {
    const size_t next = afterStartTag(m, t);
    if (t.name == name) tags.push_back(std::move(t));
    return next;
  });
  return tags;
}

// Sets (or, with no value, removes) an attribute of the start tag `tag`.
void setAttribute(std::string& m, const Tag& tag, std::string_view name, const std::optional<std::string>& value) {
  const std::string written = value ? std::string(" ").append(name).append("=\"").append(esc(*value)).append("\"") : std::string();
  if (const Attribute* a = tag.find(name)) {
    m.replace(a->begin, a->end - a->begin, written);
    return;
  }
  if (!value) return;
  size_t at = tag.end - 1;  // the '>'
  if (at > tag.begin && m[at - 1] == '/') --at;
  m.insert(at, written);
}

// The value an option stands for: its value attribute, else its text.
std::string optionValue(const std::string& m, const Tag& option) {
  if (const Attribute* a = option.find("value")) return a->value;
  const size_t close = m.find("</option", option.end);
  return unescape(std::string_view(m).substr(option.end, close == std::string::npos ? 0 : close - option.end));
}

// Chooses the option of `value`; false when the choice has none (the view then chooses itself).
bool chooseOption(std::string& m, const Element& select, const std::string& value) {
  std::vector<Tag> options = startTags(m, "option", select.contentBegin, select.contentEnd);
  const auto wanted = std::find_if(options.begin(), options.end(),
                                   [&](const Tag& o) { return optionValue(m, o) == value; });
  if (wanted == options.end()) return false;
  // From the last to the first, so the positions of the tags not yet changed stay right.
  for (auto it = options.rbegin(); it != options.rend(); ++it) {
    const bool on = &*it == &*wanted;
    if (on != (it->find("selected") != nullptr)) setAttribute(m, *it, "selected", on ? std::optional<std::string>("") : std::nullopt);
  }
  return true;
}

void replaceContent(std::string& m, const Element& e, const std::string& content) {
  m.replace(e.contentBegin, e.contentEnd - e.contentBegin, content);
}

// The kinds of step markup can hold.
bool writable(const Json& step) {
  if (!step.is_array() || step.size() < 3 || !step[0].is_string() || !step[1].is_string()) return false;
  const std::string& kind = step[0].get_ref<const std::string&>();
  return kind == "value" || kind == "check" || kind == "html" || kind == "text" || kind == "attr";
}

// Writes one step the markup may hold into it; false when it cannot.
bool apply(std::string& m, const Json& step) {
  const std::string& kind = step[0].get_ref<const std::string&>();
  const std::optional<Element> e = findElement(m, step[1].get<std::string>());
  if (!e) return false;
  const std::string& tag = e->tag.name;
  if (kind == "check") {
    if (tag != "input" || !step[2].is_boolean()) return false;
    setAttribute(m, e->tag, "checked", step[2].get<bool>() ? std::optional<std::string>("") : std::nullopt);
    return true;
  }
  if (kind == "attr") {
    if (step.size() < 4 || !step[2].is_string() || !(step[3].is_string() || step[3].is_null())) return false;
    setAttribute(m, e->tag, step[2].get<std::string>(),
                 step[3].is_null() ? std::nullopt : std::optional<std::string>(step[3].get<std::string>()));
    return true;
  }
  if (!step[2].is_string()) return false;
  const std::string& value = step[2].get_ref<const std::string&>();
  if (kind == "html" || kind == "text") {
    if (isVoid(tag) || isRawText(tag)) return false;
    replaceContent(m, *e, kind == "html" ? value : esc(value));
    return true;
  }
  if (tag == "input") {
    setAttribute(m, e->tag, "value", value);
    return true;
  }
  if (tag == "textarea") {
    // The parser drops a line break right after the start tag.
    replaceContent(m, *e, (value.starts_with('\n') ? "\n" : "") + esc(value));
    return true;
  }
  if (tag == "select") return chooseOption(m, *e, value);
  return false;
}

// The page in pieces: the page itself first, then each deferred element's content, cut out of it.
struct Piece {
  std::string id;  // the deferred element's; empty for the page
  std::string markup;
};

std::vector<Piece> cutDeferred(std::string markup) {
  std::vector<Element> deferred;
  eachStartTag(markup, 0, std::string::npos, [&](Tag t) {
    if (!t.find("id") || !t.find("data-deferred") || isVoid(t.name) || isRawText(t.name)) return afterStartTag(markup, t);
    deferred.push_back(closeElement(markup, std::move(t)));
    return deferred.back().end;
  });
  std::vector<Piece> pieces(1);
  for (const Element& e : deferred) {
    pieces.push_back({e.tag.find("id")->value, markup.substr(e.contentBegin, e.contentEnd - e.contentBegin)});
  }
  // From the last to the first, so the positions of the ones not yet cut stay right.
  for (auto it = deferred.rbegin(); it != deferred.rend(); ++it) markup.erase(it->contentBegin, it->contentEnd - it->contentBegin);
  pieces.front().markup = std::move(markup);
  return pieces;
}

// Which piece holds the element of each id: a step goes to its piece alone, and a step whose
// element no piece holds is not looked for.
class IdIndex {
 public:
  explicit IdIndex(const std::vector<Piece>& pieces) {
    for (size_t p = 0; p < pieces.size(); ++p) add(pieces[p].markup, p);
  }

  std::optional<size_t> find(const std::string& id) const {
    const auto it = pieces_.find(id);
    return it == pieces_.end() ? std::nullopt : std::optional<size_t>(it->second);
  }

  // The piece's markup changed its elements.
  void reread(const std::string& markup, size_t piece) {
    std::erase_if(pieces_, [piece](const auto& entry) { return entry.second == piece; });
    add(markup, piece);
  }

 private:
  void add(const std::string& m, size_t piece) {
    eachStartTag(m, 0, std::string::npos, [&](Tag t) {
      if (const Attribute* id = t.find("id")) pieces_.emplace(id->value, piece);
      return afterStartTag(m, t);
    });
  }

  std::unordered_map<std::string, size_t> pieces_;
};

// The deferred piece whose whole content a step replaces (an `html` or `text` step on the deferred
// element itself); 0 for any other step.
size_t replacedPiece(const std::vector<Piece>& pieces, const Json& step) {
  if (!writable(step) || (step[0] != "html" && step[0] != "text") || !step[2].is_string()) return 0;
  for (size_t p = 1; p < pieces.size(); ++p) {
    if (pieces[p].id == step[1]) return p;
  }
  return 0;
}

FilledPage fillPieces(std::vector<Piece> pieces, const Json& steps) {
  FilledPage page;
  for (size_t p = 1; p < pieces.size(); ++p) page.deferred.push_back(Json::array({"html", pieces[p].id, pieces[p].markup}));
  IdIndex index(pieces);
  Json rest = Json::array();
  for (const Json& step : steps) {
    if (const size_t root = replacedPiece(pieces, step)) {
      pieces[root].markup = step[0] == "html" ? step[2].get<std::string>() : esc(step[2].get<std::string>());
      index.reread(pieces[root].markup, root);
      continue;
    }
    const std::optional<size_t> piece = writable(step) ? index.find(step[1].get<std::string>()) : std::nullopt;
    if (!piece || !apply(pieces[*piece].markup, step)) {
      rest.push_back(step);
    } else if (step[0] == "html" || step[0] == "text") {
      index.reread(pieces[*piece].markup, *piece);
    }
  }
  for (size_t p = 1; p < pieces.size(); ++p) page.rest.push_back(Json::array({"html", pieces[p].id, std::move(pieces[p].markup)}));
  for (Json& step : rest) page.rest.push_back(std::move(step));
  page.markup = std::move(pieces.front().markup);
  return page;
}

}  // namespace

FilledPage fillPage(std::string markup, const Json& steps) { return fillPieces(cutDeferred(std::move(markup)), steps); }

Json redrawDeferred(const Json& deferred, const Json& steps) {
  std::vector<Piece> pieces(1);
  for (const Json& part : deferred) pieces.push_back({part[1].get<std::string>(), part[2].get<std::string>()});
  return fillPieces(std::move(pieces), steps).rest;
}

}  // namespace cv
