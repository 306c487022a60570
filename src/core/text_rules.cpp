/*
 * Text helpers over UTF-8: case changes, trimming and normalizing convert to QString and back so
 * that non-ASCII letters are handled as characters, while searching and HTML escaping work on the
 * bytes as they are. None of them changes its input or keeps state between calls.
 */
#include "text_rules.h"

#include <QString>

namespace cv {

static QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
static std::string u(const QString& s) { return s.toStdString(); }

std::string lower(std::string_view s) { return u(q(s).toLower()); }
std::string upper(std::string_view s) { return u(q(s).toUpper()); }
std::string trim(std::string_view s) { return u(q(s).trimmed()); }

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return q(s).startsWith(q(prefix), Qt::CaseInsensitive);
}

bool contains(std::string_view hay, std::string_view needle) {
  return hay.find(needle) != std::string_view::npos;
}

// Drops the six listed marks and turns a run of whitespace into one space, so "Ana,\t Pop!"
// becomes "ana pop". Other punctuation, such as hyphens and quotes, stays.
std::string normalizedText(std::string_view s) {
  const QString lowered = q(s).toLower();
  QString out;
  out.reserve(lowered.size());
  bool inSpace = false;
  for (QChar c : lowered) {
    if (c.isSpace()) {
      if (!inSpace) out += QLatin1Char(' ');
      inSpace = true;
      continue;
    }
    inSpace = false;
    switch (c.unicode()) {
      case '.': case ',': case ';': case ':': case '!': case '?':
        continue;
      default:
        out += c;
    }
  }
  return u(out.trimmed());
}

// A single pass over the input, so the ampersands of the entities it writes are not escaped again.
std::string esc(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\'': out += "&#39;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Escaping comes first; done afterwards, it would turn the inserted break tags into visible text.
std::string nl2br(std::string_view s) {
  const std::string e = esc(s);
  std::string out;
  out.reserve(e.size());
  for (size_t i = 0; i < e.size(); ++i) {
    if (e[i] == '\r') {
      // Skips the second half of a CR LF pair, so it gives one break and not two.
      if (i + 1 < e.size() && e[i + 1] == '\n') ++i;
      out += "<br>";
    } else if (e[i] == '\n') {
      out += "<br>";
    } else {
      out += e[i];
    }
  }
  return out;
}

std::string exportFileName(std::string_view fullName, std::string_view targetCv,
                           std::string_view extension) {
  static const QString kept = QStringLiteral("ăâîșțĂÂÎȘȚ_-");
  QString name = q(fullName);
  if (name.isEmpty()) name = QStringLiteral("CV_cadru_didactic");
  name = name.trimmed();
  QString out;
  bool inRun = false;
  for (QChar c : name) {
    // The ASCII test is needed because isLetterOrNumber() accepts letters of every script. Each
    // run of other characters becomes one underscore: "Ana  Pop" with "A" and ".pdf" gives
    // "Ana_Pop_A.pdf".
    const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || kept.contains(c);
    if (ok) {
      out += c;
      inRun = false;
    } else if (!inRun) {
      out += QLatin1Char('_');
      inRun = true;
    }
  }
  return u(out) + "_" + std::string(targetCv) + std::string(extension);
}

}  // namespace cv
