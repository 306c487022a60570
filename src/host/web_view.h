#pragma once
// The web view: the engine's usual context menu (cut, copy, paste, spelling suggestions) in
// Romanian, without the developer entries, with "Adaugă în dicționar" on a misspelled word; and
// Ctrl+wheel as a step of the program's text size, never the engine's own zoom. (Ctrl+plus, minus
// and 0 reach the page, whose text size buttons take them.)
#include <QWebEngineView>

class QMenu;

namespace host {

inline constexpr char kAddToDictionary[] = "Adaugă în dicționar";

class WebView : public QWebEngineView {
  Q_OBJECT
 public:
  explicit WebView(QWidget* parent = nullptr);

 signals:
  // The user added a misspelled word to the dictionary; `saved` is false when it could not be
  // written.
  void wordAdded(const QString& word, bool saved);
  // Ctrl+wheel turned one step: larger (1) or smaller (-1).
  void textSizeStep(int step);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  int wheelTurn_ = 0;  // Ctrl+wheel turned since the last step, in eighths of a degree
  // The menu for the engine's last context menu request; nothing when it would be empty.
  QMenu* contextMenu();
};

}  // namespace host
