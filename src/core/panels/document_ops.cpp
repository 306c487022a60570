#include "panels/document_ops.h"

#include "content/complete_cv.h"
#include "export/downloads.h"
#include "panels/pdf_export_ops.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"
#include "panels/navigation.h"
#include "panels/annex_panel.h"
#include "panels/criteria_panel.h"
#include "panels/experience_panel.h"
#include "panels/legal_panel.h"
#include "panels/photo_panel.h"
#include "panels/render_all.h"
#include "state/annex_records.h"
#include "state/cv_state.h"

namespace cv {

namespace {

// How long a hidden file of a save may stay untouched before it counts as left behind.
constexpr std::chrono::hours kAbandonedSaveAge{1};

// A document without posts gets its first post, which schedules the first silent save.
void ensureFirstPost(OpContext& c) {
  if (!list(c.state, "jobs").empty()) return;
  addJobAndRedraw(c);
}

}  // namespace

void opStartup(OpContext& c) {
  const Store::OpenResult& opened = c.core.storeOpenResult();
  if (!opened.error.empty()) {
    c.patch.toast(opened.movedAside.empty()
                      ? "Fișierul de date local nu a putut fi deschis; datele introduse acum nu vor fi păstrate după închidere."
                      : "Fișierul de date local era deteriorat și a fost păstrat separat; aplicația a pornit cu un dosar nou.");
  }
  LoadResult loaded = c.core.persistence().load();
  if (loaded.migrated) c.patch.toast("Datele din versiunea anterioară au fost preluate.");
  if (loaded.state) c.state = std::move(*loaded.state);
  c.core.bindAnnexContents();
  // Bytes no saved document names (an import cut short, a replaced document) are deleted, unless
  // the saved document could not be read: then they may still be its annexes.
  if (!loaded.failed && opened.error.empty()) c.core.annexes().keepOnly(annexIds(c.state));
  // A new page shows the profile panel.
  c.core.lists().clear();
  c.core.views().setShown("profile");
  abandonPdfRender(c.core);
  // A program ended in the middle of an export left its hidden file in the Downloads folder.
  c.core.exports().start([folder = downloadsFolder()] { removeAbandonedParts(folder, kAbandonedSaveAge); });
  renderLegalSources(c.patch);
  renderAll(c);
  ensureFirstPost(c);
}

void opSaveState(OpContext& c) {
  c.patch.toast(c.core.persistence().saveNow()
                    ? "Datele au fost salvate local."
                    : "Textul a fost păstrat în sesiune; spațiul local este insuficient pentru salvare completă.");
}

void opResetAll(OpContext& c) {
  c.state = emptyState();
  c.core.persistence().resetStore();
  c.core.annexes().cancelImports();
  c.core.annexes().clear();
  hideAnnexProgress(c.patch);
  closePhotoDialog(c);
  renderAll(c);
  ensureFirstPost(c);
  c.patch.toast("A fost creat un dosar nou.");
}

void opGenerateCompleteCv(OpContext& c) {
  const std::optional<CriteriaGeneration> criteria = generateCompleteCv(c.state, text(c.fields, "criteriaJobId"));
  // The preview first: the other panels' lists then wait until they are opened.
  setActivePanel(c, "preview");
  renderAll(c);
  if (criteria) showCriteriaGenerationNote(*criteria, c.patch);
  c.changed();
  c.patch.toast("CV generat automat după specialitate. Verificați și ajustați rolurile în fiecare experiență.");
}

}  // namespace cv
