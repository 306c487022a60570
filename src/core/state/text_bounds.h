#pragma once
// How much text and how many records a CV holds. A text field takes what fits a CV (a page of
// prose for a description, a line for a name), and a list what a career fills: beyond that a
// text only slows every layout of the sheet (a pasted book makes the preview and the PDF's print
// take minutes) and a list only takes memory. The same bounds hold for typing and pasting (the
// operations' input), for every reader (the store, the data file, Europass) and for the data
// file's parser, which stops counting values before it builds them.
#include <cstddef>
#include <string>
#include <string_view>

#include "state/json.h"

namespace cv {

// A field of prose: "Despre mine", a post's description, an activity, the details of a study or
// an achievement, the evidence notes, a competence's free line.
inline constexpr std::size_t MAX_LONG_TEXT_CHARS = 20'000;
// A field of one line: a name, a title, a date, a link, an annex's description.
inline constexpr std::size_t MAX_LINE_TEXT_CHARS = 600;

// The most records of each list of the document.
inline constexpr std::size_t MAX_JOBS = 200;
inline constexpr std::size_t MAX_ACTIVITIES = 5'000;
inline constexpr std::size_t MAX_EDUCATION = 300;
inline constexpr std::size_t MAX_ACHIEVEMENTS = 500;
inline constexpr std::size_t MAX_LANGUAGE_ENTRIES = 50;
inline constexpr std::size_t MAX_ATTACHMENTS = 1'000;
// Any other list or map of the document (a post's ticked capacities, a record's tags, the ticks
// of the library and of the criteria).
inline constexpr std::size_t MAX_OTHER_ITEMS = 10'000;
// The most JSON values (texts, numbers, flags, lists, maps) a data file may hold: what the bounds
// above allow with room to spare, so that a file of a million tiny values is refused before its
// values are built.
inline constexpr std::size_t MAX_DOCUMENT_VALUES = 400'000;
// The most bytes of texts and keys a data file may bring into the document (annex contents, read
// aside, do not count): tens of times a large CV, a bound on memory rather than on the CV.
inline constexpr std::size_t MAX_DOCUMENT_TEXT_BYTES = 64u * 1024 * 1024;

// The characters a text of the document's field `key` may hold (the key of the object holding
// it: "summary", "text", "fullName"). A key this program does not know takes the prose bound.
// Zero for the texts that are not typed (the portrait's data, an annex's content, the derived
// texts recomputed from their ticks): no bound.
std::size_t textLimit(std::string_view key);
// Cuts `text` to at most `maxChars` Unicode characters, never inside a character; true when it
// was longer. (Texts are UTF-8; a stray byte counts as one character.)
bool cutText(std::string& text, std::size_t maxChars);
// The number of Unicode characters of a UTF-8 text.
std::size_t textChars(std::string_view text);

// The most records the list under the document's key `key` may hold ("jobs": MAX_JOBS).
std::size_t listLimit(std::string_view key);

// What bounding a document found.
struct BoundsFound {
  std::size_t textsCut = 0;       // texts cut to their field's limit
  std::string tooManyRecords;     // a list beyond its bound, in Romanian ("5200 de activități, cel mult 5000")
};

// Cuts every text of `document` to its field's limit, in place, and checks each list's count
// against its bound (lists are never cut: which records to drop is not the program's choice).
BoundsFound boundDocument(Json& document);

// The notice for `cut` texts of a document read from outside cut to their fields' limits ("Un
// text mai lung decât încape în câmpul său a fost scurtat…"), empty for none.
std::string textsCutNotice(std::size_t cut);
// The notice for a text typed or pasted into the field named `label` ("Despre mine") cut to
// `limit` characters.
std::string fieldCutNotice(std::string_view label, std::size_t limit);

// Romanian count with its noun: "1 activitate", "5 activități", "20 de activități".
std::string countOf(std::size_t n, std::string_view one, std::string_view many);

}  // namespace cv
