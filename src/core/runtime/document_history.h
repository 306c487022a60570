#pragma once
// Undo and redo over the whole document. Every operation that changes the document makes one
// step; consecutive typing in one field is one step, which a pause, another field or another
// operation ends. A step is kept as the two JSON patches (RFC 6902) between the document before
// and after it, so its memory follows the change, not the document; the patches are taken once
// the step ends, off the keystroke's way. Bounded by MAX_UNDO_STEPS and MAX_UNDO_BYTES.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "state/json.h"

namespace cv {

inline constexpr size_t MAX_UNDO_STEPS = 200;
inline constexpr size_t MAX_UNDO_BYTES = 64u << 20;
inline constexpr std::chrono::milliseconds TYPING_PAUSE{1000};

// What a step says of itself: its name ("bifarea „Diriginte”"), the panel it happened on, and
// for typing, the field typed in (focused again after undo or redo).
struct StepInfo {
  std::string label;
  std::string panel;
  std::string field;
  // After an undo or redo: the top-level parts of the document it changed ("profile", "jobs"…);
  // empty when the whole document was replaced.
  std::set<std::string> parts{};
};

// How much history is kept: the oldest steps go first.
struct HistoryBounds {
  size_t steps = MAX_UNDO_STEPS;
  size_t bytes = MAX_UNDO_BYTES;
};

class DocumentHistory : public QObject {
  Q_OBJECT
 public:
  explicit DocumentHistory(Json& document, QObject* parent = nullptr, HistoryBounds bounds = {});

  // The document as it is now is where history starts: nothing to undo or redo.
  void reset();
  // Before an operation runs: the step in hand ends unless this is more typing in its field
  // (`typingKey` names the field, empty for anything else).
  void beforeOperation(const std::string& typingKey);
  // The operation changed the document. `typingKey` as above.
  void changed(StepInfo info, const std::string& typingKey);
  // The step in hand ends now (undo, redo, a version kept, the typing pause).
  void endStep();
  // A change that is not the teacher's becomes part of where undo stops.
  void absorb();

  bool canUndo() const { return pending_.has_value() || !undo_.empty(); }
  // Whether a step is in hand: then before() is not the document as it is.
  bool stepInHand() const { return pending_.has_value(); }

  bool canRedo() const { return !redo_.empty() && !pending_; }
  std::string undoLabel() const;
  std::string redoLabel() const;
  // The document brought back one step (forward again); the step's info, or nothing.
  std::optional<StepInfo> undo();
  std::optional<StepInfo> redo();

  // The annex ids that undoing or redoing any kept step can bring back.
  std::set<std::string> annexIds() const;
  // The document as it was before the step in hand (or as it is, when none): for a version kept
  // before a change.
  const Json& before() const { return committed_; }
  // Told after a step ended, with the document as it was before it.
  void setAfterStep(std::function<void(const Json& before)> fn) { afterStep_ = std::move(fn); }
  // Told before before() changes (a step ends, an undo, a reset).
  void setBeforeMoving(std::function<void()> fn) { beforeMoving_ = std::move(fn); }

 private:
  struct Step {
    StepInfo info;
    Json forward, reverse;  // patches: before -> after, after -> before
    size_t bytes = 0;
  };
  struct Pending {
    StepInfo info;
    std::string typingKey;
  };
  void trim();
  // Brings the document before the step in hand level with the document, by `patch` taken
  // between them (a copy when it does not apply).
  void catchUp(const Json& patch);
  // Applies the last step of `from` (its `patch`) and moves it onto `to`.
  std::optional<StepInfo> move(std::deque<Step>& from, std::deque<Step>& to, Json Step::*patch);

  Json& document_;
  HistoryBounds bounds_;
  Json committed_;  // the document before the step in hand
  std::optional<Pending> pending_;
  std::deque<Step> undo_, redo_;
  size_t bytes_ = 0;
  QTimer pause_;
  std::function<void(const Json&)> afterStep_;
  std::function<void()> beforeMoving_;
};

}  // namespace cv
