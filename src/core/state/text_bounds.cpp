/*
 * Bounds a JSON document by first comparing its top-level lists with a table of maxima, then
 * walking every value below the root. Texts are cut in place according to the key they sit under,
 * while an oversized list or map is only reported, as a Romanian sentence. The findings gather in
 * one BoundsFound, where the first excess met is the one kept. The same number grouping and noun
 * agreement serve that sentence and the notices about cut texts.
 */
#include "state/text_bounds.h"

#include <algorithm>
#include <array>

namespace cv {

namespace {

// Matched by key alone, wherever the key occurs: "title" has the same limit at any depth.
constexpr std::array<std::string_view, 36> kLineFields{
    "fullName", "professionalTitle", "phone",       "email",          "location",  "website",
    "teachingProfile", "discipline", "teachingDegree", "seniority",   "employmentStatus", "targetCv",
    "targetRole", "targetInstitution", "nationality", "birthDate",    "sex",       "nativeLanguage",
    "drivingLicense", "documentTitle", "role",      "institution",    "start",     "end",
    "employmentType", "title",       "groupTitle",  "period",         "type",      "date",
    "link",      "language",         "level",       "name",           "description", "evidence"};

// Not typed: the portrait and an annex's content as data URLs (bounded as files), and the texts
// recomputed from the ticks and free lines at every operation.
constexpr std::array<std::string_view, 6> kUnbounded{"photo",          "dataUrl",          "languages",
                                                     "digitalSkills", "managerialSkills", "pedagogicalSkills"};

struct ListBound {
  std::string_view key;
  std::size_t max;
  std::string_view one, many;
};
// The order matters when several lists are too long, since boundDocument names only the first one
// here.
constexpr std::array<ListBound, 6> kLists{{
    {"jobs", MAX_JOBS, "experiență profesională", "experiențe profesionale"},
    {"activities", MAX_ACTIVITIES, "activitate", "activități"},
    {"education", MAX_EDUCATION, "studiu", "studii"},
    {"achievements", MAX_ACHIEVEMENTS, "realizare", "realizări"},
    {"languageEntries", MAX_LANGUAGE_ENTRIES, "limbă străină", "limbi străine"},
    {"attachments", MAX_ATTACHMENTS, "anexă", "anexe"},
}};

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// "20.000": thousands grouped by dots, as Romanian writes them.
std::string grouped(std::size_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A dot goes where the digits left are a multiple of three: for 20000 at i = 2, three remain,
    // giving "20.000". Testing i first keeps 200 from becoming ".200".
    if (i && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

struct Walker {
  BoundsFound found;

  void walk(Json& value, std::string_view key) {
    if (value.is_string()) {
      const std::size_t limit = textLimit(key);
      // The zero test is needed: cutText with a maximum of 0 would empty the portrait's data
      // instead of leaving it alone.
      if (limit && cutText(value.get_ref<std::string&>(), limit)) ++found.textsCut;
    } else if (value.is_array()) {
      countCheck(value.size(), MAX_OTHER_ITEMS, key);
      // Items have no key of their own, so texts directly in a list take the limit of the list's
      // key.
      for (Json& item : value) walk(item, key);
    } else if (value.is_object()) {
      countCheck(value.size(), MAX_OTHER_ITEMS, key);
      for (auto it = value.begin(); it != value.end(); ++it) walk(it.value(), it.key());
    }
  }

  void countCheck(std::size_t n, std::size_t max, std::string_view key) {
    // Keeps the first excess, so a message already set by boundDocument is not overwritten.
    if (n <= max || !found.tooManyRecords.empty()) return;
    found.tooManyRecords = countOf(n, "element", "elemente") + " în „" + std::string(key) + "”, cel mult " +
                           grouped(max);
  }
};

}  // namespace

std::size_t textLimit(std::string_view key) {
  if (std::find(kUnbounded.begin(), kUnbounded.end(), key) != kUnbounded.end()) return 0;
  if (std::find(kLineFields.begin(), kLineFields.end(), key) != kLineFields.end()) return MAX_LINE_TEXT_CHARS;
  return MAX_LONG_TEXT_CHARS;
}

std::size_t textChars(std::string_view text) {
  return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(c); }));
}

bool cutText(std::string& text, std::size_t maxChars) {
  if (text.size() <= maxChars) return false;  // fewer bytes than characters allowed
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
    // Reached only at a character's first byte. With maxChars 2, "aéb" meets its third character
    // at byte 3 and is resized to "aé", three bytes.
    if (chars++ == maxChars) {
      text.resize(i);
      return true;
    }
  }
  return false;
}

std::size_t listLimit(std::string_view key) {
  for (const ListBound& b : kLists) {
    if (b.key == key) return b.max;
  }
  return MAX_OTHER_ITEMS;
}

BoundsFound boundDocument(Json& document) {
  Walker w;
  if (!document.is_object()) return w.found;
  for (const ListBound& b : kLists) {
    auto it = document.find(b.key);
    if (it == document.end() || !it->is_array() || it->size() <= b.max) continue;
    w.found.tooManyRecords = countOf(it->size(), b.one, b.many) + ", cel mult " + grouped(b.max);
    break;
  }
  // Runs even when a list was too long, so texts are cut and counted either way. Starting at the
  // members leaves the root's own key count unchecked.
  for (auto it = document.begin(); it != document.end(); ++it) w.walk(it.value(), it.key());
  return w.found;
}

std::string countOf(std::size_t n, std::string_view one, std::string_view many) {
  if (n == 1) return "1 " + std::string(one);
  const std::size_t lastTwo = n % 100;
  // Romanian puts "de" before the noun unless the last two digits are 1 to 19: 119 goes without,
  // 120 and 5.200 with it. The n < 20 test matters only for 0.
  const bool plain = n < 20 || (lastTwo >= 1 && lastTwo <= 19);
  return grouped(n) + (plain ? " " : " de ") + std::string(many);
}

std::string textsCutNotice(std::size_t cut) {
  if (cut == 0) return {};
  // One text needs its own sentence because the adjective and verb are singular too, not just the
  // noun countOf handles.
  const std::string which = cut == 1 ? "Un text mai lung decât încape în câmpul său a fost scurtat"
                                     : countOf(cut, "text", "texte") +
                                           " mai lungi decât încap în câmpurile lor au fost scurtate";
  return which + " (cel mult " + grouped(MAX_LONG_TEXT_CHARS) + " de caractere într-o descriere, " +
         grouped(MAX_LINE_TEXT_CHARS) + " într-un câmp de un rând).";
}

std::string fieldCutNotice(std::string_view label, std::size_t limit) {
  const std::string where = label.empty() ? std::string("Textul") : "Textul din „" + std::string(label) + "”";
  return where + " a fost scurtat la " + grouped(limit) + " de caractere, cât încape în câmpul său.";
}

}  // namespace cv
