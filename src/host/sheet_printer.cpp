/*
 * Answers a print request with a dialog and then prints the view. `printer_` is both the printer
 * in use and the sign that a print is running.
 */
#include "host/sheet_printer.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>

namespace host {

SheetPrinter::SheetPrinter(QWebEngineView* view) : QObject(view), view_(view) {
  connect(view_, &QWebEngineView::printRequested, this, &SheetPrinter::printRequested);
  // Released on success and failure alike, so the next request is accepted.
  connect(view_, &QWebEngineView::printFinished, this, [this](bool) { printer_.reset(); });
}

SheetPrinter::~SheetPrinter() = default;

void SheetPrinter::printRequested() {
  if (printer_) return;  // the engine is still printing the previous request
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  printer->setFullPage(true);
  QPrintDialog dialog(printer.get(), view_);
  dialog.setWindowTitle(QStringLiteral("Tipărire CV"));
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored only after the dialog is accepted; a cancelled one leaves `printer_` empty. print()
  // returns before the work is done, so the printer must outlive this function.
  printer_ = std::move(printer);
  view_->print(printer_.get());
}

}  // namespace host
