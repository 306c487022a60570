#include "panels/document_ops.h"

#include "content/complete_cv.h"
#include "content/program_texts.h"
#include "export/downloads.h"
#include "panels/pdf_export_ops.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"
#include "panels/navigation.h"
#include "panels/annex_panel.h"
#include "panels/complete_cv_report.h"
#include "panels/criteria_panel.h"
#include "panels/experience_panel.h"
#include "panels/history_panel.h"
#include "panels/legal_panel.h"
#include "panels/photo_panel.h"
#include "panels/render_all.h"
#include "panels/store_notice.h"
#include "panels/text_size.h"
#include "state/annex_records.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"

namespace cv {

namespace {

// How long a hidden file of a save may stay untouched before it counts as left behind.
constexpr std::chrono::hours kAbandonedSaveAge{1};

// Whether a page of this process has started already.
struct StartupSeen {
  bool seen = false;
};

// A document without posts gets its first post, which schedules the first silent save.
void ensureFirstPost(OpContext& c) {
  if (!list(c.state, "jobs").empty()) return;
  addJobAndRedraw(c);
}

}  // namespace

void opStartup(OpContext& c) {
  // The document is read once per process; a page loaded again (a reload, a renderer that ended)
  // is drawn from the document in memory.
  const bool first = !c.core.part<StartupSeen>().seen;
  c.core.part<StartupSeen>().seen = true;
  const DocumentLoad& load = c.core.loadDocument();
  if (first && load.migrated) c.patch.toast("Datele din versiunea anterioară au fost preluate.");
  if (first && load.textsCut) c.patch.toast(textsCutNotice(load.textsCut));
  // A new page holds none of the lists and shows the profile panel.
  c.core.pageReplaced();
  c.core.views().setShown("profile");
  abandonPdfRender(c.core);
  // A program ended in the middle of an export left its hidden file in the Downloads folder.
  if (first) c.core.exports().start([folder = downloadsFolder()] { removeAbandonedParts(folder, kAbandonedSaveAge); });
  renderLegalSources(c.patch);
  renderStoreNotice(c);
  showTextSize(c);
  renderAll(c);
  ensureFirstPost(c);
  // Texts that drawing brings up to date (those composed from the ticked competences) are where
  // undo starts: taken into the teacher's first step, its undo would take them back and redraw
  // their blocks.
  c.core.history().absorb();
}

void opSaveState(OpContext& c) {
  if (c.core.persistence().held()) {
    c.patch.toast("Documentul salvat anterior nu a putut fi citit; alegeți mai întâi ce faceți cu el (mesajul de sus).");
    return;
  }
  c.patch.toast(c.core.persistence().saveNow()
                    ? "Datele au fost salvate local."
                    : "Textul a fost păstrat în sesiune; spațiul local este insuficient pentru salvare completă.");
}

void opResetAll(OpContext& c) {
  if (!setAsideUnreadableFirst(c)) return;
  keepVersionBefore(c, "înainte de Dosar nou");
  c.state = emptyState();
  c.core.persistence().resetStore();
  // The annexes' bytes stay while the version kept and the undo step name them.
  c.core.annexes().cancelImports();
  hideAnnexProgress(c.patch);
  closePhotoDialog(c);
  renderAll(c);
  ensureFirstPost(c);
  c.patch.toast("A fost creat un dosar nou.");
}

void opGenerateCompleteCv(OpContext& c) {
  keepVersionBefore(c, "înainte de generarea CV-ului complet");
  // A summary the teacher wrote stays; the program's follows the posts generated now.
  const bool automatic = summaryIsProgramWritten(c.state, c.core.history().before());
  const std::optional<CriteriaGeneration> criteria =
      generateCompleteCv(c.state, text(c.fields, "criteriaJobId"), automatic);
  // The preview first: the other panels' lists then wait until they are opened.
  setActivePanel(c, "preview");
  renderAll(c);
  if (criteria) showCriteriaGenerationNote(*criteria, c.patch);
  c.changed();
  c.patch.toast(completeCvReport(c.core.history().before(), c.state));
}

}  // namespace cv
