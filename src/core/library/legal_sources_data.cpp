/*
 * Holds the table of legal and methodological sources and selects those that apply to a CV
 * destination. Each row lists its destinations as words separated by spaces, and the lookup splits
 * that list as it goes, without building strings. Both functions give access to the static table
 * itself, so the results stay valid for the whole run and must not be freed.
 */
#include "library/legal_sources.h"

namespace cv {

namespace {

// Shared by the rows that apply to all destinations. A new destination has to be added here as
// well, or those rows will be left out for it.
constexpr std::string_view kEveryDestination = "general merit mobility director inspector teaching_job";

// Where the national legislation portal has no page address known for an act, the link is the
// portal's own search for it (its number and a word of its title).
constexpr LegalSource kLegalSources[] = {
    {"Legea învățământului preuniversitar nr. 198/2023, forma consolidată",
     "Cadrul general privind cariera didactică, funcțiile, responsabilitățile și managementul sistemului.",
     "https://legislatie.just.ro/Public/DetaliiDocument/271896", kEveryDestination},
    {"ROFUIP – OME nr. 5.726/2024, cu modificările și completările ulterioare",
     "Reglementează organizarea unităților, atribuțiile profesorului diriginte și comisiile permanente, temporare și "
     "ocazionale.",
     "https://legislatie.just.ro/Public/RezultateCautare?titlu=Regulamentului-cadru&numardoc=5726", kEveryDestination},
    {"OMEC nr. 3.919/2026 – gradația de merit, sesiunea 2026",
     "Metodologia și criteriile generale; fișele sunt diferențiate pe categorii și discipline/specialități.",
     "https://legislatie.just.ro/Public/RezultateCautare?titlu=merit&numardoc=3919", "merit"},
    {"OMEC nr. 6.695/2025 – mobilitatea 2026–2027",
     "Metodologia-cadru privind ocuparea posturilor, transferul, pretransferul și celelalte etape de mobilitate.",
     "https://legislatie.just.ro/Public/RezultateCautare?titlu=mobilitatea&numardoc=6695", "mobility teaching_job"},
    {"OMEC nr. 4.155/2026 – concurs director/director adjunct",
     "Metodologia privind condițiile și organizarea concursului pentru funcțiile de conducere din unitățile de "
     "învățământ de stat.",
     "https://legislatie.just.ro/Public/RezultateCautare?titlu=director&numardoc=4155", "director"},
    {"Europass – ghid oficial pentru CV",
     "Recomandări privind selectarea informațiilor relevante, ordinea cronologică inversă și adaptarea CV-ului la "
     "scopul candidaturii.",
     "https://europa.eu/europass/ro/create-europass-cv", ""},
};

}  // namespace

std::span<const LegalSource> legalSources() { return kLegalSources; }

// Table order is kept. For "merit" the result is the two rows with the shared list, then the merit
// methodology. The Europass guide has an empty list, so its inner loop never runs and it is never
// returned.
std::vector<const LegalSource*> legalSourcesFor(std::string_view targetCv) {
  std::vector<const LegalSource*> out;
  if (targetCv.empty()) return out;
  for (const LegalSource& s : kLegalSources) {
    std::string_view rest = s.destinations;
    while (!rest.empty()) {
      const size_t space = rest.find(' ');
      // Whole words are compared, so "teaching" does not match "teaching_job". For "mobility
      // teaching_job" the first space is at 8: "mobility" is tried, then the rest. On the last
      // word space is npos, and substr takes all that remains.
      if (rest.substr(0, space) == targetCv) {
        out.push_back(&s);
        // Stops at the first match, so a source is listed once at most.
        break;
      }
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
  }
  return out;
}

}  // namespace cv
