/*
 * Builds the notice about the local store and runs the actions its buttons offer. The notice is
 * redrawn whole from the core's store and load results plus a small state part, which remembers
 * failing saves and the hidden file. Save reports redraw it only when saving starts or stops
 * failing. Recovery first secures an unreadable stored document, then replaces the current one,
 * redraws the page and asks for an immediate save.
 */
#include "panels/store_notice.h"

#include <QFileInfo>
#include <QTime>

#include "base/diagnostic_log.h"
#include "panels/history_panel.h"
#include "panels/markup.h"
#include "panels/render_all.h"
#include "runtime/app_core.h"
#include "state/cv_state.h"

namespace cv {

namespace {

constexpr const char* kNoticeId = "storeNotice";

// What the notice knows beside the core: saves failing, and a notice hidden for this run.
struct NoticeState {
  static constexpr bool kRecordsPage = true;
  bool saveFailing = false;
  std::string saveError;
  std::string hiddenAside;  // the damaged file whose notice was hidden
  std::string savedAt;      // "Salvat la HH:MM" of the last save that succeeded, for every page drawn
};

// Why a save failed, in words a teacher can act on.
std::string saveFailureReason(const std::string& error) {
  // Lower-casing makes the match independent of the message's case; "unable to open database
  // file", for example, gives the folder sentence. An unrecognised error is shown as it came.
  const std::string lowered = lower(error);
  if (contains(lowered, "full")) return "discul este plin";
  if (contains(lowered, "readonly") || contains(lowered, "read-only") || contains(lowered, "permission") ||
      contains(lowered, "unable to open")) {
    return "dosarul de date nu permite scrierea";
  }
  return error.empty() ? "eroare necunoscută" : error;
}

void appendButton(std::string& out, const char* op, const char* label) {
  out += "<button type=\"button\" class=\"btn small secondary\"";
  appendAttr(out, "data-op", op);
  out += '>';
  out += label;
  out += "</button>";
}

// One paragraph of the notice, then its buttons.
void appendEntry(std::string& out, const std::string& text, std::initializer_list<std::pair<const char*, const char*>> actions) {
  out += "<div class=\"store-notice-entry\"><p>";
  // The paragraph is escaped because it can carry paths and error messages; button labels are
  // inserted as they stand, so they must be plain fixed text.
  out += esc(text);
  out += "</p>";
  if (actions.size()) {
    out += "<div class=\"store-notice-actions\">";
    for (const auto& [op, label] : actions) appendButton(out, op, label);
    out += "</div>";
  }
  out += "</div>";
}

std::string folderOf(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

}  // namespace

void renderStoreNotice(OpContext& c) {
  const NoticeState& state = c.core.part<NoticeState>();
  c.patch.text("savedAt", state.savedAt);
  std::string out;
  const std::vector<std::string> aside = c.core.movedAsideStores();
  // Only the last file in the list is announced. Hiding is remembered by name, so a different last
  // file brings the notice back.
  if (!aside.empty() && aside.back() != state.hiddenAside) {
    appendEntry(out,
                "Un fișier de date local deteriorat a fost păstrat separat, neatins: " + aside.back() +
                    ". Documentul din el poate fi recuperat; anexele salvate se păstrează cât timp fișierul "
                    "rămâne în dosarul de date.",
                {{"recoverDamagedDocument", "Recuperează documentul din el"}, {"hideStoreNotice", "Ascunde"}});
  }
  const Store::OpenResult& opened = c.core.storeOpenResult();
  // When a damaged file was moved aside during opening, this entry is left out even if the store
  // is in memory.
  if (opened.inMemory && opened.movedAside.empty()) {
    appendEntry(out,
                "Fișierul de date local nu a putut fi deschis (" + opened.error + ") și nu a fost modificat. "
                    "Modificările de acum nu vor fi păstrate după închidere: închideți aplicația, verificați "
                    "spațiul liber și drepturile dosarului " + folderOf(c.core.storePath()) + " și porniți-o din nou.",
                {});
  }
  const DocumentLoad& load = c.core.loadDocument();
  if (load.unreadable) {
    appendEntry(out,
                "Documentul salvat nu a putut fi citit (" + load.error + "). A rămas neatins în fișierul de "
                    "date, iar modificările de acum nu se salvează până nu alegeți ce faceți cu el.",
                {{"setAsideUnreadableDocument", "Păstrează-l separat și continuă"}});
  }
  if (state.saveFailing) {
    appendEntry(out,
                "Modificările nu se pot salva acum: " + saveFailureReason(state.saveError) +
                    ". Se reîncearcă automat; nu închideți aplicația până nu reușește.",
                {});
  }
  c.patch.html(kNoticeId, out);
  // An empty notice is hidden as well as cleared, and the attribute must be removed again once
  // there is an entry.
  if (out.empty()) {
    c.patch.attr(kNoticeId, "hidden", "");
  } else {
    c.patch.removeAttr(kNoticeId, "hidden");
  }
}

void reportSave(OpContext& c, bool ok, const std::string& error) {
  NoticeState& state = c.core.part<NoticeState>();
  // A quiet line under the save button: the autosave is seen to work.
  if (ok) {
    // The quotes keep the words literal, since unquoted letters such as "a" are format codes; a
    // save at five past nine shows "Salvat la 09:05".
    state.savedAt = QTime::currentTime().toString(QStringLiteral("'Salvat la' HH:mm")).toStdString();
    c.patch.text("savedAt", state.savedAt);
  }
  // Returns when success follows success or failure follows failure. The error kept is therefore
  // that of the first failure in a run, and later ones do not replace it.
  if (ok == !state.saveFailing) return;  // nothing new to tell
  state.saveFailing = !ok;
  state.saveError = error;
  if (ok) c.patch.toast("Salvarea locală funcționează din nou; modificările sunt păstrate.");
  renderStoreNotice(c);
}

void opRecoverDamagedDocument(OpContext& c) {
  const std::vector<std::string> aside = c.core.movedAsideStores();
  if (aside.empty()) return;
  std::string error;
  const std::optional<std::string> value =
      Store::readAside(aside.back(), {STORAGE_KEY, OLD_STORAGE_KEY, LEGACY_STORAGE_KEY}, &error);
  // A missing value becomes a discarded one, which is not an object, so it takes the same failure
  // path as content of the wrong type.
  Json document = value ? parseJson(*value) : Json(Json::value_t::discarded);
  if (!document.is_object()) {
    logDiagnostic("Recuperarea din " + aside.back() + " nu a reușit: " + (error.empty() ? "document nelizibil" : error));
    c.patch.toast("Documentul nu a putut fi recuperat din fișierul deteriorat; fișierul rămâne în " + folderOf(aside.back()) + ".");
    return;
  }
  // This must come before the state is replaced: if the unreadable document cannot be set aside,
  // recovery stops with the current document unchanged.
  if (!setAsideUnreadableFirst(c)) return;
  // The version is kept while the state still holds the document about to be overwritten.
  keepVersionBefore(c, "înainte de recuperarea documentului");
  c.state = normalizeState(std::move(document));
  c.core.bindAnnexContents();
  // Once recovered, the file's notice is hidden as if the user had dismissed it; the redraw below
  // picks this up.
  c.core.part<NoticeState>().hiddenAside = aside.back();
  renderAll(c);
  renderStoreNotice(c);
  c.changed(SaveWhen::AtOnce);
  c.patch.toast("Documentul a fost recuperat din fișierul deteriorat. Verificați-l; fișierul rămâne în dosarul de date.");
}

void opSetAsideUnreadableDocument(OpContext& c) {
  if (!setAsideUnreadableFirst(c)) return;
  // Setting aside already redraws the notice when it moves something; this call also covers the
  // case where nothing was unreadable any more.
  renderStoreNotice(c);
  c.changed(SaveWhen::AtOnce);
}

bool setAsideUnreadableFirst(OpContext& c) {
  // With nothing unreadable there is nothing to protect, so callers may go on at once.
  if (!c.core.loadDocument().unreadable) return true;
  std::string file, error;
  if (!c.core.setAsideUnreadable(&file, &error)) {
    c.patch.toast("Documentul nelizibil nu a putut fi păstrat separat (" + error + "); nu s-a schimbat nimic.");
    return false;
  }
  c.patch.toast("Documentul nelizibil a fost păstrat în " + file + ". Modificările se salvează din nou.");
  renderStoreNotice(c);
  return true;
}

void opHideStoreNotice(OpContext& c) {
  const std::vector<std::string> aside = c.core.movedAsideStores();
  if (!aside.empty()) c.core.part<NoticeState>().hiddenAside = aside.back();
  renderStoreNotice(c);
}

}  // namespace cv
