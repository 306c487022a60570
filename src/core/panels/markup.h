#pragma once
// Small pieces of generated markup shared by the panels. Every text goes through esc().
#include <string>
#include <string_view>

#include "text_rules.h"

namespace cv {

// ` name="value"`, the value escaped.
inline void appendAttr(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += esc(value);
  out += '"';
}

// `<option value="…"[ selected]>text</option>`.
inline void appendOption(std::string& out, std::string_view value, std::string_view text, bool selected) {
  out += "<option";
  appendAttr(out, "value", value);
  if (selected) out += " selected";
  out += '>';
  out += esc(text);
  out += "</option>";
}

// A text as a quoted CSS string, for attribute selectors of patch steps.
inline std::string cssString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n' || c == '\r') {
      out += "\\a ";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace cv
