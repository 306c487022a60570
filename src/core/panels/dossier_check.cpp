/*
 * Reads the CV document, turns gaps and contradictions into findings, and shows them in a dialog.
 * dossierFindings gathers them from one helper per area and sorts them by panel; openCheck draws
 * the list beside an estimate of the PDF export. The dialog opens on demand, or through
 * checkBeforeFirstExport, whose answer tells an export whether to wait. Its buttons come back as
 * operations that close it, jump to a field or export after all. A flag held in the core for the
 * run limits the question before an export to one time.
 */
#include "panels/dossier_check.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <charconv>

#include "base/month_text.h"
#include "base/text_rules.h"
#include "content/criteria.h"
#include "content/experience.h"
#include "panels/library_panel.h"
#include "panels/markup.h"
#include "panels/navigation.h"
#include "panels/pdf_export_ops.h"
#include "panels/pdf_renders.h"
#include "panels/word_export_ops.h"
#include "runtime/app_core.h"
#include "state/annex_file.h"
#include "state/cv_state.h"

namespace cv {

namespace {

constexpr const char* kCheckModal = "#checkModal";

// The text is trimmed before the test, so a field holding only spaces counts as missing.
bool blank(const Json& obj, const char* key) { return trim(text(obj, key)).empty(); }

std::string quoted(const std::string& s) { return "„" + s + "”"; }

// A generated text that still offers two words where one is true ("catedrei/comisiei"): the
// first such pair, or empty. Addresses (a "/" after ":" or another "/") are not alternatives.
std::string alternativeIn(const std::string& s) {
  // Both sides need at least two letters, so "km/h" is no pair. The lookbehind and lookahead
  // reject a pair that touches another letter or slash, or follows a colon or dot:
  // "site.ro/pagina" gives nothing because "ro" comes after a dot. Static, so the pattern is built
  // once.
  static const QRegularExpression pair(QStringLiteral("(?<![/\\p{L}:.])\\p{L}{2,}/\\p{L}{2,}(?![/\\p{L}])"),
                                       QRegularExpression::UseUnicodePropertiesOption);
  const QRegularExpressionMatch m = pair.match(QString::fromStdString(s));
  return m.hasMatch() ? m.captured(0).toStdString() : std::string();
}

// Posts without an institution do not make the CV count as filled, and an empty list of posts
// passes too, since all_of is true for no elements. A filled e-mail or summary is not looked at
// here.
bool isEmptyCv(const Json& state) {
  const Json& profile = map(state, "profile");
  if (!blank(profile, "fullName") || !list(state, "education").empty() || !list(state, "activities").empty()) return false;
  return std::all_of(list(state, "jobs").begin(), list(state, "jobs").end(),
                     [](const Json& job) { return blank(job, "institution"); });
}

// The literal is compared with the matching form of the text, not with the text as typed, and may
// be only a part of it.
bool baseNorm(const Json& job) { return contains(matchingForm(text(job, "employmentType")), "norma de baza"); }

// A post's months as comparable "YYYY-MM" (the end of a current post or a missing end: the far
// future); nothing when its start is not a month or its end comes before it.
struct Span {
  std::string from, to;
};
std::optional<Span> spanOf(const Json& job) {
  const std::optional<std::string> from = parseMonth(text(job, "start"));
  if (!from || from->empty()) return std::nullopt;
  std::optional<std::string> to = flag(job, "current") ? std::nullopt : parseMonth(text(job, "end"));
  // Months of the form "YYYY-MM" sort as plain strings in the order of time, "2019-09" before
  // "2020-01", so "9999-12" stands after any real end.
  Span span{*from, to && !to->empty() ? *to : std::string("9999-12")};
  if (span.to < span.from) return std::nullopt;  // noticed on its own
  return span;
}

void checkPosts(const Json& state, std::vector<DossierFinding>& out) {
  const Json& jobs = list(state, "jobs");
  // The part is the tail of the target id, which must be the id of a real control for the focus to
  // land: post 7 with part "end" gives "job-7-end".
  const auto add = [&](const Json& job, const char* part, const std::string& what) {
    out.push_back({"experience", "job-" + text(job, "id") + "-" + part,
                   "Experiența " + quoted(jobOptionText(job)) + " " + what});
  };
  for (const Json& job : jobs) {
    if (!job.is_object()) continue;
    if (blank(job, "institution")) add(job, "institution", "nu are unitatea / angajatorul.");
    if (blank(job, "start")) add(job, "start", "nu are data începerii.");
    // A current post must have no end and a finished one must have one. The two breaches exclude
    // each other, so a post gets at most one of these two findings.
    if (flag(job, "current") && !blank(job, "end")) {
      add(job, "current", "este marcată „În prezent”, dar are și data încheierii.");
    } else if (!flag(job, "current") && blank(job, "end")) {
      add(job, "end", "nu are data încheierii și nu este marcată „În prezent”.");
    }
    const std::optional<std::string> from = parseMonth(text(job, "start")), to = parseMonth(text(job, "end"));
    // The comparison is strict, so a post that begins and ends in the same month passes. Posts
    // marked current are left out, as their filled end is already reported above.
    if (!flag(job, "current") && from && to && !from->empty() && !to->empty() && *to < *from) {
      add(job, "end", "se încheie înainte de a începe.");
    }
  }
  // Two base norms at once: a post held in addition is another kind of norm.
  for (size_t i = 0; i < jobs.size(); ++i) {
    // Starting at i + 1 meets each pair once and never pairs a post with itself. The finding is
    // attached to the later post of the list and names the earlier one.
    for (size_t k = i + 1; k < jobs.size(); ++k) {
      if (!baseNorm(jobs[i]) || !baseNorm(jobs[k])) continue;
      const std::optional<Span> a = spanOf(jobs[i]), b = spanOf(jobs[k]);
      // Both ends belong to the span: a post up to 2020-08 overlaps one from 2020-08, but not one
      // from 2020-09. A post without a usable span is skipped.
      if (!a || !b || a->to < b->from || b->to < a->from) continue;
      add(jobs[k], "employmentType", "și " + quoted(jobOptionText(jobs[i])) +
                                         " sunt amândouă normă de bază în aceeași perioadă: precizați tipul normei.");
    }
  }
}

void checkActivities(const Json& state, std::vector<DossierFinding>& out) {
  for (const Json& a : list(state, "activities")) {
    const std::string alternative = alternativeIn(text(a, "text"));
    if (alternative.empty()) continue;
    const std::string id = text(a, "id");
    // Null when the activity belongs to no post that is still in the document; the text and the
    // link below both depend on it.
    const Json* job = findJob(state, text(a, "jobId"));
    std::string where = job ? " a experienței " + quoted(jobOptionText(*job)) : std::string();
    const std::string group = text(a, "groupTitle");
    // Panel and target must switch on the same test: the field under a post is in "experience",
    // the editor of an activity without a post is in "library". Only the first pair of each text
    // is named, so a second one appears at the next check.
    out.push_back({job ? "experience" : "library", job ? "jobact-" + id : editorFieldId(id, "text"),
                   "Activitatea " + quoted(group.empty() ? "Activitate" : group) + where + " păstrează alternativa " +
                       quoted(alternative) + ": păstrați doar varianta adevărată."});
  }
}

void checkStudies(const Json& state, std::vector<DossierFinding>& out) {
  for (const Json& study : list(state, "education")) {
    if (!study.is_object()) continue;
    const std::string id = text(study, "id");
    const std::string name = quoted(blank(study, "title") ? text(study, "type") : text(study, "title"));
    if (blank(study, "institution")) out.push_back({"education", "edu-" + id + "-institution", "Studiile " + name + " nu au instituția."});
    // One of the two months is enough; only a study with neither is reported.
    if (blank(study, "start") && blank(study, "end")) {
      out.push_back({"education", "edu-" + id + "-end", "Studiile " + name + " nu au perioada."});
    }
  }
}

void checkEvidence(const Json& state, std::vector<DossierFinding>& out) {
  const Json& annexes = list(state, "attachments");
  const size_t ticked = selectedCriteriaItems(state).size();
  // A single annex, or any noted evidence, is enough to silence this finding; it does not compare
  // the evidence with each criterion.
  if (ticked && annexes.empty() && blank(state, "evidenceNotes")) {
    out.push_back({"criteria", "evidenceNotes",
                   "Ați bifat " + std::to_string(ticked) + (ticked == 1 ? " criteriu" : " criterii") +
                       ", dar dosarul nu are nicio anexă și nicio dovadă notată."});
  }
  for (const Json& a : annexes) {
    if (!a.is_object() || !blank(a, "description")) continue;
    out.push_back({"criteria", "annex-" + text(a, "id") + "-description",
                   "Anexa " + quoted(text(a, "name")) + " nu are descriere: scrieți ce document este."});
  }
}

// What the PDF export would write: the CV's pages (as the page measured the preview's layout,
// else as the last export of this run counted them), with the pictures shown after it, and the
// PDF annexes appended, with their size.
std::string pdfEstimate(const Json& state, int cvPages) {
  // With 3 measured pages, two shown pictures and one PDF, the sentence reads "3 pagini de CV și
  // imagini anexate, apoi 1 anexă PDF alipită", followed by the total size of the three annexes.
  long long bytes = 0;
  int pictures = 0, pdfs = 0;
  for (const Json& a : list(state, "attachments")) {
    const std::string type = text(a, "type");
    if (isPdfType(type)) {
      ++pdfs;
    } else if (isImageType(type) && flagOn(a, "showImage")) {
      ++pictures;
    } else {
      // Any other annex, such as a picture that is not shown, adds neither to the counts nor to
      // the size.
      continue;
    }
    bytes += wholeNumber(a, "size");
  }
  const auto count = [](int n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); };
  std::string out = "Exportul PDF ar avea ";
  out += cvPages > 0 ? count(cvPages, " pagină", " pagini") + (pictures ? " de CV și imagini anexate" : " de CV")
                     : std::string("paginile CV-ului (numărate la primul export PDF)");
  // A known page count already includes the pictures, so they are listed apart only when it is
  // unknown, at one page for each picture.
  if (cvPages <= 0 && pictures) out += ", " + count(pictures, " pagină", " pagini") + " cu imaginile anexate";
  if (pdfs) out += ", apoi " + count(pdfs, " anexă PDF alipită", " anexe PDF alipite");
  if (pictures || pdfs) out += "; anexele au în total " + formatBytes(bytes);
  out += ".";
  return out;
}

// The dialog's list: one group per panel, each line a link to its field.
std::string findingsHtml(const std::vector<DossierFinding>& findings) {
  if (findings.empty()) return "<p class=\"check-none\">Nu am găsit nimic de corectat.</p>";
  std::string out;
  for (const PanelMeta& panel : pageMeta()) {
    std::string lines;
    for (const DossierFinding& f : findings) {
      // Going panel by panel gives the groups the order of pageMeta. A finding whose panel is not
      // among its keys would not be drawn, so the keys used in the checks must match.
      if (f.panel != panel.key) continue;
      lines += "<li><button type=\"button\" class=\"check-link\" data-op=\"showCheckFinding\"";
      // These two attributes return as the "panel" and "target" arguments of opShowCheckFinding.
      appendAttr(lines, "data-panel", f.panel);
      appendAttr(lines, "data-target", f.target);
      lines += ">";
      // The text quotes what the user typed, so it is escaped before it enters the markup.
      lines += esc(f.text);
      lines += "</button></li>";
    }
    if (lines.empty()) continue;
    out += "<section class=\"check-group\"><h4>";
    out += esc(panel.title);
    out += "</h4><ul>" + lines + "</ul></section>";
  }
  return out;
}

// Whether the check was shown in this run (asked for, or before an export).
struct DossierCheckRun {
  bool shownBeforeExport = false;
};

// A null exportOp means the check was opened on demand, without an export waiting behind it.
void openCheck(OpContext& c, const std::vector<DossierFinding>& findings, const char* exportOp) {
  int pages = 0;
  const std::string measured = text(c.args, "sheetPages");
  // When the argument is empty or not a number, from_chars leaves pages at 0, and the count of the
  // last export is used below.
  std::from_chars(measured.data(), measured.data() + measured.size(), pages);
  c.patch.html("checkList", findingsHtml(findings));
  c.patch.text("checkPdf", pdfEstimate(c.state, pages > 0 ? pages : c.core.part<PdfRenders>().lastPages));
  if (exportOp) {
    c.patch.removeAttr("checkExportActions", "hidden");
    // The operation's name travels with the button and returns as the "export" argument of
    // opExportAnyway.
    c.patch.attr("checkExportBtn", "data-export", exportOp);
  } else {
    // Set again each time, because an earlier opening for an export may have removed the
    // attribute.
    c.patch.attr("checkExportActions", "hidden", "");
  }
  c.patch.cls(kCheckModal, "open", true);
}

}  // namespace

std::vector<DossierFinding> dossierFindings(const Json& state) {
  std::vector<DossierFinding> out;
  // An empty CV gets this one finding instead of a long list of missing fields.
  if (isEmptyCv(state)) return {{"profile", "fullName", "CV-ul este gol: completați datele personale, experiența și studiile."}};
  const Json& profile = map(state, "profile");
  if (blank(profile, "fullName")) out.push_back({"profile", "fullName", "Lipsește numele și prenumele."});
  if (blank(profile, "email")) out.push_back({"profile", "email", "Lipsește adresa de e-mail."});
  if (blank(profile, "summary")) out.push_back({"profile", "summary", "Lipsește textul „Despre mine”."});
  if (const std::string alternative = alternativeIn(text(profile, "summary")); !alternative.empty()) {
    out.push_back({"profile", "summary", "Textul „Despre mine” păstrează alternativa " + quoted(alternative) +
                                             ": păstrați doar varianta adevărată."});
  }
  checkPosts(state, out);
  checkActivities(state, out);
  checkStudies(state, out);
  checkEvidence(state, out);
  // The helpers add findings of different panels in turn, so they are grouped here. The sort must
  // be stable to keep the document's order inside a panel. An unknown key gets the position past
  // the last panel and goes to the end.
  std::stable_sort(out.begin(), out.end(), [](const DossierFinding& a, const DossierFinding& b) {
    const auto order = [](const std::string& key) {
      const auto panels = pageMeta();
      return std::find_if(panels.begin(), panels.end(), [&](const PanelMeta& p) { return key == p.key; }) - panels.begin();
    };
    return order(a.panel) < order(b.panel);
  });
  return out;
}

// A check she asked for this run is not asked again before an export.
void opCheckDossier(OpContext& c) {
  c.core.part<DossierCheckRun>().shownBeforeExport = true;
  openCheck(c, dossierFindings(c.state), nullptr);
}

void opCloseCheck(OpContext& c) { c.patch.cls(kCheckModal, "open", false); }

void opShowCheckFinding(OpContext& c) {
  c.patch.cls(kCheckModal, "open", false);
  // The panel is made active before the focus is asked for, as a field on a hidden panel cannot
  // take it.
  setActivePanel(c, text(c.args, "panel"));
  c.patch.focus(text(c.args, "target"));
}

void opExportAnyway(OpContext& c) {
  c.patch.cls(kCheckModal, "open", false);
  // Any value other than "exportWord" leads to the PDF export. The run's flag is already set by
  // now, so checkBeforeFirstExport would answer false and not open the dialog again.
  if (text(c.args, "export") == "exportWord") {
    opExportWord(c);
  } else {
    opExportPdf(c);
  }
}

bool checkBeforeFirstExport(OpContext& c, const char* exportOp) {
  DossierCheckRun& run = c.core.part<DossierCheckRun>();
  if (run.shownBeforeExport) return false;
  // Set before the findings are known, so a check that finds nothing also uses up the run's one
  // question.
  run.shownBeforeExport = true;
  const std::vector<DossierFinding> findings = dossierFindings(c.state);
  if (findings.empty()) return false;
  openCheck(c, findings, exportOp);
  return true;
}

}  // namespace cv
