/*
 * Turns a source string from the sheet into a panel and a field id, then opens that panel and
 * focuses the field. The string is cut at its slashes, and the first piece picks the rule for
 * building the id. A string that fits no rule leaves panel and focus alone.
 */
#include "panels/sheet_sources.h"

#include <string>
#include <string_view>

#include "content/experience.h"
#include "panels/library_panel.h"
#include "panels/navigation.h"
#include "state/json.h"

namespace cv {

namespace {

struct FieldPlace {
  std::string panel;
  std::string id;  // the field's element id
};

// The field that holds what the sheet shows at `source` (see EuropassItem::source): nothing when
// the source names nothing of the document.
std::optional<FieldPlace> placeOf(const Json& state, std::string_view source) {
  const size_t slash = source.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view kind = source.substr(0, slash), rest = source.substr(slash + 1);
  if (kind == "profile") return FieldPlace{"profile", std::string(rest)};
  if (kind == "activities") {
    for (const Json& a : list(state, "activities")) {
      if (text(a, "id") != rest) continue;
      // An activity tied to a job that still exists is edited under that job; one without such a
      // job is edited in the library.
      if (findJob(state, text(a, "jobId"))) return FieldPlace{"experience", "jobact-" + std::string(rest)};
      return FieldPlace{"library", editorFieldId(rest, "text")};
    }
    return std::nullopt;
  }
  // Records need a second slash: "jobs/7/title" gives record "7" and part "title", hence the id
  // "job-7-title".
  const size_t field = rest.find('/');
  if (field == std::string_view::npos) return std::nullopt;
  const std::string record(rest.substr(0, field)), part(rest.substr(field + 1));
  if (kind == "jobs") return FieldPlace{"experience", "job-" + record + "-" + part};
  if (kind == "education") return FieldPlace{"education", "edu-" + record + "-" + part};
  return std::nullopt;
}

}  // namespace

void opEditFromSheet(OpContext& c) {
  const std::optional<FieldPlace> place = placeOf(c.state, text(c.args, "source"));
  if (!place) return;
  setActivePanel(c, place->panel);
  c.patch.focus(place->id);
}

}  // namespace cv
