#include "runtime/app_core.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "base/diagnostic_log.h"
#include "runtime/export_runs.h"
#include "runtime/input_bounds.h"
#include "runtime/page_fill.h"
#include "state/annex_records.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"

namespace cv {

AppCore::AppCore(const std::string& dataDir, const AppTables& tables, QObject* parent)
    : QObject(parent), tables_(tables), dataDir_(dataDir), state_(emptyState()), views_(tables.views) {
  QDir().mkpath(QString::fromStdString(dataDir));
  setDiagnosticLogFile(dataDir + "/" + DIAGNOSTIC_LOG_FILE);
  storePath_ = dataDir + "/" + DOCUMENT_STORE_FILE;
  annexStorePath_ = dataDir + "/" + ANNEX_STORE_FILE;
  annexes_ = std::make_unique<AnnexStore>(annexStorePath_, this);
  persistence_ = std::make_unique<Persistence>(store_, [this] { return stateSnapshot(state_, false); }, this);
  if (tables_.saveReport) {
    persistence_->setSaveReport([this](bool ok, const std::string& error) {
      push([&](OpContext& c) { tables_.saveReport(c, ok, error); });
    });
  }
  persistence_->setRewriteReport([this] { push([](OpContext& c) { c.patch.toast(STORE_REWRITTEN_NOTICE); }); });
  annexes_->setRewriteReport([this] { push([](OpContext& c) { c.patch.toast(STORE_REWRITTEN_NOTICE); }); });
  exports_ = std::make_unique<ExportRuns>();
  // When a written document names fewer annexes than the one written before it (a removal, a
  // replaced document), bytes named by neither it nor the document in memory can go.
  persistence_->setAfterSave([this](const Json& saved) {
    std::set<std::string> ids = annexIds(saved);
    const bool dropped = std::any_of(savedAnnexIds_.begin(), savedAnnexIds_.end(),
                                     [&](const std::string& id) { return !ids.count(id); });
    savedAnnexIds_ = ids;
    if (dropped) annexes_->keepOnly(annexIdsInUse());
  });
  history_ = std::make_unique<DocumentHistory>(state_, this);
  versions_ = std::make_unique<DocumentVersions>(store_, *persistence_, this);
  // An editing version at most every five minutes: the document before the step just ended.
  history_->setAfterStep([this](const Json& before) { versions_->keepWhileEditing(before); });
  // An operation that moves the history (an undo) keeps the document it began from.
  history_->setBeforeMoving([this] {
    if (before_ && !before_->document) before_->document = history_->before();
  });
  // Versions dropped: their annexes' bytes may go, unless named elsewhere.
  versions_->setAfterPrune([this] { annexes_->keepOnly(annexIdsInUse()); });
}

AppCore::~AppCore() {
  if (readAhead_.valid()) readAhead_.wait();  // it opens the store and reads through the persistence
  // The writer's jobs report to the versions, which go before the persistence does.
  persistence_->waitWritten();
}

Patch AppCore::run(const std::string& op, const Json& sentFields, const Json& sentArgs) {
  storeReady();
  // A text beyond its field's bound (a pasted book) is cut before anything reads it.
  const std::optional<BoundedInput> bounded = boundInput(sentFields, sentArgs);
  const Json& fields = bounded ? bounded->fields : sentFields;
  const Json& args = bounded ? bounded->args : sentArgs;
  const auto spec = std::find_if(tables_.operations.begin(), tables_.operations.end(),
                                 [&](const OpSpec& s) { return op == s.name; });
  if (spec == tables_.operations.end()) {
    logDiagnostic("Operație necunoscută: " + op);
    return Patch();
  }
  Patch patch;
  try {
    // Typing in one field continues the step in hand; anything else ends it first.
    const std::string typingKey = spec->typing ? op + '|' + text(args, "sourceId") + '|' + text(args, "id") + '|' +
                                                     text(args, "field")
                                               : std::string();
    history_->beforeOperation(typingKey);
    beginOperation();
    OpContext ctx{*this, state_, fields, args, patch};
    if (spec->readBack && tables_.readBack) ctx.fieldsChanged = tables_.readBack(state_, fields);
    spec->fn(ctx);
    if (spec->typing && ctx.step.empty() && spec->step) {
      const std::string label = text(args, "sourceLabel");
      ctx.step = std::string(spec->step) + (label.empty() ? "" : " în „" + label + "”");
    }
    finish(ctx, spec->step, typingKey);
    if (bounded) showCutInput(*bounded, text(args, "sourceId"), text(args, "sourceLabel"), patch);
  } catch (const std::exception& e) {
    // A record of an unexpected shape (an imported file) must not end the program, nor leave
    // half its change behind.
    operationFailed();
    logDiagnostic("Operația " + op + " nu a putut fi încheiată și nu a schimbat nimic: " + e.what());
    return Patch();
  }
  before_.reset();
  if (spec->typing) keepIdleCopy();
  return patch;
}

void AppCore::beginOperation() {
  Before& b = before_.emplace(Before{.document = std::nullopt,
                                    .views = views_,
                                    .historyButtons = shownHistoryButtons_,
                                    .lists = std::nullopt,
                                    .partsKept = {},
                                    .parts = {}});
  // Typing that goes on in the same field is the only step in hand here; the document before its
  // keystroke is copied while the program waits for the next one.
  if (history_->stepInHand()) b.document = idleCopy_ ? std::move(*idleCopy_) : state_;
  idleCopy_.reset();
}

void AppCore::operationFailed() {
  if (!before_) return;
  Before b = std::move(*before_);
  before_.reset();
  // Without a copy, the history's before() has not moved since the operation began.
  state_ = b.document ? std::move(*b.document) : history_->before();
  views_ = std::move(b.views);
  shownHistoryButtons_ = std::move(b.historyButtons);
  if (b.lists) lists_ = std::move(*b.lists);
  for (auto it = b.parts.rbegin(); it != b.parts.rend(); ++it) (*it)();
}

void AppCore::keepIdleCopy() {
  if (!history_->stepInHand()) return;
  QMetaObject::invokeMethod(
      this, [this] {
        if (!before_ && history_->stepInHand()) idleCopy_ = state_;
      },
      Qt::QueuedConnection);
}

std::string AppCore::dispatch(const std::string& op, const std::string& payload) {
  const bool start = tables_.startOperation && op == tables_.startOperation;
  if (start && startRest_) return std::exchange(startRest_, std::nullopt)->dump();
  startRest_.reset();
  const Json parsed = Json::parse(payload, nullptr, false);
  const Json& fields = map(parsed, "fields");
  const Json& args = map(parsed, "args");
  const Patch patch = run(op, fields, args);
  return start ? dumpJson(redrawDeferred(startDeferred_, patch.steps())) : patch.dump();
}

std::string AppCore::startPage(std::string markup) {
  startRest_.reset();
  if (!tables_.startOperation) return markup;
  FilledPage page = fillPage(std::move(markup), run(tables_.startOperation, Json::object(), Json::object()).steps());
  startRest_ = std::move(page.rest);
  startDeferred_ = std::move(page.deferred);
  return std::move(page.markup);
}

void AppCore::pushLater(std::function<void(OpContext&)> fn) {
  QMetaObject::invokeMethod(this, [this, fn = std::move(fn)] { push(fn); }, Qt::QueuedConnection);
}

void AppCore::push(const std::function<void(OpContext&)>& fn, const std::string& step) {
  storeReady();
  Patch patch;
  const Json none = Json::object();
  // Work pushed while an operation runs is part of it, all or nothing with it.
  const bool nested = before_.has_value();
  try {
    history_->beforeOperation({});
    if (!nested) beginOperation();
    OpContext ctx{*this, state_, none, none, patch};
    fn(ctx);
    finish(ctx, step.c_str(), {});
  } catch (const std::exception& e) {
    if (nested) throw;
    operationFailed();
    logDiagnostic(std::string("Lucrarea în fundal nu a putut fi încheiată și nu a schimbat nimic: ") + e.what());
    return;
  }
  if (!nested) before_.reset();
  if (patch.empty()) return;
  // The page has no channel before its start operation: what was pushed meanwhile is lost, so
  // that operation draws the whole page again.
  startRest_.reset();
  emit patchPushed(QString::fromStdString(patch.dump()));
}

void AppCore::finish(OpContext& ctx, const char* step, const std::string& typingKey) {
  if (ctx.documentChanged() && !ctx.historyHandled && tables_.afterChange) tables_.afterChange(ctx);
  if (ctx.documentChanged()) {
    ctx.drawingAfterChange = true;
    for (const PanelView& view : tables_.views) {
      if (view.followsDocument) drawView(ctx, view.name);
    }
    ctx.drawingAfterChange = false;
    if (ctx.saveAtOnce) {
      persistence_->saveInBackground();
    } else {
      persistence_->scheduleSave();
    }
    if (ctx.historyHandled) {
      // Undo and redo moved through the history themselves.
    } else if (step && !*step) {
      history_->absorb();  // not the teacher's change: undo goes back no further
    } else {
      const std::string field = typingKey.empty() ? std::string() : text(ctx.args, "sourceId");
      const std::string label = !ctx.step.empty() ? ctx.step : step ? step : "modificarea documentului";
      history_->changed({label, views_.shown(), field}, typingKey);
    }
  }
  showHistoryButtons(ctx.patch);
}

void AppCore::showCutInput(const BoundedInput& bounded, const std::string& sourceId, const std::string& sourceLabel,
                           Patch& patch) {
  for (const BoundedInput::Cut& cut : bounded.cut) {
    patch.value(cut.controlId, cut.kept);  // the field shows what the document keeps
    patch.toast(fieldCutNotice(cut.controlId == sourceId ? sourceLabel : std::string(), cut.limit));
  }
}

void AppCore::showHistoryButtons(Patch& patch) {
  const std::array<std::string, 2> labels{history_->undoLabel(), history_->redoLabel()};
  static constexpr std::array<std::pair<const char*, const char*>, 2> buttons{
      {{"undoBtn", "Anulează"}, {"redoBtn", "Refă"}}};
  static constexpr std::array<const char*, 2> shortcuts{" (Ctrl+Z)", " (Ctrl+Y)"};
  for (size_t i = 0; i < 2; ++i) {
    if (labels[i] == shownHistoryButtons_[i]) continue;
    shownHistoryButtons_[i] = labels[i];
    const auto [id, verb] = buttons[i];
    if (labels[i].empty()) {
      patch.attr(id, "disabled", "");
      patch.attr(id, "title", std::string(verb) + shortcuts[i]);
    } else {
      patch.removeAttr(id, "disabled");
      patch.attr(id, "title", std::string(verb) + ": " + labels[i] + shortcuts[i]);
    }
  }
}

void AppCore::pageReplaced() {
  lists().clear();
  shownHistoryButtons_ = {};  // the markup's buttons: disabled, naming no step
}

std::set<std::string> AppCore::annexIdsInUse() const {
  std::set<std::string> ids = annexIds(state_);
  ids.merge(history_->annexIds());
  const std::set<std::string>& kept = versions_->annexIds();
  ids.insert(kept.begin(), kept.end());
  return ids;
}

void AppCore::filesChosen(const std::string& chooser, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  for (const FileChoiceSpec& spec : tables_.fileChoices) {
    if (chooser == spec.chooser) push([&](OpContext& c) { spec.fn(c, paths); }, spec.step);
  }
}

std::optional<MediaReply> AppCore::media(const std::string& path) {
  for (const MediaFn route : tables_.media) {
    if (std::optional<MediaReply> reply = route(*this, path)) return reply;
  }
  return std::nullopt;
}

void AppCore::openStore() {
  storeOpen_ = store_.open(storePath_);
  versions_->readStored();
}

void AppCore::readDocumentAhead() {
  if (storeReady_ || readAhead_.valid()) return;
  readAhead_ = std::async(std::launch::async, [this] {
    openStore();
    return persistence_->load();
  });
}

void AppCore::storeReady() {
  if (storeReady_) return;
  storeReady_ = true;
  if (readAhead_.valid()) {
    readAhead_.wait();
  } else {
    openStore();
  }
  if (!storeOpen_.error.empty()) {
    logDiagnostic("Fișierul de date local nu a putut fi folosit (" + storeOpen_.error + ")" +
                  (storeOpen_.movedAside.empty() ? std::string()
                                                 : "; a fost mutat în " + storeOpen_.movedAside));
  }
  if (!movedAsideStores().empty()) annexes_->holdDeletions();
}

const DocumentLoad& AppCore::loadDocument() {
  if (load_) return *load_;
  storeReady();
  load_.emplace();
  LoadResult loaded = readAhead_.valid() ? readAhead_.get() : persistence_->load();
  load_->migrated = loaded.migrated;
  load_->textsCut = loaded.textsCut;
  if (loaded.state) state_ = std::move(*loaded.state);
  if (loaded.failed) {
    load_->unreadable = true;
    load_->error = std::move(loaded.error);
    load_->text = std::move(loaded.unreadable);
    persistence_->hold(true);
  }
  bindAnnexContents();
  // Bytes no saved document names (an import cut short, a replaced document) are deleted, unless
  // the saved document could not be read or its file was damaged: then they may still be its
  // annexes.
  if (!loaded.failed && storeOpen_.error.empty()) annexes_->keepOnly(annexIdsInUse());
  history_->reset();
  return *load_;
}

bool AppCore::setAsideUnreadable(std::string* file, std::string* error) {
  if (!load_ || !load_->unreadable || !persistence_->held()) return true;
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  const QString dir = QString::fromStdString(dataDir_);
  QString path;
  bool ok = false;
  if (!load_->text.empty()) {
    // The text as it was stored, for whoever can mend it.
    path = dir + "/document-nelizibil-" + stamp + ".json";
    QSaveFile out(path);
    const qint64 size = qint64(load_->text.size());
    ok = out.open(QIODevice::WriteOnly) && out.write(load_->text.data(), size) == size && out.commit();
    if (!ok && error) *error = out.errorString().toStdString();
  } else {
    // Nothing could be read: the whole file is kept as it is.
    path = QString::fromStdString(storePath_) + ".nelizibil-" + stamp;
    QFile source(QString::fromStdString(storePath_));
    ok = source.copy(path);
    if (!ok && error) *error = source.errorString().toStdString();
  }
  if (!ok) return false;
  logDiagnostic("Documentul salvat care nu a putut fi citit a fost păstrat în " + path.toStdString());
  if (file) *file = path.toStdString();
  load_->unreadable = false;
  load_->text.clear();
  persistence_->hold(false);
  return true;
}

void AppCore::bindAnnexContents() {
  storeDataUrls(state_, *annexes_);
  savedAnnexIds_ = annexIds(state_);
  markAnnexVersions(state_, annexes_->versions());
}

void AppCore::replaceDocument(Json document) {
  state_ = std::move(document);
  markAnnexVersions(state_, annexes_->versions());
}

void AppCore::checkStores() {
  if (!storeReady_) return;  // opened since
  persistence_->saveIfMoved();
  annexes_->rewriteIfMoved();
}

void AppCore::flush() {
  storeReady();
  persistence_->flush();
}

}  // namespace cv
