#pragma once
// Small pieces of generated markup shared by the panels. Every text goes through esc().
#include <string>
#include <string_view>

#include "base/text_rules.h"

namespace cv {

// ` name="value"`, the value escaped.
inline void appendAttr(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendEscaped(out, value);
  out += '"';
}

// Marks a control whose text is not prose (dates, periods, addresses): the spell-checker leaves
// it alone.
inline void appendNotProse(std::string& out) { out += " spellcheck=\"false\""; }

// `<option value="…"[ selected]>text</option>`.
inline void appendOption(std::string& out, std::string_view value, std::string_view text, bool selected) {
  out += "<option";
  appendAttr(out, "value", value);
  if (selected) out += " selected";
  out += '>';
  out += esc(text);
  out += "</option>";
}

}  // namespace cv
