#pragma once
// Text rules shared by every module: Unicode lower-casing, trimming, the comparison form of a
// sentence, HTML and CSS escaping and the file name of exports. Texts are UTF-8 std::string; Unicode
// work goes through QString.
#include <string>
#include <string_view>
#include <vector>

namespace cv {

std::string lower(std::string_view s);                 // whole text, Unicode aware
// Lower-cased word by word, except the words written wholly in capitals (two letters or more):
// acronyms such as TIC, CEAC or CDEOȘ and Roman numerals keep their capitals inside a sentence.
std::string lowerKeepingCapitals(std::string_view s);
std::string upper(std::string_view s);
std::string trim(std::string_view s);                  // white space at both ends
bool startsWithNoCase(std::string_view s, std::string_view prefix);
bool contains(std::string_view hay, std::string_view needle);

// The parts as Romanian enumerates them: "a", "a și b", "a, b și c".
std::string enumerated(const std::vector<std::string>& parts);

// The form in which typed names are matched against catalog terms: lower-cased, every diacritic
// dropped (ș and ş, ț and ţ, ă, â and î become s, t, a, a and i).
std::string matchingForm(std::string_view s);
// Whether `needle` occurs in `hay` where a word begins (at the start, or after a character that is
// neither a letter nor a digit): a catalog stem such as "matematic" matches "matematică", and
// "tic" matches "TIC" but not "practică".
bool containsAtWordStart(std::string_view hay, std::string_view needle);

// The comparison form of a sentence: lower-cased, white-space runs made one space, the marks
// . , ; : ! ? deleted, trimmed. A mark between two spaces therefore leaves two spaces.
std::string normalizedText(std::string_view s);

// HTML escaping of & < > ' and the double quote; nl2br also turns line breaks into <br>.
std::string esc(std::string_view s);
std::string nl2br(std::string_view s);
// esc(s) appended to `out`.
void appendEscaped(std::string& out, std::string_view s);

// The name of an exported file: the full name (or "CV_cadru_didactic"), trimmed, every run of
// characters other than ASCII letters and digits, ă â î ș ț Ă Â Î Ș Ț, "_" and "-" made one "_",
// then "_", the destination cleaned the same way and the extension (with its dot).
// The name part is at most MAX_FILE_NAME_PART_BYTES bytes (UTF-8), cut at a word boundary.
inline constexpr std::size_t MAX_FILE_NAME_PART_BYTES = 120;
std::string exportFileName(std::string_view fullName, std::string_view targetCv,
                           std::string_view extension);

// A text as a quoted CSS string, for the selectors of patch steps: quotes and backslashes
// escaped, control characters as hexadecimal escapes.
std::string cssString(std::string_view s);

}  // namespace cv
