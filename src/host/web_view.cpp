#include "host/web_view.h"

#include <algorithm>

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineProfile>
#include <QWebEnginePage>
#include <QWheelEvent>

#include "host/spell_check.h"

namespace host {

namespace {

// The engine's entries of the context menu that the page can show, in Romanian (Qt ships no
// Romanian translation of them).
void nameActions(QWebEnginePage& page) {
  static const std::pair<QWebEnginePage::WebAction, const char*> kNames[] = {
      {QWebEnginePage::Undo, "Anulează"},
      {QWebEnginePage::Redo, "Refă"},
      {QWebEnginePage::Cut, "Decupează"},
      {QWebEnginePage::Copy, "Copiază"},
      {QWebEnginePage::Paste, "Lipește"},
      {QWebEnginePage::PasteAndMatchStyle, "Lipește fără formatare"},
      {QWebEnginePage::SelectAll, "Selectează tot"},
      {QWebEnginePage::Unselect, "Deselectează"},
      {QWebEnginePage::CopyLinkToClipboard, "Copiază adresa linkului"},
      {QWebEnginePage::CopyImageToClipboard, "Copiază imaginea"},
      {QWebEnginePage::CopyImageUrlToClipboard, "Copiază adresa imaginii"},
  };
  // The actions belong to the page and the standard menu shows these same objects, so renaming
  // them here renames the menu's entries.
  for (const auto& [action, name] : kNames) page.action(action)->setText(QString::fromUtf8(name));
}

}  // namespace

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {}

QMenu* WebView::contextMenu() {
  nameActions(*page());
  QMenu* menu = createStandardContextMenu();
  for (QWebEnginePage::WebAction hidden :
       {QWebEnginePage::InspectElement, QWebEnginePage::ViewSource, QWebEnginePage::SavePage,
        QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
        QWebEnginePage::OpenLinkInThisWindow, QWebEnginePage::DownloadLinkToDisk,
        QWebEnginePage::DownloadImageToDisk, QWebEnginePage::Back, QWebEnginePage::Forward,
        QWebEnginePage::Reload}) {
    // This only takes the entry out of the menu; the page keeps the action, and one the menu
    // doesn't hold is skipped.
    menu->removeAction(page()->action(hidden));
  }
  const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
  if (request && request->isContentEditable() && !request->misspelledWord().isEmpty()) {
    // Copied because the handler runs on the click, after this method has returned.
    const QString word = request->misspelledWord();
    auto* add = new QAction(QString::fromUtf8(kAddToDictionary), menu);
    connect(add, &QAction::triggered, this,
            [this, word] { emit wordAdded(word, addToUserDictionary(*page()->profile(), word)); });
    // The engine lists its suggestions first, then a separator.
    const QList<QAction*> actions = menu->actions();
    const auto separator = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); });
    // With suggestions A and B the menu becomes A, B, the new entry, separator, the rest. Without
    // them the new entry goes first, followed by its own separator.
    if (!request->spellCheckerSuggestions().isEmpty() && separator != actions.end()) {
      menu->insertAction(*separator, add);
    } else {
      QAction* first = actions.isEmpty() ? nullptr : actions.first();
      // A null position appends, which covers a menu left with no entries.
      menu->insertAction(first, add);
      if (first) menu->insertSeparator(first);
    }
  }
  if (menu->actions().isEmpty()) {
    delete menu;
    return nullptr;
  }
  return menu;
}

void WebView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = contextMenu();
  if (!menu) return;
  // popup returns at once, so the menu can't be deleted here and frees itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// The engine creates its input widget as a child of the view: Ctrl+wheel is taken from it (the
// engine would zoom the page by itself) and asks for the program's text size instead.
void WebView::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QWebEngineView::childEvent(event);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return QWebEngineView::eventFilter(watched, event);
    // A wheel step is 120; a touchpad sends many small ones, which count once they add up to it.
    wheelTurn_ += wheel->angleDelta().y();
    for (; wheelTurn_ >= 120; wheelTurn_ -= 120) emit textSizeStep(1);
    for (; wheelTurn_ <= -120; wheelTurn_ += 120) emit textSizeStep(-1);
    return true;
  }
  return QWebEngineView::eventFilter(watched, event);
}

}  // namespace host
