#pragma once
// Operations: every user action is one named operation. The view sends the name, the current
// values of the static form controls and the data-* attributes of the control that started it;
// the operation changes the document and describes in a patch what to redraw. The tables that
// name the operations, the file choosers, the lists drawn with their panel and the media routes
// are handed to the core by the program that assembles it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/patch.h"
#include "state/json.h"

namespace cv {

class AppCore;

// When a changed document reaches the store.
enum class SaveWhen {
  Later,   // after the silent-save delay, as typing does
  AtOnce,  // now, without waiting for the disk (the document names bytes just stored)
};

struct OpContext {
  AppCore& core;
  Json& state;
  const Json& fields;  // the static form controls as the view shows them
  const Json& args;    // data-* attributes of the control and, for inputs, its "value"/"checked"
  Patch& patch;

  // The operation changed the document: once it ends, the views that follow the document are
  // drawn (when shown) and the document is saved.
  void changed(SaveWhen when = SaveWhen::Later) {
    changedBeyondFields = true;
    if (when == SaveWhen::AtOnce) saveAtOnce = true;
  }
  bool changedBeyondFields = false;  // by the operation itself, not only by the read-back
  // The ids of the static controls whose values the read-back copied into the document.
  std::vector<std::string_view> fieldsChanged{};
  bool documentChanged() const { return changedBeyondFields || !fieldsChanged.empty(); }
  // Set while the views that follow the document are drawn once the operation has ended.
  bool drawingAfterChange = false;
  // When the operation changed nothing but the values of static controls, and the views that
  // follow the document are being drawn after it: those controls' ids (a view then changes only
  // what shows them). Empty otherwise, and always while the operation itself runs.
  std::span<const std::string_view> onlyFieldsChanged() const {
    if (!drawingAfterChange || changedBeyondFields) return {};
    return fieldsChanged;
  }
  bool saveAtOnce = false;
  // The name of the undo step the change makes, when the operation knows better than its table
  // entry ("bifarea „Diriginte”").
  std::string step{};
  // The operation moved through the document's history itself (undo, redo): no step is recorded.
  bool historyHandled = false;
};

using OpFn = void (*)(OpContext&);

struct OpSpec {
  const char* name;
  bool readBack;  // copy the form controls into the document before the operation runs
  OpFn fn;
  // The undo step a change makes ("adăugarea unei experiențe"; unnamed: "modificarea
  // documentului"). An empty name makes none: the change is not the teacher's (the first post of
  // a new document) and undo goes back no further than it.
  const char* step = nullptr;
  // Typing: consecutive changes through the same field make one step.
  bool typing = false;
};

// Files chosen in one of the page's file choosers reach the core by path. The view asks for a
// chooser through the operation openFileChooser; the host answers it (native dialog) and hands the
// paths to the handler named for that chooser. No form fields are read back.
using FileChoiceFn = void (*)(OpContext&, const std::vector<std::string>& paths);
struct FileChoiceSpec {
  const char* chooser;  // the id of the page's file input
  FileChoiceFn fn;
  const char* step = "modificarea documentului";  // the undo step of a change it makes
};

// A large list of a panel, drawn while its panel is shown (see panel_views.h).
struct PanelView {
  const char* name;
  const char* panel;     // the key of the panel that shows it
  OpFn draw;
  bool followsDocument;  // drawn again after every change of the document
};

// Bytes the page loads from app://localhost/media/…
struct MediaReply {
  std::string mimeType;
  std::string bytes;
  std::string filePath;  // when set, the reply is this file's content (read by the host)
};
// Answers the path when it names media of its kind.
using MediaFn = std::optional<MediaReply> (*)(AppCore& core, const std::string& path);

// Copies the static form controls into the document; answers the ids of those whose values
// changed it (none: the document is as it was).
using ReadBackFn = std::vector<std::string_view> (*)(Json& state, const Json& fields);
// How a silent save ended (`error` says why it failed), pushed to the view like work finished later.
using SaveReportFn = void (*)(OpContext& c, bool ok, const std::string& error);

struct AppTables {
  std::span<const OpSpec> operations;
  std::span<const FileChoiceSpec> fileChoices;
  std::span<const PanelView> views;
  std::span<const MediaFn> media;
  ReadBackFn readBack = nullptr;
  SaveReportFn saveReport = nullptr;
  // The operation a new page dispatches first: it draws the whole page.
  const char* startOperation = nullptr;
  // Runs once an operation (not undo or redo) changed the document, before anything is drawn:
  // what the document derives from itself follows the change within the same step.
  OpFn afterChange = nullptr;
};

}  // namespace cv
