#include "host/web_view.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWebEnginePage>
#include <QWheelEvent>

namespace host {

namespace {

bool isZoomKey(const QKeyEvent* key) {
  if (!(key->modifiers() & Qt::ControlModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Plus: case Qt::Key_Minus: case Qt::Key_Equal: case Qt::Key_0:
      return true;
    default:
      return false;
  }
}

}  // namespace

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {}

void WebView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QWebEnginePage::WebAction hidden :
       {QWebEnginePage::InspectElement, QWebEnginePage::ViewSource, QWebEnginePage::SavePage,
        QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
        QWebEnginePage::OpenLinkInThisWindow, QWebEnginePage::DownloadLinkToDisk,
        QWebEnginePage::DownloadImageToDisk, QWebEnginePage::Back, QWebEnginePage::Forward,
        QWebEnginePage::Reload}) {
    menu->removeAction(page()->action(hidden));
  }
  if (menu->actions().isEmpty()) {
    delete menu;
    return;
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// The engine creates its input widget as a child of the view: keep zoom keys and wheel away from it.
void WebView::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QWebEngineView::childEvent(event);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier)) {
    return true;
  }
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      isZoomKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWebEngineView::eventFilter(watched, event);
}

}  // namespace host
