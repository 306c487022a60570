#include "base/text_rules.h"

#include <QString>

namespace cv {

static QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
static std::string toUtf8(const QString& s) { return s.toStdString(); }

std::string lower(std::string_view s) { return toUtf8(toQString(s).toLower()); }
std::string lowerKeepingCapitals(std::string_view s) {
  const QString in = toQString(s);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size();) {
    if (!in[i].isLetter()) {
      out += in[i++];
      continue;
    }
    qsizetype end = i;
    bool allCapitals = true;
    while (end < in.size() && (in[end].isLetter() || in[end].isMark())) {
      allCapitals = allCapitals && (in[end].isMark() || in[end].isUpper());
      ++end;
    }
    const QString word = in.mid(i, end - i);
    out += allCapitals && end - i >= 2 ? word : word.toLower();
    i = end;
  }
  return toUtf8(out);
}

std::string enumerated(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += i + 1 == parts.size() ? " și " : ", ";
    out += parts[i];
  }
  return out;
}

std::string upper(std::string_view s) { return toUtf8(toQString(s).toUpper()); }
std::string trim(std::string_view s) { return toUtf8(toQString(s).trimmed()); }

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return toQString(s).startsWith(toQString(prefix), Qt::CaseInsensitive);
}

bool contains(std::string_view hay, std::string_view needle) {
  return hay.find(needle) != std::string_view::npos;
}

std::string matchingForm(std::string_view s) {
  // Decomposition splits a letter from its marks, so the loop can drop the marks alone: "Știință"
  // becomes "stiinta". The final composition joins again whatever else was split.
  const QString decomposed = toQString(s).toLower().normalized(QString::NormalizationForm_D);
  QString out;
  out.reserve(decomposed.size());
  for (QChar c : decomposed) {
    if (c.category() != QChar::Mark_NonSpacing) out += c;
  }
  return toUtf8(out.normalized(QString::NormalizationForm_C));
}

bool containsAtWordStart(std::string_view hay, std::string_view needle) {
  if (needle.empty()) return false;
  const QString h = toQString(hay), n = toQString(needle);
  // The search is case-sensitive, so both texts must already be in the same form. A hit inside a
  // word only moves the search on: in "practică tic", "tic" is found at 4 after a letter, then at
  // 9 after a space, which counts.
  for (qsizetype at = h.indexOf(n); at >= 0; at = h.indexOf(n, at + 1)) {
    if (at == 0 || !h.at(at - 1).isLetterOrNumber()) return true;
  }
  return false;
}

std::string normalizedText(std::string_view s) {
  const QString lowered = toQString(s).toLower();
  QString out;
  out.reserve(lowered.size());
  bool inSpace = false;
  for (QChar c : lowered) {
    if (c.isSpace()) {
      if (!inSpace) out += QLatin1Char(' ');
      inSpace = true;
      continue;
    }
    // Reset before the marks are tested, so a deleted mark also ends a run of spaces.
    inSpace = false;
    switch (c.unicode()) {
      case '.': case ',': case ';': case ':': case '!': case '?':
        continue;
      default:
        out += c;
    }
  }
  return toUtf8(out.trimmed());
}

namespace {

// The entity that stands for a character in markup, or null for a character that stands as it is.
const char* entityOf(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\'': return "&#39;";
    case '"': return "&quot;";
    default: return nullptr;
  }
}

}  // namespace

void appendEscaped(std::string& out, std::string_view s) {
  // Runs of characters that stand as they are go in at once.
  size_t run = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char* entity = entityOf(s[i]);
    if (!entity) continue;
    // For "a<b" this appends "a" and then the entity, and the run restarts at "b", which the
    // append after the loop adds.
    out.append(s.data() + run, i - run);
    out += entity;
    run = i + 1;
  }
  out.append(s.data() + run, s.size() - run);
}

std::string esc(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  appendEscaped(out, s);
  return out;
}

std::string nl2br(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  size_t line = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\r' && s[i] != '\n') continue;
    // Each line is escaped before its <br> is added, so the tag itself stays markup.
    appendEscaped(out, s.substr(line, i - line));
    out += "<br>";
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;  // CR LF is one break
    line = i + 1;
  }
  appendEscaped(out, s.substr(line));
  return out;
}

namespace {

// Every run of characters other than ASCII letters and digits, ă â î ș ț Ă Â Î Ș Ț, "_" and "-"
// made one "_".
QString fileNamePart(const QString& text) {
  static const QString kept = QStringLiteral("ăâîșțĂÂÎȘȚ_-");
  QString out;
  bool inRun = false;
  for (QChar c : text) {
    // The ASCII test comes with the letter test because isLetterOrNumber() alone would also accept
    // letters such as é.
    const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || kept.contains(c);
    if (ok) {
      out += c;
      inRun = false;
    } else if (!inRun) {
      out += QLatin1Char('_');
      inRun = true;
    }
  }
  return out;
}

}  // namespace

std::string exportFileName(std::string_view fullName, std::string_view targetCv,
                           std::string_view extension) {
  QString name = toQString(fullName);
  if (name.isEmpty()) name = QStringLiteral("CV_cadru_didactic");
  QString part = fileNamePart(name.trimmed());
  // File systems take 255 bytes for a name, and a save's hidden name adds its own: the name part
  // is cut at its last word boundary (an "_") within the bound, or at a character when it is one word.
  if (part.toUtf8().size() > qsizetype(MAX_FILE_NAME_PART_BYTES)) {
    while (part.toUtf8().size() > qsizetype(MAX_FILE_NAME_PART_BYTES)) part.chop(1);
    const qsizetype boundary = part.lastIndexOf(QLatin1Char('_'));
    if (boundary > 0) part.truncate(boundary);
  }
  return toUtf8(part + QLatin1Char('_') + fileNamePart(toQString(targetCv))) + std::string(extension);
}

std::string cssString(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      // A control character as a hexadecimal escape; the space ends the escape.
      out += '\\';
      // Values below 16 take one digit: a line feed becomes \a and a space, 0x1f becomes \1f and a
      // space. Without the space, a following "b" would be read as part of the escape.
      if (byte >= 16) out += kHex[byte >> 4];
      out += kHex[byte & 15];
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace cv
