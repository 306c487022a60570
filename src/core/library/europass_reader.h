#pragma once
// The Europass CV a teacher already has, read into a document: the current layout (`Candidate`)
// and the Cedefop layouts (`SkillsPassport` V3.x, the older `learnerinfo` V2.0 and V1.x). Pure:
// bytes in, a document out; the file is hostile until bounded (its size, nesting, element count
// and each text are checked while it is read, a DTD is refused, so no entity of the file's own is
// ever expanded) and a file that is not such a CV gives nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/json.h"

namespace cv {

inline constexpr const char* EUROPASS_INVALID = "Fișierul nu este un CV Europass valid.";

// The largest Europass XML read: a CV's texts and a portrait of the largest file a teacher adds,
// base64-encoded twice as the current layout holds it.
inline constexpr std::size_t MAX_EUROPASS_XML_BYTES = 48u * 1024 * 1024;
// Nesting: the layouts need about ten levels.
inline constexpr std::size_t MAX_EUROPASS_DEPTH = 64;
inline constexpr std::size_t MAX_EUROPASS_ELEMENTS = 200'000;
// The text of one element (a rich-text description, before it becomes plain text); the
// portrait's base64 has the bound of the file's size.
inline constexpr std::size_t MAX_EUROPASS_TEXT_BYTES = 1024 * 1024;

// What a Europass file brought.
struct EuropassCv {
  Json document;             // a whole document, as normalizeState gives it; no portrait yet
  std::string photo;         // the portrait's bytes as the file holds them (to be framed), or empty
  std::size_t posts = 0, studies = 0, languages = 0;
  std::size_t keptAsAchievements = 0;  // sections with no place of their own, kept as achievements
  std::size_t textsCut = 0;            // texts cut to their field's limit (state/text_bounds.h)
};

// The document of the Europass XML `bytes`, or nothing when it is not a Europass CV (another
// document, damaged XML, a DTD, a bound passed, more records than a CV holds, a portrait that is
// no base64 or larger than a file a teacher adds). Texts longer than their field takes are cut.
std::optional<EuropassCv> readEuropassXml(std::string_view bytes);

// The names under which Europass PDFs carry their XML, in the order they are looked for
// (compared without letter case).
const std::vector<std::string>& europassAttachmentNames();

// The Romanian name of a language by its ISO 639 code (two or three letters), else the code in
// capitals; and the code of a Romanian name ("" when unknown).
std::string languageName(std::string_view code);
std::string languageCode(std::string_view name);
// The country code of a nationality as the profile writes it ("Română": "ro"), "" when unknown.
std::string nationalityCode(std::string_view name);

// The titles of the sections the export writes for what has no section of its own in the
// current layout, which the import reads back into their places.
inline constexpr const char* EUROPASS_DRIVING_SECTION = "Permis de conducere";
inline constexpr const char* EUROPASS_DIGITAL_SECTION = "Competențe digitale";
inline constexpr const char* EUROPASS_MANAGERIAL_SECTION = "Competențe manageriale și organizaționale";
inline constexpr const char* EUROPASS_PEDAGOGICAL_SECTION = "Competențe pedagogice și sociale";

}  // namespace cv
