#pragma once
// The page's print requests (window.print(), the PDF export's fallback): Qt's print dialog, then
// the page printed on A4 without margins; the page's print rules leave only the sheet.
#include <QObject>
#include <memory>

class QPrinter;
class QWebEngineView;

namespace host {

class SheetPrinter : public QObject {
 public:
  explicit SheetPrinter(QWebEngineView* view);
  ~SheetPrinter() override;

 private:
  void printRequested();
  QWebEngineView* view_;
  std::unique_ptr<QPrinter> printer_;  // kept until the engine has printed
};

}  // namespace host
