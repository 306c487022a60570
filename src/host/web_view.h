#pragma once
// The web view: the engine's usual context menu (cut, copy, paste, spelling) without the
// developer entries, and no page zoom by keyboard or wheel.
#include <QWebEngineView>

namespace host {

class WebView : public QWebEngineView {
  Q_OBJECT
 public:
  explicit WebView(QWidget* parent = nullptr);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;
};

}  // namespace host
