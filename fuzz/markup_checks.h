#pragma once
// Checks of the markup the program writes: text escaped by esc, and well-nested elements.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"

inline constexpr std::string_view kEntities[][2] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&#39;", "'"}, {"&quot;", "\""}};

// Text written by esc read back: every "&" must begin one of its entities, and no raw < > " '
// may appear. `brAsNewline` reads the <br> of nl2br as a line feed (its only tag).
inline std::string unescapeHtml(std::string_view s, bool brAsNewline) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (brAsNewline && s.substr(i).starts_with("<br>")) {
      out += '\n';
      i += 4;
      continue;
    }
    check(c != '<' && c != '>' && c != '"' && c != '\'');
    if (c != '&') {
      out += c;
      ++i;
      continue;
    }
    bool known = false;
    for (const auto& [entity, character] : kEntities) {
      if (s.substr(i).starts_with(entity)) {
        out += character;
        i += entity.size();
        known = true;
        break;
      }
    }
    check(known);
  }
  return out;
}

inline bool isVoidElement(std::string_view name) {
  return name == "img" || name == "br" || name == "input" || name == "hr";
}

// Markup drawn by the program: every "<" opens a tag of a lower-case name (or closes the element
// open last), attributes are name="value" with no quote, < or > in the value, text holds no raw
// > and only the entities of esc, and at the end no element is left open.
inline void checkWellNested(std::string_view html) {
  std::vector<std::string_view> open;
  size_t textFrom = 0;
  const auto checkText = [&](size_t to) { unescapeHtml(html.substr(textFrom, to - textFrom), false); };
  for (size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i)) {
    checkText(i);
    ++i;
    const bool closing = i < html.size() && html[i] == '/';
    if (closing) ++i;
    const size_t nameFrom = i;
    while (i < html.size() && ((html[i] >= 'a' && html[i] <= 'z') || (html[i] >= '0' && html[i] <= '9'))) ++i;
    const std::string_view name = html.substr(nameFrom, i - nameFrom);
    check(!name.empty());
    if (closing) {
      check(i < html.size() && html[i] == '>');
      check(!open.empty() && open.back() == name);
      open.pop_back();
    } else {
      // Attributes: ( " " name ( '="' value '"' )? )* then ">".
      while (i < html.size() && html[i] == ' ') {
        ++i;
        const size_t attrFrom = i;
        while (i < html.size() && ((html[i] >= 'a' && html[i] <= 'z') || (html[i] >= '0' && html[i] <= '9') || html[i] == '-')) ++i;
        check(i > attrFrom);
        if (i < html.size() && html[i] == '=') {
          check(i + 1 < html.size() && html[i + 1] == '"');
          const size_t end = html.find('"', i + 2);
          check(end != std::string_view::npos);
          unescapeHtml(html.substr(i + 2, end - i - 2), false);
          i = end + 1;
        }
      }
      check(i < html.size() && html[i] == '>');
      if (!isVoidElement(name)) open.push_back(name);
    }
    textFrom = ++i;
  }
  checkText(html.size());
  check(open.empty());
}
