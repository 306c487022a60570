/*
 * Builds the annex card and carries out its operations on the document's `attachments` list.
 * importAttachments sorts the chosen files by type and hands the accepted ones to the annex store,
 * whose callbacks come back through AppCore::push as onStarting and onFinished for a file and
 * onDone for the run, sharing one ImportRun. A record joins the list only once the store holds its
 * file's bytes, on disk or still in memory. Rows are HTML whose data-op attributes name
 * operations, and annexMedia finds stored bytes by a path made from id and version.
 */
#include "panels/annex_panel.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <tuple>

#include "runtime/app_core.h"
#include "state/annex_file.h"
#include "state/cv_state.h"
#include "state/picture_bounds.h"
#include "state/text_bounds.h"
#include "compose/media_paths.h"
#include "panels/markup.h"
#include "base/diagnostic_log.h"
#include "base/text_rules.h"
#include "base/write_failure.h"

namespace cv {

namespace {

constexpr const char* kEmptyList =
    "Importați diplome, adeverințe, decizii sau alte documente justificative în format PDF ori imagine.";
constexpr const char* kNoContent = "Conținutul fișierului nu este disponibil; importați-l din nou.";
constexpr const char* kUnsaved =
    "Nesalvată încă pe disc: programul o păstrează și o scrie de îndată ce discul o primește.";

// What one import has done so far; shared by its callbacks.
struct ImportRun {
  // The callbacks address files by their index in this list, so its order and length must not
  // change once the import has started.
  std::vector<ChosenAnnex> files;
  std::vector<std::string> notes;  // files not imported, one sentence each
  int imported = 0;
};


// The label goes into the markup without escaping, so pass only fixed texts here, never a file
// name or other typed text.
void appendCheck(std::string& out, const std::string& id, const char* field, bool on, const char* label) {
  out += "<label class=\"check\"><input type=\"checkbox\" data-op=\"updateAttachment\"";
  appendAttr(out, "data-id", id);
  appendAttr(out, "data-field", field);
  if (on) out += " checked";
  out += "> ";
  out += label;
  out += "</label>";
}

// Builds the markup of one annex. Its controls carry the annex id in data-id, which is how the
// operations find the record again. The file name is escaped where it is written as element text.
std::string rowHtml(const Json& a, bool unsaved) {
  const std::string id = text(a, "id");
  const std::string type = text(a, "type");
  const bool image = isImageType(type);
  const std::string name = text(a, "name");
  // A row is a group named by its file, so its boxes' short names are heard with it.
  std::string out = "<div class=\"annex-row\" role=\"group\"";
  appendAttr(out, "data-annex", id);
  appendAttr(out, "aria-label", name);
  out += "><div class=\"annex-file\"><span class=\"annex-icon\" aria-hidden=\"true\">";
  out += isPdfType(type) ? "PDF" : "IMG";
  out += "</span><div><strong>";
  out += esc(name);
  out += "</strong><small>";
  out += esc(plainFileType(type));
  out += " \u00b7 ";
  out += formatBytes(wholeNumber(a, "size"));
  out += "</small>";
  // Missing content takes precedence over the unsaved mark: without a content version the row asks
  // for a new import, whatever `unsaved` says.
  if (text(a, CONTENT_VERSION_KEY).empty()) {
    out += "<small class=\"annex-missing\">";
    out += kNoContent;
    out += "</small>";
  } else if (unsaved) {
    out += "<small class=\"annex-unsaved\">";
    out += kUnsaved;
    out += "</small>";
  }
  out += "</div></div><form class=\"annex-desc\"><input type=\"text\" placeholder=\"Ce document este (ex.: Adeverință de participare la simpozion)\""
         " data-op=\"updateAttachment\"";
  appendAttr(out, "data-id", id);
  // The annex id is part of the element id, so the same input in two rows has two different ids.
  appendAttr(out, "id", "annex-" + id + "-description");
  appendAttr(out, "aria-label", "Descrierea anexei " + name);
  out += " data-field=\"description\"";
  appendAttr(out, "value", text(a, "description"));
  out += "><input type=\"text\" placeholder=\"Ce dovedește (opțional), ex.: coordonarea proiectului educațional\""
         " data-op=\"updateAttachment\" data-field=\"evidence\"";
  appendAttr(out, "data-id", id);
  appendAttr(out, "id", "annex-" + id + "-evidence");
  appendAttr(out, "aria-label", "Ce dovedește anexa " + name);
  appendAttr(out, "value", text(a, "evidence"));
  out += "></form><div class=\"annex-options\">";
  appendCheck(out, id, "includeInCv", flagOn(a, "includeInCv"), "Include în inventarul anexelor");
  // Only pictures can be shown on the sheet, so any other type gets a fixed tag in place of the
  // second box.
  if (image) {
    appendCheck(out, id, "showImage", flagOn(a, "showImage"), "Afișează imaginea la final");
  } else {
    out += "<span class=\"annex-tag\">Se alipește la PDF</span>";
  }
  // The list's order is the annexes' numbering everywhere (inventory, sheet, PDF, Word).
  out += "<div class=\"annex-tools\">";
  // The first character of `dir` picks the id suffix: "-1" gives "-up" and "1" gives "-down".
  // opMoveAttachment builds the same ids to put the focus back, so both places must change
  // together.
  for (const auto& [dir, label, tip] : {std::tuple{"-1", "↑", "Mută mai sus anexa "}, std::tuple{"1", "↓", "Mută mai jos anexa "}}) {
    out += "<button type=\"button\" class=\"btn small secondary\" data-op=\"moveAttachment\"";
    appendAttr(out, "data-id", id);
    appendAttr(out, "data-dir", dir);
    appendAttr(out, "id", "annex-" + id + (*dir == '-' ? "-up" : "-down"));
    appendAttr(out, "aria-label", tip + name);
    appendAttr(out, "title", std::string(tip) + name);
    out += ">";
    out += label;
    out += "</button>";
  }
  out += "<button type=\"button\" class=\"btn small danger\" data-op=\"removeAttachment\"";
  appendAttr(out, "data-id", id);
  appendAttr(out, "aria-label", "Șterge anexa " + name);
  out += ">Șterge</button></div></div></div>";
  return out;
}

// Empty markup both hides the area and clears it, so old notes cannot reappear when it is next
// shown.
void showProgress(Patch& patch, const std::string& markup) {
  if (markup.empty()) {
    patch.attr("attachmentProgress", "hidden", "");
    patch.html("attachmentProgress", "");
  } else {
    patch.removeAttr("attachmentProgress", "hidden");
    patch.html("attachmentProgress", markup);
  }
}

std::string notesHtml(const std::vector<std::string>& notes) {
  std::string out;
  for (const std::string& n : notes) out += "<p>" + esc(n) + "</p>";
  return out;
}

// `reason` is a verb phrase that completes the sentence: "depășește 20 MB" for a.pdf gives
// "Fișierul a.pdf depășește 20 MB și nu a fost importat."
std::string refusal(const std::string& name, std::string_view reason) {
  return "Fișierul " + name + " " + std::string(reason) + " și nu a fost importat.";
}

// `index` counts from zero. For index 1 of 3 files the text says "2 din 3" while the bar stands at
// 1, the number of files already dealt with. Earlier refusals stay visible below the bar.
void onStarting(OpContext& c, const ImportRun& run, size_t index) {
  const std::string n = std::to_string(run.files.size());
  showProgress(c.patch, "<p class=\"annex-now\">" +
                            esc("Se importă fișierul " + std::to_string(index + 1) + " din " + n + ": " +
                                run.files[index].name) +
                            "</p><progress max=\"" + n + "\" value=\"" + std::to_string(index) + "\"></progress>" +
                            notesHtml(run.notes));
}

// Takes the result of one file. The outcomes that store nothing leave a note and return before the
// document is touched; only Stored goes on to add a record.
void onFinished(OpContext& c, ImportRun& run, const AnnexImportResult& r) {
  const ChosenAnnex& f = run.files[r.index];
  switch (r.outcome) {
    case AnnexImportResult::Outcome::TooLarge:
      run.notes.push_back(refusal(f.name, "depășește 20 MB"));
      c.patch.toast(run.notes.back());
      return;
    case AnnexImportResult::Outcome::Unreadable:
      run.notes.push_back(refusal(f.name, "nu a putut fi citit"));
      return;
    case AnnexImportResult::Outcome::Refused:
      run.notes.push_back(refusal(f.name, r.reason));
      c.patch.toast(run.notes.back());
      return;
    case AnnexImportResult::Outcome::Stored:
      break;
  }
  // A failed disk write is not a refusal: the bytes are still held in memory, so the user gets a
  // note and the record is added all the same.
  if (!r.onDisk) {
    run.notes.push_back(withWriteCause("Anexa „" + f.name + "” nu a putut fi scrisă pe disc", r.error) +
                        " Programul o păstrează și o scrie de îndată ce discul o primește.");
    c.patch.toast(run.notes.back());
  }
  // The bytes are committed: the record may now reach the document, and the stored document at
  // once (a silent save would wait for the import's end), so a crash loses at most the file in hand.
  listRef(c.state, "attachments")
      .push_back(Json{{"id", f.id},
                      {"name", f.name},
                      {"type", f.type},
                      {"size", r.size},
                      {"description", ""},
                      {"includeInCv", true},
                      {"showImage", isImageType(f.type)},
                      {CONTENT_VERSION_KEY, r.version}});
  ++run.imported;
  c.changed(SaveWhen::AtOnce);
}

// Romanian needs separate wording for none and for one; from two on, countOf joins the number with
// the right noun form.
std::string importedNotice(std::size_t n) {
  if (n == 0) return "Nicio anexă nu a fost importată.";
  if (n == 1) return "O anexă a fost importată.";
  return countOf(n, "anexă", "anexe") + " au fost importate.";
}

// Closes the run. onFinished adds records without redrawing, so the list is drawn here. The
// progress bar gives way to the collected notes, or the area is hidden if there are none.
void onDone(OpContext& c, const ImportRun& run) {
  renderAttachments(c.state, c.patch, c.core.annexes().unsaved());
  showProgress(c.patch, notesHtml(run.notes));
  c.changed();
  c.patch.toast(importedNotice(run.imported));
}

// Bytes that waited in memory reached the disk.
void showWritten(OpContext& c, const std::vector<std::string>& ids) {
  // The set is read anew from the store, so the rows are marked by its present state and not by
  // the one at import time.
  renderAttachments(c.state, c.patch, c.core.annexes().unsaved());
  // Names come from the document's current list, so an annex removed while its bytes were waiting
  // gets no message.
  for (const Json& a : list(c.state, "attachments")) {
    if (std::find(ids.begin(), ids.end(), text(a, "id")) != ids.end()) {
      c.patch.toast("Anexa „" + text(a, "name") + "” a fost scrisă pe disc.");
    }
  }
}

// The pointer leads into the document's own list, so use it before anything adds, removes or moves
// entries. Null means that no annex has this id.
Json* findAnnex(Json& state, const std::string& id) {
  for (Json& a : listRef(state, "attachments")) {
    if (a.is_object() && text(a, "id") == id) return &a;
  }
  return nullptr;
}

}  // namespace

std::string annexSummary(const Json& state) {
  const Json& all = list(state, "attachments");
  if (all.empty()) return "Nu ați importat încă anexe.";
  int images = 0, pdfs = 0;
  for (const Json& a : all) {
    const std::string type = text(a, "type");
    // The bool results are added as 0 or 1. A type that is neither picture nor PDF counts only in
    // the total.
    images += isImageType(type);
    pdfs += isPdfType(type);
  }
  return std::to_string(all.size()) + " fișiere: " + std::to_string(images) + " imagini și " +
         std::to_string(pdfs) + " PDF. PDF-urile bifate vor fi alipite automat la exportul PDF.";
}

// Replaces the whole list markup, so a caller that wants the focus on one of its controls has to
// set it afterwards.
void renderAttachments(const Json& state, Patch& patch, const std::set<std::string>& unsaved) {
  patch.text("attachmentSummary", annexSummary(state));
  const Json& all = list(state, "attachments");
  if (all.empty()) {
    patch.html("attachmentsList", std::string("<div class=\"empty-state\"><p>") + kEmptyList + "</p></div>");
    return;
  }
  std::string out;
  for (const Json& a : all) {
    if (a.is_object()) out += rowHtml(a, unsaved.count(text(a, "id")) > 0);
  }
  patch.html("attachmentsList", std::move(out));
}

void hideAnnexProgress(Patch& patch) { showProgress(patch, ""); }

void importAttachments(OpContext& c, const std::vector<std::string>& paths) {
  // The callbacks run after this function has returned, so they share ownership of the run and
  // keep it alive until the last of them is gone.
  auto run = std::make_shared<ImportRun>();
  for (const std::string& path : paths) {
    const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    const std::string type = fileMimeType(path);
    if (isPdfType(type) || isImageType(type)) {
      // The id is given before the import starts, so the store and the later document record use
      // the same one.
      run->files.push_back({uid(), path, name, type});
    } else {
      run->notes.push_back(refusal(name, "nu este PDF sau imagine"));
    }
  }
  // With nothing to import, one general message replaces the single refusals and the store is not
  // called.
  if (run->files.empty()) {
    c.patch.toast("Selectați fișiere PDF sau imagini.");
    return;
  }
  for (const std::string& note : run->notes) c.patch.toast(note);
  // Captures the core and not `c`, because the report can come after this operation has ended;
  // push supplies a context of its own.
  c.core.annexes().setSavedReport([core = &c.core](const std::vector<std::string>& ids) {
    core->push([&](OpContext& c) { showWritten(c, ids); });
  });
  // While another import is running, the card keeps showing that one's progress.
  if (!c.core.annexes().importing()) onStarting(c, *run, 0);  // at once, before the worker reports
  AppCore* core = &c.core;
  AnnexImportCallbacks callbacks{
      [core, run](size_t index) { core->push([&](OpContext& c) { onStarting(c, *run, index); }); },
      [core, run](const AnnexImportResult& r) {
        core->push([&](OpContext& c) { onFinished(c, *run, r); }, "importul anexei „" + run->files[r.index].name + "”");
      },
      [core, run] { core->push([&](OpContext& c) { onDone(c, *run); }); },
  };
  // Passes a copy, because the callbacks still look up names, types and ids in run->files by
  // index. Moving the list out would leave them nothing to read.
  std::vector<ChosenAnnex> files = run->files;
  c.core.annexes().importFiles(std::move(files), std::move(callbacks));
}

// Serves both the text inputs and the boxes of a row: texts come from `value`, ticks from
// `checked`. A field outside these four changes nothing and saves nothing, so id, size and content
// version cannot be overwritten from the page.
void opUpdateAttachment(OpContext& c) {
  Json* a = findAnnex(c.state, text(c.args, "id"));
  if (!a) return;
  const std::string field = text(c.args, "field");
  if (field == "description" || field == "evidence") {
    (*a)[field] = text(c.args, "value");
  } else if (field == "includeInCv" || field == "showImage") {
    (*a)[field] = flag(c.args, "checked");
  } else {
    return;
  }
  c.changed();
}

void opMoveAttachment(OpContext& c) {
  const std::string id = text(c.args, "id");
  const bool up = text(c.args, "dir") == "-1";
  Json& all = listRef(c.state, "attachments");
  const auto at = std::find_if(all.begin(), all.end(), [&](const Json& a) { return a.is_object() && text(a, "id") == id; });
  // Stops for an unknown id, for the first annex going up and for the last going down, which keeps
  // the swap within the list. In A, B, C, moving B with "-1" gives B, A, C.
  if (at == all.end() || (up ? at == all.begin() : at + 1 == all.end())) return;
  std::iter_swap(at, up ? at - 1 : at + 1);
  renderAttachments(c.state, c.patch);
  // Has to follow the redraw, which replaces the button that held the focus.
  c.patch.focus("annex-" + id + (up ? "-up" : "-down"));  // the key pressed again moves it on
  c.changed();
}

void opRemoveAttachment(OpContext& c) {
  const std::string id = text(c.args, "id");
  Json& all = listRef(c.state, "attachments");
  const size_t before = all.size();
  for (auto it = all.begin(); it != all.end();) {
    // erase returns the element after the removed one, so the iterator moves on by itself only
    // when nothing was erased.
    it = it->is_object() && text(*it, "id") == id ? all.erase(it) : it + 1;
  }
  // An unknown id ends here, without a redraw, a save or a message.
  if (all.size() == before) return;
  // The bytes go once the document without the record is written (AppCore): a crash before that
  // leaves the record in the saved document together with its bytes.
  renderAttachments(c.state, c.patch, c.core.annexes().unsaved());
  c.changed();
  c.patch.toast("Anexa a fost eliminată.");
}

// Looks for the annex whose current id and version give exactly this path, then reads its bytes
// from the store. An unknown path, unreadable content and a picture too large for the page all
// give nullopt.
std::optional<MediaReply> annexMedia(AppCore& core, const std::string& path) {
  for (const Json& a : list(core.state(), "attachments")) {
    const std::string version = text(a, CONTENT_VERSION_KEY);
    const std::string id = text(a, "id");
    if (version.empty() || path != annexMediaPath(id, version)) continue;
    std::optional<AnnexContent> content = core.readAnnex(id);
    if (!content) return std::nullopt;
    // The page would decode it whole: it shows the picture's alternative text instead.
    const std::string refusal = tooManyPixelsForThePage(content->bytes);
    if (!refusal.empty()) {
      logDiagnostic("Anexa „" + text(a, "name") + "” nu se afișează: " + refusal);
      return std::nullopt;
    }
    return MediaReply{std::move(content->mimeType), std::move(content->bytes), {}};
  }
  return std::nullopt;
}

}  // namespace cv
