/*
 * Keeps undo and redo as pairs of JSON patches rather than copies of the document. Operations edit
 * document_ directly while committed_ stays at the last recorded step, and a step's patches are
 * the difference between the two when it ends. changed() opens a step in hand; endStep() closes it
 * on the timer, before an operation that doesn't continue it, or before a move through the stacks.
 * Undo and redo share one routine that patches both documents and passes the step to the other
 * stack.
 */
#include "runtime/document_history.h"

#include "base/diagnostic_log.h"
#include "state/annex_records.h"

namespace cv {

namespace {

// About how much memory a patch takes: its texts and its nodes.
size_t patchBytes(const Json& value) {
  // A replace of /name with Ana counts 154: 32 for the object, 11 for its keys, and 39 + 37 + 35
  // for its three strings.
  switch (value.type()) {
    case Json::value_t::string:
      return value.get_ref<const std::string&>().size() + 32;
    case Json::value_t::array:
    case Json::value_t::object: {
      size_t total = 32;
      for (auto it = value.begin(); it != value.end(); ++it) {
        total += patchBytes(*it);
        if (value.is_object()) total += it.key().size();
      }
      return total;
    }
    default:
      return 16;
  }
}

// The annex records a patch puts into a document: those under "/attachments".
void collectAnnexIds(const Json& patch, std::set<std::string>& ids) {
  for (const Json& op : patch) {
    const std::string path = text(op, "path");
    auto value = op.find("value");
    if (value == op.end()) continue;
    if (path.empty()) {
      const std::set<std::string> named = annexIds(*value);
      ids.insert(named.begin(), named.end());
    } else if (path.starts_with("/attachments")) {
      // annexIds() takes a whole document, so the value is wrapped like one: at /attachments it is
      // already the array, at /attachments/2 a single record.
      const Json wrapped = {{"attachments", value->is_array() ? *value : Json::array({*value})}};
      const std::set<std::string> named = annexIds(wrapped);
      ids.insert(named.begin(), named.end());
    }
  }
}

// The top-level keys of the document a patch changes; none when it replaces the whole document.
std::set<std::string> changedParts(const Json& patch) {
  std::set<std::string> parts;
  for (const Json& op : patch) {
    const std::string path = text(op, "path");
    if (path.empty()) return {};
    // For /attachments/2/name the second slash is at 12, so the 11 characters after the first one
    // are kept: attachments.
    const size_t end = path.find('/', 1);
    parts.insert(path.substr(1, end == std::string::npos ? std::string::npos : end - 1));
  }
  return parts;
}

}  // namespace

DocumentHistory::DocumentHistory(Json& document, QObject* parent, HistoryBounds bounds)
    : QObject(parent), document_(document), bounds_(bounds), committed_(document) {
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this, [this] { endStep(); });
}

void DocumentHistory::reset() {
  pause_.stop();
  committed_ = document_;
  if (beforeMoving_) beforeMoving_();
  pending_.reset();
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

void DocumentHistory::beforeOperation(const std::string& typingKey) {
  if (pending_ && (typingKey.empty() || typingKey != pending_->typingKey)) endStep();
}

void DocumentHistory::changed(StepInfo info, const std::string& typingKey) {
  // A continued keystroke keeps the first one's StepInfo and only restarts the timer, so a word
  // typed without a pause is one step.
  const bool continued = pending_ && !typingKey.empty() && typingKey == pending_->typingKey;
  if (!continued) {
    endStep();
    pending_ = Pending{std::move(info), typingKey};
  }
  // Typing ends after a pause; any other step right after the answer has gone to the page.
  pause_.start(typingKey.empty() ? std::chrono::milliseconds(0) : TYPING_PAUSE);
}

void DocumentHistory::endStep() {
  if (!pending_) return;
  pause_.stop();
  Step step{std::move(pending_->info), jsonDiff(committed_, document_), Json(), 0};
  pending_.reset();
  if (step.forward.empty()) return;  // changed and changed back: nothing to undo
  step.reverse = jsonDiff(document_, committed_);
  step.bytes = patchBytes(step.forward) + patchBytes(step.reverse);
  // Must come before catchUp(), as the reverse diff above must: both need committed_ as it was
  // before the step.
  if (afterStep_) afterStep_(committed_);
  catchUp(step.forward);
  // bytes_ counts both stacks, so the dropped redo steps are taken off before the new step is
  // added.
  for (const Step& s : redo_) bytes_ -= s.bytes;
  redo_.clear();
  bytes_ += step.bytes;
  undo_.push_back(std::move(step));
  trim();
}

void DocumentHistory::absorb() {
  // A step in hand is recorded first; what still differs then moves into committed_ with no step
  // of its own.
  endStep();
  catchUp(jsonDiff(committed_, document_));
}

void DocumentHistory::catchUp(const Json& patch) {
  if (beforeMoving_) beforeMoving_();
  // Patched rather than copied: a change touches a few values of a document of hundreds of KB.
  try {
    committed_.patch_inplace(patch);
  } catch (const std::exception& e) {
    logDiagnostic(std::string("Pasul de anulare nu a putut fi înregistrat: ") + e.what());
    committed_ = document_;
  }
}

void DocumentHistory::trim() {
  // The oldest steps go first. A step larger than bounds_.bytes by itself empties the stack,
  // itself included.
  while (!undo_.empty() && (undo_.size() > bounds_.steps || bytes_ > bounds_.bytes)) {
    bytes_ -= undo_.front().bytes;
    undo_.pop_front();
  }
}

std::string DocumentHistory::undoLabel() const {
  // The step in hand has no patches yet, but undo() would end it and take it back first, so its
  // label is shown.
  if (pending_) return pending_->info.label;
  return undo_.empty() ? std::string() : undo_.back().info.label;
}

std::string DocumentHistory::redoLabel() const { return redo_.empty() ? std::string() : redo_.back().info.label; }

std::optional<StepInfo> DocumentHistory::undo() { return move(undo_, redo_, &Step::reverse); }

std::optional<StepInfo> DocumentHistory::redo() { return move(redo_, undo_, &Step::forward); }

std::optional<StepInfo> DocumentHistory::move(std::deque<Step>& from, std::deque<Step>& to, Json Step::*patch) {
  // Ending a step that changed something clears redo_, so a redo right after typing finds nothing
  // to do.
  endStep();
  if (from.empty()) return std::nullopt;
  Step step = std::move(from.back());
  from.pop_back();
  if (beforeMoving_) beforeMoving_();
  try {
    // Both documents are equal here and get the same patch; otherwise the next diff would record
    // the undo itself as a change.
    document_.patch_inplace(step.*patch);
    committed_.patch_inplace(step.*patch);
  } catch (const std::exception& e) {
    // A patch that no longer fits (never expected): the history starts again from here.
    logDiagnostic(std::string("Pasul din istoric nu a putut fi aplicat: ") + e.what());
    reset();
    return std::nullopt;
  }
  StepInfo info = step.info;
  info.parts = changedParts(step.*patch);
  to.push_back(std::move(step));
  return info;
}

std::set<std::string> DocumentHistory::annexIds() const {
  std::set<std::string> ids = cv::annexIds(committed_);
  // Both directions are searched because a removed annex may be named only by the reverse patch,
  // and undo needs its bytes.
  for (const auto* stack : {&undo_, &redo_}) {
    for (const Step& s : *stack) {
      collectAnnexIds(s.forward, ids);
      collectAnnexIds(s.reverse, ids);
    }
  }
  return ids;
}

}  // namespace cv
