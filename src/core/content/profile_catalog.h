#pragma once
// The two constant catalogs that adapt every generated text: the six teaching profiles (keyed by
// the stored `teachingProfile`) and the eleven discipline profiles (in matching order, `generic`
// last). The tables live in their own data units; lookups over them are in profile_lookup.h.
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// A text made from the discipline text d. A fixed rule is `lead` alone; a rule that follows the
// discipline is `lead` followed by d (lower-cased when `lowerCase`, all-capital words such as
// TIC kept), or by `whenEmpty` for an empty d.
struct DisciplineRule {
  std::string lead{};
  bool followsDiscipline = false;
  bool lowerCase = false;
  std::string whenEmpty{};

  std::string apply(std::string_view d) const;
};

// The texts of a capacity as a teaching profile words them, in place of the catalog's (a
// preschool teacher's commission speaks of children and groups, not of pupils and exams).
struct ProfileCapacityTexts {
  std::string capacity{};  // selection key, "methodical:member"
  std::vector<std::string> summary{};
  std::vector<std::string> detailed{};
};

struct TeachingProfile {
  std::string key{};
  std::string label{};
  std::string defaultDiscipline{};         // empty only for the subject teacher
  std::string roleLabel{};                 // title of the base teaching role's activities
  DisciplineRule groupTitle{};             // group heading of the base-role activities
  DisciplineRule title{};                  // professional title before any degree
  DisciplineRule opening{};                // first summary sentence, without its full stop
  std::string orientation{};               // orientation sentence of the summary
  DisciplineRule summaryRole{};            // the base teaching role as the summary names it
  // The methodical body of the profile, as headings name it and as the summary names it after
  // "membru al" (genitive); empty for the catedră/comisie of the discipline taught.
  std::string commission{};
  std::string commissionOf{};
  // The capacities the complete CV ticks on a post that has none, as selection keys, in order.
  std::vector<std::string> defaultRoles{};
  std::vector<ProfileCapacityTexts> capacityTexts{};
  std::vector<std::string> suggestions{};  // search terms; titles of the profile library rows
  std::vector<std::string> detailed{};     // base-role texts (none for the subject teacher)
  std::vector<std::string> summary{};
};

struct DisciplineLibraryRow {
  std::string title{};
  std::string text{};
};

struct DisciplineProfile {
  std::string id{};
  std::string label{};
  std::vector<std::string> keywords{};     // lower-case words or word stems; none for `generic`
  std::vector<std::string> suggestions{};
  std::vector<std::string> detailed{};
  std::vector<std::string> summary{};
  std::vector<DisciplineLibraryRow> library{};
};

inline constexpr std::string_view kSubjectTeacher = "subject_teacher";
inline constexpr std::string_view kGenericDiscipline = "generic";

// Catalog order: subject_teacher, primary, preschool, special_education, vocational, counselor.
const std::vector<TeachingProfile>& teachingProfileCatalog();
// Matching order, from `mathematics` to `generic`.
const std::vector<DisciplineProfile>& disciplineProfileCatalog();

// The disciplines that the teaching profiles impose (their non-empty `defaultDiscipline`s).
const std::vector<std::string>& defaultDisciplines();
bool isDefaultDiscipline(std::string_view discipline);

}  // namespace cv
