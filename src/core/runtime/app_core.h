#pragma once
// The application core: owns the document, its stores and every operation. The host forwards
// each dispatch from the view here and sends the answer (a patch) back; work finished later is
// pushed as a patch of its own. What the operations are, and what the panels draw, comes from the
// tables the program hands over when it assembles the core.
#include <QObject>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/document_history.h"
#include "runtime/document_versions.h"
#include "runtime/operations.h"
#include "runtime/panel_views.h"
#include "runtime/patch.h"
#include "runtime/shown_lists.h"
#include "state/annex_store.h"
#include "state/json.h"
#include "state/persistence.h"
#include "state/store.h"

namespace cv {

class ExportRuns;
struct BoundedInput;

// What reading the stored document at start-up found.
struct DocumentLoad {
  bool migrated = false;    // it came from an older layout
  std::size_t textsCut = 0;  // texts beyond their fields' bounds, cut (state/text_bounds)
  bool unreadable = false;  // a stored document exists but cannot be read: it is kept, and no save
                            // goes over it until setAsideUnreadable
  std::string error;        // then: why
  std::string text;         // then: its text, when it could be read at all
};

class AppCore : public QObject {
  Q_OBJECT
 public:
  // `dataDir` holds the stores and the diagnostic log; it is created when missing.
  AppCore(const std::string& dataDir, const AppTables& tables, QObject* parent = nullptr);
  ~AppCore() override;

  // Runs one operation: `payload` is {"fields": {...}, "args": {...}}. Returns the patch as JSON.
  std::string dispatch(const std::string& op, const std::string& payload);
  // The markup of a new page with the start operation's drawing in it (see page_fill.h), so the
  // engine paints the finished page before its scripts run. When the page then dispatches the
  // start operation, the answer holds the deferred panels' markup and the steps the markup could
  // not hold (a notice), as long as nothing was pushed or run since; otherwise the start operation
  // runs again and draws everything, the deferred panels' markup as served included.
  std::string startPage(std::string markup);
  Patch run(const std::string& op, const Json& fields, const Json& args);
  // Runs work that finished later (an import, a file choice) as an operation without form fields
  // and pushes its patch to the view. A change it makes is an undo step named `step`.
  void push(const std::function<void(OpContext&)>& fn, const std::string& step = "modificarea documentului");
  // The same from any thread (work done on a worker): `fn` runs on the interface thread, later;
  // it is dropped when the core is gone by then.
  void pushLater(std::function<void(OpContext&)> fn);

  // Bytes under app://localhost/media/…, answered by the media routes.
  std::optional<MediaReply> media(const std::string& path);
  // The bytes of one annex, by its record's id; nothing when it has none. Safe from any thread
  // (the exports read annexes this way, one at a time).
  std::optional<AnnexContent> readAnnex(const std::string& id) const { return annexes_->read(id); }

  // File choosers: the core says which one it opened; the host takes that name when the page asks
  // for files (empty when the core opened none) and hands the chosen paths back.
  void expectFiles(const std::string& chooser) { expectedChooser_ = chooser; }
  std::string takeExpectedChooser() { return std::exchange(expectedChooser_, std::string()); }
  void filesChosen(const std::string& chooser, const std::vector<std::string>& paths);
  std::span<const FileChoiceSpec> fileChoices() const { return tables_.fileChoices; }

  // Reads the stored document the first time it is called; later calls answer what that found.
  // The document is read once per process: a page loaded again is drawn from memory.
  const DocumentLoad& loadDocument();
  // Starts opening the document's store (its integrity check reads the whole file, the kept
  // versions included) and reading and parsing the stored document on a thread of its own, so
  // that both are ready when loadDocument() asks for them. Whatever uses the store first waits
  // for that thread (storeReady()). Without it, the store is opened on first use.
  void readDocumentAhead();
  // Sets the stored document that could not be read aside, in a file of the data folder (its
  // path in `file`), and lets saves go on. False, and nothing changes, when it cannot be written.
  bool setAsideUnreadable(std::string* file, std::string* error);
  // The files damaged document stores were moved aside to, oldest first. While one exists, no
  // annex bytes are deleted: they may belong to the document it holds.
  std::vector<std::string> movedAsideStores() {
    storeReady();
    return Store::movedAsideFiles(storePath_);
  }

  // Gives every annex record of the document just loaded (or imported) its content version from
  // the annex store, and moves the data URLs it may carry into the store. Bytes of annexes that
  // leave the document are deleted once a document without them is written.
  void bindAnnexContents();
  // Puts a document read from a data file (annex records without data URLs, their bytes already
  // in the annex store) in place of the one in memory. The bytes of the replaced document go once
  // a document that no longer names them is written.
  void replaceDocument(Json document);

  void flush();  // final save, when the window closes
  // Whether the stores' files are still at their paths (the window got the focus back: a cleaning
  // tool may have run meanwhile); each one gone or replaced is written there again, with a notice.
  void checkStores();

  // Asks the host to open a local file or folder with the system's program for it.
  void openLocal(const std::string& path) { emit openLocalRequested(QString::fromStdString(path)); }

  // State a panel keeps from one operation to the next (what a dialog is showing, a render
  // awaited…): one object of each type, made on first use (from the core when T takes it) and
  // kept as long as the core. A part that records what the page shows says so
  // (`static constexpr bool kRecordsPage = true`): an operation that fails gives it back as it was.
  template <class T>
  T& part() {
    const std::type_index type(typeid(T));
    std::shared_ptr<void>& slot = parts_[type];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, AppCore&>) {
        slot = std::make_shared<T>(*this);
      } else {
        slot = std::make_shared<T>();
      }
    }
    T& p = *static_cast<T*>(slot.get());
    if constexpr (requires { T::kRecordsPage; }) {
      if (before_ && before_->partsKept.insert(type).second) {
        before_->parts.push_back([&p, was = p]() mutable { p = std::move(was); });
      }
    }
    return p;
  }

  Json& state() { return state_; }
  Store& store() {
    storeReady();
    return store_;
  }
  AnnexStore& annexes() { return *annexes_; }
  Persistence& persistence() {
    storeReady();
    return *persistence_;
  }
  PanelViews& views() { return views_; }
  DocumentHistory& history() { return *history_; }
  DocumentVersions& versions() {
    storeReady();
    return *versions_;
  }
  ShownLists& lists() {
    if (before_ && !before_->lists) before_->lists = lists_;
    return lists_;
  }
  // A new page holds none of the lists and shows the history buttons as its markup has them.
  void pageReplaced();
  ExportRuns& exports() { return *exports_; }
  const std::string& dataDir() const { return dataDir_; }
  const Store::OpenResult& storeOpenResult() {
    storeReady();
    return storeOpen_;
  }
  std::string storePath() const { return storePath_; }
  std::string annexStorePath() const { return annexStorePath_; }

 signals:
  void patchPushed(const QString& patchJson);
  void openLocalRequested(const QString& path);

 private:
  // After an operation: what follows a change of the document; `step` names its undo step (none:
  // the change is not the teacher's and undo goes back no further than it).
  void finish(OpContext& ctx, const char* step, const std::string& typingKey);
  // Every annex id the document, its history and its kept versions can still name.
  std::set<std::string> annexIdsInUse() const;
  void showHistoryButtons(Patch& patch);
  // The texts boundInput cut: each field shown as kept, and a notice.
  void showCutInput(const BoundedInput& bounded, const std::string& sourceId, const std::string& sourceLabel,
                    Patch& patch);
  // An operation runs all or nothing: what it may change is kept as it was before it (the
  // record of the page copied when first used), and given back when it fails.
  void beginOperation();
  void operationFailed();
  // After an operation that left typing in hand: the document is copied once the event loop is
  // idle, for the next keystroke.
  void keepIdleCopy();
  // Opens the document's store and lists its kept versions: on the thread readDocumentAhead()
  // starts, or else on first use.
  void openStore();
  // The store open, waiting for the thread that opens it when there is one; what the opening
  // found is logged, and a store moved aside holds back the deletion of annex bytes.
  void storeReady();

  AppTables tables_;
  std::optional<DocumentLoad> load_;
  std::future<LoadResult> readAhead_;
  bool storeReady_ = false;
  std::string dataDir_;
  Json state_;
  Store store_;
  Store::OpenResult storeOpen_;
  std::string storePath_, annexStorePath_;
  std::unique_ptr<AnnexStore> annexes_;
  std::unique_ptr<Persistence> persistence_;
  PanelViews views_;
  ShownLists lists_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
  std::unique_ptr<DocumentHistory> history_;
  std::unique_ptr<DocumentVersions> versions_;
  std::array<std::string, 2> shownHistoryButtons_;  // the undo and redo steps the buttons name
  std::unique_ptr<ExportRuns> exports_;  // last: destroyed first, after its exports finished
  std::string expectedChooser_;
  std::optional<Json> startRest_;  // what the page served last still awaits from its start operation
  Json startDeferred_ = Json::array();  // the markup the page served last left out, unfilled
  std::set<std::string> savedAnnexIds_;  // the annexes the last document written names
  struct Before {
    std::optional<Json> document;  // a copy, when the history's before() is not the document
    PanelViews views;
    std::array<std::string, 2> historyButtons;
    std::optional<ShownLists> lists;
    std::set<std::type_index> partsKept;
    std::vector<std::function<void()>> parts;  // each gives a part back
  };
  std::optional<Before> before_;  // while an operation runs
  // The document copied while nothing ran, for an operation that continues a typing step.
  std::optional<Json> idleCopy_;
};

}  // namespace cv
