/*
 * Edits HTML held as one string, by offsets and without building a tree. readTag reads a single
 * tag, closeElement counts depth to find where that element's content and end lie, and findElement
 * uses both to look up an id; applyStep then writes, inserts or erases at those offsets. Offsets
 * hold only until the string changes, so each step looks its element up afresh, and edits at
 * several places run from the last to the first. A step that cannot be written leaves the markup
 * as it was and returns false, and PageMarkup then keeps it in `skipped`.
 */
#include "runtime/page_markup.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/text_rules.h"

namespace cv {

namespace markup {

namespace {

constexpr std::array<std::string_view, 14> kVoid = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                    "input", "link", "meta", "param", "source", "track", "wbr"};
// A '<' inside these does not start a tag, so the scan jumps straight to their end tag. For the
// same reason applyStep refuses `html` and `text` steps on them; a textarea is filled through a
// `value` step.
constexpr std::array<std::string_view, 4> kRawText = {"script", "style", "textarea", "title"};

}  // namespace

bool isVoid(std::string_view name) { return std::find(kVoid.begin(), kVoid.end(), name) != kVoid.end(); }
bool isRawText(std::string_view name) { return std::find(kRawText.begin(), kRawText.end(), name) != kRawText.end(); }

namespace {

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
  // One pass, with nothing read twice: "&amp;lt;" gives "&lt;" and not "<", because the scan goes
  // on after the whole "&amp;" and what it wrote is not looked at again.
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

bool blank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f'; }

}  // namespace

// Reads the tag at the '<' at `at`. Nothing comes back for a comment, a declaration or a '<' that
// starts no tag, but `next` is set past `at` in every case, so a caller that continues from it
// moves forward.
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
    // A declaration such as a doctype is skipped to its '>'; any other '<' without a name is plain
    // text, and reading resumes one character later. The index at + 1 is valid even when '<' is
    // the last character, since a std::string reads as '\0' there.
    next = m[at + 1] == '!' && close != std::string::npos ? close + 1 : at + 1;
    return std::nullopt;
  }
  tag.name = lower(std::string_view(m).substr(nameStart, i - nameStart));
  for (;;) {
    // The range of an attribute includes the blanks before it, so that removing it leaves no gap.
    // In `<input id="a" value="b">` the value attribute covers 13 to 23, and cutting that leaves
    // `<input id="a">`.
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
        // A quote left open takes the rest of the markup as the value; the min below keeps the
        // position from passing the end.
        const size_t stop = close == std::string::npos ? m.size() : close;
        a.value = unescape(std::string_view(m).substr(i + 1, stop - i - 1));
        i = std::min(m.size(), stop + 1);
      } else {
        // Unquoted values end at a blank or '>' alone, so the slashes in `href=/a/b` belong to the
        // value.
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

// For raw text this is the start of the end tag, not the position after it: closeElement still has
// to meet that end tag to bring its depth back down.
size_t afterStartTag(const std::string& m, const Tag& tag) {
  if (!isRawText(tag.name)) return tag.end;
  const size_t close = m.find("</" + tag.name, tag.end);
  return close == std::string::npos ? m.size() : close;
}

// In `<div><b>x</b></div>` the depth goes 1, 2, 1, 0, and the content ends where `</div>` starts.
// End tags are counted whatever their name, so the markup must close each non-void element
// explicitly: a left-out `</li>` shifts the end, and a '/' before '>' does not count as closing.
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
    // An element never closed reaches to the end of the markup.
    if (depth != 0) e.contentEnd = e.end = m.size();
  }
  e.tag = std::move(tag);
  return e;
}

std::optional<Element> findElement(const std::string& m, std::string_view id) {
  std::optional<Element> found;
  eachStartTag(m, 0, std::string::npos, [&](Tag t) {
    const Attribute* a = t.find("id");
    if (!a || a->value != id) return afterStartTag(m, t);
    found = closeElement(m, std::move(t));
    return kStop;
  });
  return found;
}

}  // namespace markup

namespace {

using namespace markup;

// Every start tag named `name` in [from, until).
std::vector<Tag> startTags(const std::string& m, std::string_view name, size_t from, size_t until) {
  std::vector<Tag> tags;
  eachStartTag(m, from, until, [&](Tag t) {
    // Taken before the tag is moved into the list, since afterStartTag reads its name and end.
    const size_t next = afterStartTag(m, t);
    if (t.name == name) tags.push_back(std::move(t));
    return next;
  });
  return tags;
}

// Sets (or, with no value, removes) an attribute of the start tag `tag`.
void setAttribute(std::string& m, const Tag& tag, std::string_view name, const std::optional<std::string>& value) {
  const std::string written =
      value ? std::string(" ").append(name).append("=\"").append(esc(*value)).append("\"") : std::string();
  if (const Attribute* a = tag.find(name)) {
    m.replace(a->begin, a->end - a->begin, written);
    return;
  }
  if (!value) return;
  // A new attribute goes before the '>' or before the slash of a self-closed tag: `<br/>` becomes
  // `<br class="a"/>`.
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
  const auto wanted =
      std::find_if(options.begin(), options.end(), [&](const Tag& o) { return optionValue(m, o) == value; });
  if (wanted == options.end()) return false;
  // From the last to the first, so the positions of the tags not yet changed stay right.
  for (auto it = options.rbegin(); it != options.rend(); ++it) {
    // Compared by address, not by value, so when two options share a value only the first is
    // selected. Options whose state is already right are not rewritten.
    const bool on = &*it == &*wanted;
    if (on != (it->find("selected") != nullptr))
      setAttribute(m, *it, "selected", on ? std::optional<std::string>("") : std::nullopt);
  }
  return true;
}

void replaceContent(std::string& m, const Element& e, const std::string& content) {
  m.replace(e.contentBegin, e.contentEnd - e.contentBegin, content);
}

// The child elements of `parent`, in order.
std::vector<Element> children(const std::string& m, const Element& parent) {
  std::vector<Element> out;
  eachStartTag(m, parent.contentBegin, parent.contentEnd, [&](Tag t) {
    // Going on from the child's end steps over its descendants, which leaves only direct children
    // in the list.
    out.push_back(closeElement(m, std::move(t)));
    return out.back().end;
  });
  return out;
}

// The class list of `tag` with `cls` in it or out of it.
std::string toggledClasses(const Tag& tag, const std::string& cls, bool on) {
  std::vector<std::string> classes;
  if (const Attribute* a = tag.find("class")) {
    size_t i = 0;
    const std::string& list = a->value;
    while (i < list.size()) {
      const size_t stop = std::min(list.find(' ', i), list.size());
      if (stop > i) classes.push_back(list.substr(i, stop - i));
      i = stop + 1;
    }
  }
  // Drops every occurrence first, so the class ends up in the list at most once, and last: "a b a"
  // with "a" on becomes "b a", with "a" off "b".
  std::erase(classes, cls);
  if (on) classes.push_back(cls);
  std::string out;
  for (const std::string& c : classes) out += (out.empty() ? "" : " ") + c;
  return out;
}

bool isText(const Json& step, size_t i) { return step.size() > i && step[i].is_string(); }

// The steps that change the page's elements (the structure, a class); the others set what an
// element holds.
bool applyStructural(std::string& m, const std::string& kind, const Element& e, const Json& step) {
  if (kind == "remove") {
    m.erase(e.tag.begin, e.end - e.tag.begin);
    return true;
  }
  if (kind == "insert") {
    if (!isText(step, 2) || !isText(step, 3)) return false;
    const std::string& markup = step[3].get_ref<const std::string&>();
    if (step[2] == "beforebegin") {
      m.insert(e.tag.begin, markup);
      return true;
    }
    if (step[2] != "beforeend" || isVoid(e.tag.name) || isRawText(e.tag.name)) return false;
    m.insert(e.contentEnd, markup);
    return true;
  }
  if (kind == "splice") {
    // is_number_unsigned also refuses a non-negative number stored as signed, so whoever builds
    // the step in code has to give unsigned positions and counts.
    if (step.size() < 5 || !step[2].is_number_unsigned() || !step[3].is_number_unsigned() || !isText(step, 4))
      return false;
    std::vector<Element> kids = children(m, e);
    // Both numbers are clamped to the children there are. With three children, from 1 and count 5
    // take out the last two and insert where the second began; a start past the end takes out
    // nothing and appends. Since `at` is not after any erased range, it stays valid through the
    // erasing.
    const size_t from = std::min<size_t>(step[2].get<size_t>(), kids.size());
    const size_t count = std::min<size_t>(step[3].get<size_t>(), kids.size() - from);
    const size_t at = from < kids.size() ? kids[from].tag.begin : e.contentEnd;
    // From the last to the first, so the positions of the ones not yet taken out stay right.
    for (size_t k = from + count; k-- > from;) m.erase(kids[k].tag.begin, kids[k].end - kids[k].tag.begin);
    m.insert(at, step[4].get<std::string>());
    return true;
  }
  if (kind == "class") {
    if (!isText(step, 2) || step.size() < 4 || !step[3].is_boolean()) return false;
    setAttribute(m, e.tag, "class", toggledClasses(e.tag, step[2].get<std::string>(), step[3].get<bool>()));
    return true;
  }
  return false;
}

// The element a step names: by id, or for a class, by a selector `#id`.
std::optional<Element> target(const std::string& m, const std::string& kind, const std::string& name) {
  if (kind != "class") return findElement(m, name);
  // Only a bare `#id` can be resolved here. A selector such as `#list .row` finds no target, so
  // its step is handed back as not applied.
  const bool plainId = name.size() > 1 && name[0] == '#' && std::all_of(name.begin() + 1, name.end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                       });
  return plainId ? findElement(m, std::string_view(name).substr(1)) : std::nullopt;
}

}  // namespace

bool applyStep(std::string& m, const Json& step) {
  if (!step.is_array() || !isText(step, 0) || !isText(step, 1)) return false;
  const std::string& kind = step[0].get_ref<const std::string&>();
  const std::optional<Element> e = target(m, kind, step[1].get_ref<const std::string&>());
  if (!e) return false;
  if (kind == "remove" || kind == "insert" || kind == "splice" || kind == "class")
    return applyStructural(m, kind, *e, step);
  if (step.size() < 3) return false;
  const std::string& tag = e->tag.name;
  if (kind == "check") {
    if (tag != "input" || !step[2].is_boolean()) return false;
    // The presence of `checked` is what ticks the box, even with an empty value, so unticking has
    // to remove the attribute.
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
  if (kind != "value") return false;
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

void PageMarkup::apply(const Json& steps) {
  // Steps run in order, each on the markup the earlier ones left, so a step may address an element
  // that a previous one inserted. `skipped` keeps the same order and grows over repeated calls.
  for (const Json& step : steps) {
    if (!applyStep(markup_, step)) skipped.push_back(step);
  }
}

std::optional<std::string> PageMarkup::content(const std::string& id) const {
  const std::optional<Element> e = findElement(markup_, id);
  if (!e) return std::nullopt;
  return markup_.substr(e->contentBegin, e->contentEnd - e->contentBegin);
}

std::string PageMarkup::text(const std::string& id) const {
  const std::string inner = content(id).value_or("");
  std::string out;
  size_t i = 0;
  while (i < inner.size()) {
    const size_t open = std::min(inner.find('<', i), inner.size());
    out += unescape(std::string_view(inner).substr(i, open - i));
    if (open == inner.size()) break;
    size_t next = open + 1;
    const std::optional<Tag> t = readTag(inner, open, next);
    // After a start tag of raw text the scan lands on its end tag, so the content of a nested
    // script or style does not show up in the text.
    i = t && !t->closing ? afterStartTag(inner, *t) : next;
  }
  return out;
}

std::optional<std::string> PageMarkup::attr(const std::string& id, const std::string& name) const {
  const std::optional<Element> e = findElement(markup_, id);
  const Attribute* a = e ? e->tag.find(name) : nullptr;
  return a ? std::optional<std::string>(a->value) : std::nullopt;
}

std::string PageMarkup::value(const std::string& id) const {
  const std::optional<Element> e = findElement(markup_, id);
  if (!e) return {};
  if (e->tag.name == "textarea") {
    const std::string inner = text(id);
    // Takes off the one line break that writing adds: "\nab" is stored as "\n\nab" and comes back
    // as "\nab".
    return inner.starts_with('\n') ? inner.substr(1) : inner;
  }
  if (e->tag.name != "select") return attr(id, "value").value_or("");
  const std::vector<Tag> options = startTags(markup_, "option", e->contentBegin, e->contentEnd);
  for (const Tag& o : options) {
    if (o.find("selected")) return optionValue(markup_, o);
  }
  // With no option marked selected the first one counts, as in a browser's drop-down list; a
  // select without options gives an empty value.
  return options.empty() ? std::string() : optionValue(markup_, options.front());
}

std::vector<std::string> PageMarkup::childIds(const std::string& id) const {
  std::vector<std::string> out;
  const std::optional<Element> e = findElement(markup_, id);
  if (!e) return out;
  for (const Element& child : children(markup_, *e)) {
    const Attribute* a = child.tag.find("id");
    // A child without an id still gets an empty entry, so positions in the answer match the child
    // positions a `splice` step uses.
    out.push_back(a ? a->value : std::string());
  }
  return out;
}

}  // namespace cv
