#pragma once
// The program's own markup edited as the view edits the page: the steps of a patch that name an
// element by its id are applied to the markup's text. The same applier fills the page the engine
// is served (page_fill) and stands for the page in the tests, which read the result by id.
//
// The markup is the program's own page: elements closed explicitly (`<option>…</option>`), void
// elements without content, attribute values quoted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/json.h"

namespace cv {

namespace markup {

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

// An element: its start tag, its content [contentBegin, contentEnd) and its end (after the end tag).
struct Element {
  Tag tag;
  size_t contentBegin = 0, contentEnd = 0, end = 0;
};

bool isVoid(std::string_view name);
bool isRawText(std::string_view name);
// Reads the tag starting at `at` ('<'); nothing for a comment, a doctype or text that is no tag
// (then `next` is where reading goes on).
std::optional<Tag> readTag(const std::string& m, size_t at, size_t& next);
// Where reading goes on after the start tag `tag`: past a raw text element's text.
size_t afterStartTag(const std::string& m, const Tag& tag);
// The end of the element whose start tag is `tag`.
Element closeElement(const std::string& m, Tag tag);

inline constexpr size_t kStop = std::string::npos;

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

// The element carrying id="id".
std::optional<Element> findElement(const std::string& m, std::string_view id);

}  // namespace markup

// Applies one step to `markup`: `value`, `check`, `html`, `text`, `attr`, `class` on a selector
// `#id`, `insert`, `remove` and `splice`, as the view applies them. False, the markup unchanged,
// when it cannot: another kind, no element of that id, a value on an element that holds none.
bool applyStep(std::string& markup, const Json& step);

// A page as tests read it: markup with steps applied, read by id.
class PageMarkup {
 public:
  explicit PageMarkup(std::string markup) : markup_(std::move(markup)) {}
  // Applies the steps in order; the steps it could not apply are kept in `skipped`.
  void apply(const Json& steps);

  bool has(const std::string& id) const { return markup::findElement(markup_, id).has_value(); }
  // The element's content as markup; nothing when there is no such element.
  std::optional<std::string> content(const std::string& id) const;
  // Its text without the tags, the character references read.
  std::string text(const std::string& id) const;
  std::optional<std::string> attr(const std::string& id, const std::string& name) const;
  // What a control shows: an input's value, a text area's text, a choice's chosen option.
  std::string value(const std::string& id) const;
  bool checked(const std::string& id) const { return attr(id, "checked").has_value(); }
  // The ids of the element's child elements, in order (empty for a child without one).
  std::vector<std::string> childIds(const std::string& id) const;

  const std::string& markup() const { return markup_; }
  Json skipped = Json::array();

 private:
  std::string markup_;
};

}  // namespace cv
