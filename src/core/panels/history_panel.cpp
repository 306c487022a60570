#include "panels/history_panel.h"

#include <QDateTime>

#include "panels/markup.h"
#include "panels/navigation.h"
#include "panels/render_all.h"
#include "runtime/app_core.h"
#include "state/annex_records.h"

namespace cv {

namespace {

constexpr const char* kHistoryModal = "#historyModal";

std::string when(long long created) {
  return QDateTime::fromSecsSinceEpoch(created).toString(QStringLiteral("dd.MM.yyyy, HH:mm")).toStdString();
}

// The document after a move through its history: shown where the step happened, the field typed
// in focused again; bytes of annexes it names again are in the annex store still, and when it
// changed the annexes, their records name the bytes' versions again.
void showMovedDocument(OpContext& c, const StepInfo& step) {
  c.historyHandled = true;
  if (step.parts.empty() || step.parts.count("attachments")) markAnnexVersions(c.state, c.core.annexes().versions());
  if (!step.panel.empty() && step.panel != c.core.views().shown()) setActivePanel(c, step.panel);
  renderParts(c, step.parts);
  if (!step.field.empty()) c.patch.focus(step.field);
  c.changed();
}

void renderVersions(OpContext& c) {
  std::string out;
  for (const VersionEntry& v : c.core.versions().list()) {
    out += "<div class=\"history-entry\"><div><time>";
    out += esc(when(v.created));
    out += "</time> <span>";
    out += esc(v.description);
    out += "</span></div><button type=\"button\" class=\"btn small secondary\" data-op=\"restoreVersion\"";
    appendAttr(out, "data-version", std::to_string(v.id));
    appendAttr(out, "aria-label", "Restabilește versiunea din " + when(v.created));
    out += ">Restabilește</button></div>";
  }
  if (out.empty()) out = "<p class=\"empty\">Nu există încă versiuni anterioare ale acestui CV.</p>";
  c.patch.html("historyList", std::move(out));
}

}  // namespace

void opUndo(OpContext& c) {
  if (const std::optional<StepInfo> step = c.core.history().undo()) showMovedDocument(c, *step);
}

void opRedo(OpContext& c) {
  if (const std::optional<StepInfo> step = c.core.history().redo()) showMovedDocument(c, *step);
}

void opOpenHistory(OpContext& c) {
  renderVersions(c);
  c.patch.cls(kHistoryModal, "open", true);
}

void opCloseHistory(OpContext& c) { c.patch.cls(kHistoryModal, "open", false); }

void opRestoreVersion(OpContext& c) {
  long long id = 0;
  try {
    id = std::stoll(text(c.args, "version"));
  } catch (const std::exception&) {
    return;
  }
  std::optional<Json> document = c.core.versions().read(id);
  c.patch.cls(kHistoryModal, "open", false);
  if (!document) {
    c.patch.toast("Versiunea aleasă nu a putut fi citită; CV-ul a rămas neschimbat.");
    return;
  }
  std::string created;
  for (const VersionEntry& v : c.core.versions().list()) {
    if (v.id == id) created = when(v.created);
  }
  keepVersionBefore(c, "înainte de restabilirea versiunii din " + created);
  c.state = std::move(*document);
  markAnnexVersions(c.state, c.core.annexes().versions());
  renderAll(c);
  c.step = "restabilirea versiunii din " + created;
  c.changed(SaveWhen::AtOnce);
  c.patch.toast("A fost restabilită versiunea din " + created + ". Anulați cu Ctrl+Z dacă vă răzgândiți.");
}

void keepVersionBefore(OpContext& c, const std::string& what) {
  // The document as the teacher sees it now, the typing in hand included.
  c.core.versions().keep(c.state, what);
}

}  // namespace cv
