/*
 * Imports a Europass CV in place of the current document and exports the current one as Europass
 * XML. importEuropassFile reads and checks the file, then either applies it at once or, when the
 * state already has user content, parks it in the core and asks. opConfirmEuropassImport takes the
 * parked import and hands it to the same apply function, which keeps a version of the old document
 * before replacing it.
 */
#include "panels/europass_ops.h"

#include <QFileInfo>
#include <fstream>
#include <memory>

#include "base/diagnostic_log.h"
#include "base/text_rules.h"
#include "export/downloads.h"
#include "export/europass_file.h"
#include "export/europass_xml.h"
#include "panels/annex_panel.h"
#include "panels/history_panel.h"
#include "panels/photo_panel.h"
#include "panels/render_all.h"
#include "panels/saved_files.h"
#include "runtime/app_core.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"

namespace cv {

namespace {

// A file read and checked while the teacher is asked whether it replaces her CV.
struct PendingEuropass {
  // Null while no import waits for an answer, which is what opConfirmEuropassImport tests.
  std::shared_ptr<EuropassCv> cv;
  std::string photoRefusal;  // why the portrait was not taken, when it was not
};

std::string importedNotice(const EuropassCv& cv, bool photo) {
  std::string parts;
  // The first part follows a colon and the others a comma: two posts and a portrait give "CV
  // Europass importat: 2 experiențe, fotografia."
  const auto add = [&](const std::string& part) { parts += (parts.empty() ? ": " : ", ") + part; };
  if (cv.posts) add(countOf(cv.posts, "experiență", "experiențe"));
  if (cv.studies) add(countOf(cv.studies, "studiu", "studii"));
  if (cv.languages) add(countOf(cv.languages, "limbă străină", "limbi străine"));
  if (photo) add("fotografia");
  return "CV Europass importat" + parts + ".";
}

std::string keptNotice(std::size_t kept) {
  if (kept == 1) return "O secțiune fără corespondent a fost păstrată ca realizare.";
  return countOf(kept, "secțiune", "secțiuni") + " fără corespondent au fost păstrate ca realizări.";
}

void apply(OpContext& c, PendingEuropass pending) {
  EuropassCv& cv = *pending.cv;
  // Must come before replaceDocument, while the state still holds the CV that is about to be
  // replaced.
  keepVersionBefore(c, "înainte de importul CV-ului Europass");
  // Imports of annexes into the replaced document are abandoned, as for a new document.
  c.core.annexes().cancelImports();
  hideAnnexProgress(c.patch);
  // The portrait, the notice and the counts are read before the document is moved out of cv below.
  const bool photo = !text(map(cv.document, "profile"), "photo").empty();
  const std::string imported = importedNotice(cv, photo);
  const std::size_t kept = cv.keptAsAchievements, cut = cv.textsCut;
  c.core.replaceDocument(std::move(cv.document));
  renderAll(c);
  c.changed();
  c.patch.toast(imported);
  if (kept) c.patch.toast(keptNotice(kept));
  if (cut) c.patch.toast(textsCutNotice(cut));
  if (!pending.photoRefusal.empty()) c.patch.toast(pending.photoRefusal);
}

}  // namespace

void importEuropassFile(OpContext& c, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // Only the first of the chosen files is imported.
  const std::string& path = paths.front();
  const QFileInfo info(QString::fromStdString(path));
  std::string bytes;
  // Bounded before it is read: no Europass CV is larger than its XML's bound.
  if (info.size() <= qint64(MAX_EUROPASS_XML_BYTES)) {
    std::ifstream in(info.filesystemFilePath(), std::ios::binary);
    bytes.resize(std::size_t(info.size()));
    // An incomplete read is treated like an empty or oversized file: bytes stays empty and the
    // invalid-file alert follows.
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) bytes.clear();
  }
  std::optional<EuropassCv> cv = bytes.empty() ? std::nullopt : readEuropassFile(std::move(bytes));
  if (!cv) {
    logDiagnostic("Fișierul " + path + " nu a fost importat: nu este un CV Europass valid.");
    c.patch.alert(EUROPASS_INVALID);
    return;
  }
  PendingEuropass pending{std::make_shared<EuropassCv>(std::move(*cv)), {}};
  if (!pending.cv->photo.empty()) {
    // The framed portrait goes into the profile before any question is asked, so apply only has to
    // look in the document.
    mapRef(pending.cv->document, "profile")["photo"] = framePortrait(pending.cv->photo, &pending.photoRefusal);
    // The raw picture is no longer needed and would otherwise stay in memory while the question is
    // open.
    pending.cv->photo = {};
  }
  if (!hasUserContent(c.state)) {
    apply(c, std::move(pending));
    return;
  }
  // A later import overwrites one still waiting, so the answer applies to the file chosen last.
  c.core.part<PendingEuropass>() = std::move(pending);
  c.patch.confirm("Importul înlocuiește CV-ul curent cu CV-ul Europass din fișier. Continuați?",
                  "confirmEuropassImport");
}

void opConfirmEuropassImport(OpContext& c) {
  // The exchange empties the slot, so a repeated confirmation finds a null cv and does nothing.
  PendingEuropass pending = std::exchange(c.core.part<PendingEuropass>(), {});
  if (pending.cv) apply(c, std::move(pending));
}

void opExportEuropassXml(OpContext& c) {
  const Json& profile = map(c.state, "profile");
  const SavedFile saved = saveToDownloads(downloadsFolder(), exportFileName(text(profile, "fullName"),
                                                                            text(profile, "targetCv"), ".xml"),
                                          europassXml(c.state));
  if (saved.ok) {
    toastSavedFile(c.core, c.patch, "CV-ul Europass XML a fost exportat.", saved.path);
  } else {
    // The reason for the failure goes to the log only; the user sees a general message.
    logDiagnostic("CV-ul Europass XML nu a putut fi salvat: " + saved.error);
    c.patch.toast("CV-ul Europass XML nu a putut fi salvat în dosarul de descărcări.");
  }
}

}  // namespace cv
